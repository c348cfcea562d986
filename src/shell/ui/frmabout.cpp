/*
 * Builds the about dialog: a painted sea picture with the title, version, author and two link
 * labels as its children, laid out by LayOutPictureCard and scaled for DPI. A click closes the
 * dialog by two routes, the picture's clicked signal and the dialog's own left-button release, and
 * both end in FormClick with mrCancel. Each link label has this dialog as its event filter. The
 * filter changes the label's cursor and font on hover, swallows presses so they do not close the
 * dialog, and on a left release opens the web page or a new mail message.
 */
#include "shell/ui/frmabout.h"

#include "shell/constants.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/picturebox.h"
#include "shell/ui/picturecard.h"
#include "shell/ui/pictures.h"
#include "shell/ui/windowhelpers.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QUrlQuery>

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    SetDialogBorder(this, true);
    setWindowTitle(tr("About"));

    Image1 = new TPictureBox(
        [](QPainter& painter, const QRectF& area) {
            // The diver area scales with the picture: for a 319 by 268 area at the origin it
            // starts at 63.8, 91.12 and is 191.4 by 80.4.
            const QRectF diver(area.left() + area.width() * 0.2, area.top() + area.height() * 0.34,
                               area.width() * 0.6, area.height() * 0.3);
            PaintSeaScene(painter, area, diver, AboutSeaColors());
        },
        this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The picture's clicked signal is one of the two routes by which a click closes the dialog.
    connect(Image1, &TPictureBox::clicked, this, &TfrmAbout::FormClick);

    lblTitle = AddLabel(QStringLiteral("lblTitle"), QStringLiteral("KELP Config"));
    EnlargeFont(lblTitle, 1.8);
    lblTitle->setAlignment(Qt::AlignCenter);

    lblVersion = AddLabel(QStringLiteral("lblVersion"), tr("Version Beta 2"));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblAuthor = AddLabel(QStringLiteral("lblAuthor"), kelp::AuthorName);
    lblAuthor->setAlignment(Qt::AlignCenter);
    lblWeb = AddLabel(QStringLiteral("lblWeb"), tr("Web:"));
    lblEMail = AddLabel(QStringLiteral("lblEMail"), tr("E-Mail:"));
    sttHomepage = AddLink(QStringLiteral("sttHomepage"), kelp::AuthorWebText);
    sttEMail = AddLink(QStringLiteral("sttEMail"), kelp::AuthorEMail);

    LayOutPictureCard(this, Image1, QMargins(16, 18, 16, 14), {lblTitle, lblVersion},
                      {lblAuthor, lblWeb, sttHomepage, lblEMail, sttEMail}, QSize(319, 268));
    FormCreate();
}

QLabel* TfrmAbout::AddLabel(const QString& objectName, const QString& text) {
    // Labels stay transparent to the mouse: a click falls through to the picture and closes.
    auto* label = new QLabel(text, Image1);
    label->setObjectName(objectName);
    // Plain text keeps the names and addresses from being read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* TfrmAbout::AddLink(const QString& objectName, const QString& text) {
    QLabel* label = AddLabel(objectName, text);
    QPalette palette = label->palette();
    // QLabel draws its text in the WindowText role, so setting that colour gives the link its
    // colour.
    palette.setColor(QPalette::WindowText, QColor(0x0B, 0x4F, 0x8A));
    label->setPalette(palette);
    // Only sttHomepage and sttEMail are filtered this way; eventFilter passes every other object
    // on unchanged.
    label->installEventFilter(this);
    return label;
}

void TfrmAbout::FormCreate() {
    ScaleForDpi(this, 96);
}

void TfrmAbout::SetProgramName(const QString& name) {
    lblTitle->setText(name);
}

void TfrmAbout::FormClick() {
    // mrCancel is the only result this dialog gives.
    done(mrCancel);
}

void TfrmAbout::sttHomepageClick() {
    QDesktopServices::openUrl(QUrl(QString(kelp::AuthorWebAddress)));
}

void TfrmAbout::sttEMailClick() {
    // The subject is added as a query item, so QUrlQuery writes it into the mailto address as
    // ?subject=KELPTools.
    QUrl mail(QStringLiteral("mailto:") + kelp::AuthorEMail);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("KELPTools"));
    mail.setQuery(query);
    QDesktopServices::openUrl(mail);
}

void TfrmAbout::sttMouseEnter(QLabel* label) {
    // The pointing hand and the font change last until sttMouseLeave resets them.
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setStrikeOut(true);
    label->setFont(font);
}

void TfrmAbout::sttMouseLeave(QLabel* label) {
    // Clears strike-out, and also underline, bold and italic, so the link goes back to a plain
    // face.
    QFont font = label->font();
    font.setStrikeOut(false);
    font.setUnderline(false);
    font.setBold(false);
    font.setItalic(false);
    label->setFont(font);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    // Events of any other object, including the plain labels, get QDialog's default handling.
    if (!label || (label != sttHomepage && label != sttEMail))
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        sttMouseEnter(label);
        // Returning false lets the label still handle Enter and Leave itself.
        return false;
    case QEvent::Leave:
        sttMouseLeave(label);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Swallowed, so the picture behind the link never sees a click and stays open.
        return true;
    case QEvent::MouseButtonRelease:
        // Only a left release opens a link, but every release is consumed, so none reaches the
        // dialog's mouseReleaseEvent.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (label == sttHomepage)
                sttHomepageClick();
            else
                sttEMailClick();
        }
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent* event) {
    // Other buttons do nothing; only the left button closes.
    if (event->button() == Qt::LeftButton)
        FormClick();
}
