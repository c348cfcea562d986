/*
 * Builds the picture card's layout: header widgets stacked at the top of the picture, and a
 * stretch pushing the author line and a two-row caption/value grid to its bottom. The picture
 * fills the form edge to edge.
 */
#include "shell/ui/picturecard.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

void LayOutPictureCard(QWidget* form, QWidget* picture, const QMargins& margins,
                       const QList<QWidget*>& header, const TAuthorRows& rows, QSize size) {
    auto* links = new QGridLayout;
    links->setHorizontalSpacing(8);
    // The empty columns 0 and 3 stretch equally, which keeps the captions and values centred
    // between them.
    links->setColumnStretch(0, 1);
    links->setColumnStretch(3, 1);
    links->addWidget(rows.webCaption, 0, 1);
    links->addWidget(rows.web, 0, 2);
    links->addWidget(rows.mailCaption, 1, 1);
    links->addWidget(rows.mail, 1, 2);

    auto* content = new QVBoxLayout(picture);
    content->setContentsMargins(margins);
    for (QWidget* widget : header)
        content->addWidget(widget);
    content->addStretch(1);
    content->addWidget(rows.author);
    content->addSpacing(6);
    content->addLayout(links);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    // The form is fixed at size, or larger where the layout needs it: size 400 x 300 with a
    // minimum of 380 x 320 gives 400 x 320.
    form->setFixedSize(size.expandedTo(layout->totalMinimumSize()));
}
