/*
 * Builds KELPDump's splash: a fixed 96 by 120 dive computer picture beside a centred column with
 * the title, version, author and year, web line and e-mail line. The window paints its own light
 * background and a one-pixel frame. It fixes its size to at least 380 by 180, and each time it is
 * shown it moves to the centre of its screen's available area.
 */
#include "shell/ui/frmdumpsplash.h"

#include "shell/constants.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/pictures.h"
#include "shell/ui/windowhelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

TfrmDumpSplash::TfrmDumpSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmDumpSplash"));

    Image1 = new TPictureBox(
        [](QPainter& painter, const QRectF& area) {
            PaintDiveComputer(painter, area, TScreenSymbol::None);
        },
        this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // A fixed size, so the layout cannot stretch the picture when the window is wider than it
    // needs.
    Image1->setFixedSize(96, 120);

    lblTitle = AddLabel(QStringLiteral("lblTitle"), QStringLiteral("REEF Config"));
    EnlargeFont(lblTitle, 1.8);
    lblVersion = AddLabel(QStringLiteral("lblVersion"), tr("Version Beta 2"));
    lblAuthor = AddLabel(QStringLiteral("lblAuthor"),
                         QString(kelp::AuthorName) + QStringLiteral(", ") + kelp::AuthorYear);
    // The address goes in through %1, so a translation can put it anywhere in the line.
    lblWeb = AddLabel(QStringLiteral("lblWeb"), tr("Web: %1").arg(kelp::AuthorWebText));
    lblEMail = AddLabel(QStringLiteral("lblEMail"), tr("E-Mail: %1").arg(kelp::AuthorEMail));

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    // With equal stretches above and below, the text block sits centred in the window's height.
    text->addStretch(1);
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(10);
    text->addWidget(lblAuthor);
    text->addWidget(lblWeb);
    text->addWidget(lblEMail);
    text->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 16, 24, 16);
    layout->setSpacing(20);
    layout->addWidget(Image1, 0, Qt::AlignVCenter);
    layout->addLayout(text, 1);
    // The window is never smaller than its layout needs: if the text needs 420 across, the size
    // becomes 420 by 180.
    setFixedSize(QSize(380, 180).expandedTo(layout->totalMinimumSize()));
}

QLabel* TfrmDumpSplash::AddLabel(const QString& objectName, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void TfrmDumpSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole widget is filled on each paint, and nothing of the base widget is drawn
    // underneath.
    painter.fillRect(rect(), QColor(0xF4, 0xF7, 0xF8));
    painter.setPen(QColor(0x4F, 0x64, 0x78));
    // Shrinking by one keeps the frame inside the widget: in a 380 by 180 window the outline
    // covers pixels 0 through 379 across and 0 through 179 down.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TfrmDumpSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // screen() may be null; the window then keeps its position.
    if (const QScreen* screen = this->screen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
