#include "shell/ui/dlgsplash.h"

#include "shell/constants.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/pictures.h"
#include "shell/ui/windowhelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

TdlgSplash::TdlgSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("dlgSplash"));

    Image2 = new TPictureBox(
        [](QPainter& painter, const QRectF& area) {
            const QRectF diver(area.left() + area.width() * 0.18, area.top() + area.height() * 0.36,
                               area.width() * 0.64, area.height() * 0.3);
            PaintSeaScene(painter, area, diver, SplashSeaColors());
            // A borderless window needs its own edge.
            painter.setPen(QColor(0x2F, 0x5E, 0x3A));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
        },
        this);
    Image2->setObjectName(QStringLiteral("Image2"));

    lblPrograms1 = AddLabel(QStringLiteral("lblPrograms1"), QStringLiteral("KELPDump  KELPConfig"));
    lblPrograms2 =
        AddLabel(QStringLiteral("lblPrograms2"), QStringLiteral("KELPProfile REEFConfig"));
    for (QLabel* title : {lblPrograms1, lblPrograms2}) {
        EnlargeFont(title, 1.5);
        title->setAlignment(Qt::AlignCenter);
    }
    lblAuthor = AddLabel(QStringLiteral("lblAuthor"), kelp::AuthorName);
    lblAuthor->setAlignment(Qt::AlignCenter);
    lblWeb = AddLabel(QStringLiteral("lblWeb"), tr("Web:"));
    lblHomepage = AddLabel(QStringLiteral("lblHomepage"), kelp::AuthorWebText);
    lblEMail = AddLabel(QStringLiteral("lblEMail"), tr("E-Mail:"));
    lblEMailAddress = AddLabel(QStringLiteral("lblEMailAddress"), kelp::AuthorEMail);

    auto* links = new QGridLayout;
    links->setHorizontalSpacing(8);
    links->setColumnStretch(0, 1);
    links->setColumnStretch(3, 1);
    links->addWidget(lblWeb, 0, 1);
    links->addWidget(lblHomepage, 0, 2);
    links->addWidget(lblEMail, 1, 1);
    links->addWidget(lblEMailAddress, 1, 2);

    auto* content = new QVBoxLayout(Image2);
    content->setContentsMargins(16, 20, 16, 16);
    content->addWidget(lblPrograms1);
    content->addWidget(lblPrograms2);
    content->addStretch(1);
    content->addWidget(lblAuthor);
    content->addSpacing(6);
    content->addLayout(links);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image2);
    setFixedSize(QSize(319, 270).expandedTo(layout->totalMinimumSize()));
    FormCreate();
}

QLabel* TdlgSplash::AddLabel(const QString& objectName, const QString& text) {
    auto* label = new QLabel(text, Image2);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void TdlgSplash::FormCreate() {
    ScaleForDpi(this, 96);
}

void TdlgSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
