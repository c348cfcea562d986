/*
 * Builds the family splash: a painted sea picture with a drawn edge, and the program titles and
 * author lines as child labels on it. LayOutPictureCard places them at a design size of 319 by
 * 270, and FormCreate then scales the window for DPI. Each time the window is shown, it moves so
 * its centre meets the centre of its screen's available area.
 */
#include "shell/ui/dlgsplash.h"

#include "shell/constants.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/picturecard.h"
#include "shell/ui/pictures.h"
#include "shell/ui/windowhelpers.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

TdlgSplash::TdlgSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("dlgSplash"));

    Image2 = new TPictureBox(
        [](QPainter& painter, const QRectF& area) {
            // The diver area is a share of the paint area, so it follows the picture at any size:
            // for a 319 by 270 area at the origin it starts at 57.42, 97.2 and is 204.16 by 81.
            const QRectF diver(area.left() + area.width() * 0.18, area.top() + area.height() * 0.36,
                               area.width() * 0.64, area.height() * 0.3);
            PaintSeaScene(painter, area, diver, SplashSeaColors());
            // A borderless window needs its own edge.
            painter.setPen(QColor(0x2F, 0x5E, 0x3A));
            painter.setBrush(Qt::NoBrush);
            // The half-pixel inset keeps the one-pixel outline inside the area, so the right and
            // bottom lines are not clipped.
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

    LayOutPictureCard(this, Image2, QMargins(16, 20, 16, 16), {lblPrograms1, lblPrograms2},
                      {lblAuthor, lblWeb, lblHomepage, lblEMail, lblEMailAddress}, QSize(319, 270));
    FormCreate();
}

QLabel* TdlgSplash::AddLabel(const QString& objectName, const QString& text) {
    // The labels are children of the picture rather than of the window, so they are drawn over the
    // painted scene.
    auto* label = new QLabel(text, Image2);
    label->setObjectName(objectName);
    // Plain text keeps the names and addresses from being read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void TdlgSplash::FormCreate() {
    ScaleForDpi(this, 96);
}

void TdlgSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // screen() may be null; the window then keeps the position it already has.
    if (const QScreen* screen = this->screen()) {
        QRect frame = geometry();
        // Only the position changes; the fixed size set during construction stays as it is.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
