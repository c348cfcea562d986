/*
 * Builds the read-only Info page and fills it from an image. The constructor makes four line edits
 * for the device figures in a form and six labels for the set file in a group box, then stacks
 * both in one column. ShowInfoPage writes the image's serial number, firmware text, dive count and
 * custom function count into the edits, then hands the set-file part to ShowSetFile. ShowSetFile
 * takes all six label texts from DescribeSetFile. PreparePage only disables the edits and can run
 * before or after a fill.
 */
#include "kelpconfig/ui/infopage.h"

#include "devicemodel/kelp_2n.h"
#include "kelpconfig/ui/pagecontrols.h"
#include "kelpconfig/ui/settingstexts.h"
#include "sets/setfileinfo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace pagecontrols;

TInfoPage::TInfoPage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("tsSetInfo"));
    // The edits are made first because the form rows below take the finished widgets. AddInfoEdit
    // parents each one to the page.
    edtInfoSerialNumber = AddInfoEdit(QStringLiteral("edtInfoSerialNumber"));
    edtInfoFirmwareVersion = AddInfoEdit(QStringLiteral("edtInfoFirmwareVersion"));
    edtInfoTotalDives = AddInfoEdit(QStringLiteral("edtInfoTotalDives"));
    edtInfoNoOfCustomFunctions = AddInfoEdit(QStringLiteral("edtInfoNoOfCustomFunctions"));

    // The form has no parent of its own; it joins the page when the page layout adds it.
    auto* device = new QFormLayout;
    device->addRow(rssetinfoserial(), edtInfoSerialNumber);
    device->addRow(rssetinfofirmware(), edtInfoFirmwareVersion);
    device->addRow(rssetinfototaldives(), edtInfoTotalDives);
    device->addRow(rssetinfocfcount(), edtInfoNoOfCustomFunctions);

    grpFileBox = new QGroupBox(rssetfilebox(), this);
    grpFileBox->setObjectName(QStringLiteral("grpFileBox"));
    lblSetFileName = AddValueLabel(QStringLiteral("lblSetFileName"));
    lblSetFileComment = AddValueLabel(QStringLiteral("lblSetFileComment"));
    lblSetFileDateTime = AddValueLabel(QStringLiteral("lblSetFileDateTime"));
    lblSetFileUpdateDateTime = AddValueLabel(QStringLiteral("lblSetFileUpdateDateTime"));
    lblSetFileVersion = AddValueLabel(QStringLiteral("lblSetFileVersion"));
    lblSetFirmwareVersion = AddValueLabel(QStringLiteral("lblSetFirmwareVersion"));
    // A long path wraps instead of widening the window.
    lblSetFileName->setWordWrap(true);
    lblSetFileComment->setWordWrap(true);
    auto* file = new QFormLayout(grpFileBox);
    file->addRow(rssetfilename(), lblSetFileName);
    file->addRow(rssetfilecomment(), lblSetFileComment);
    file->addRow(rssetfilecreated(), lblSetFileDateTime);
    file->addRow(rssetfileupdated(), lblSetFileUpdateDateTime);
    file->addRow(rssetfileversion(), lblSetFileVersion);
    file->addRow(rssetfilefirmware(), lblSetFirmwareVersion);

    // Passing this installs the column as the page's layout. The final stretch takes the spare
    // height, so the fields stay at the top.
    auto* page = new QVBoxLayout(this);
    page->addLayout(device);
    page->addSpacing(12);
    page->addWidget(grpFileBox);
    page->addStretch(1);
}

QLineEdit* TInfoPage::AddInfoEdit(const QString& objectName) {
    QLineEdit* edit = MakeEdit(this, objectName);
    edit->setReadOnly(true);
    // Wide enough for twelve '0' digits in the edit's current font; longer text scrolls inside the
    // edit.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
    return edit;
}

QLabel* TInfoPage::AddValueLabel(const QString& objectName) {
    QLabel* label = MakeLabel(this, objectName, QString());
    // The labels can be selected and copied with the mouse but not edited. They start empty until
    // ShowSetFile runs.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void TInfoPage::PreparePage() {
    // Disabling greys the edits out. It also stops them from taking focus, beyond being read-only.
    for (QLineEdit* edit : {edtInfoSerialNumber, edtInfoFirmwareVersion, edtInfoTotalDives,
                            edtInfoNoOfCustomFunctions})
        edit->setEnabled(false);
}

void TInfoPage::ShowInfoPage(const TKELP_2N& image) {
    edtInfoSerialNumber->setText(QString::number(image.GetSerialNumber()));
    edtInfoFirmwareVersion->setText(image.GetFirmwareVersionText());
    edtInfoTotalDives->setText(QString::number(image.GetTotalDives()));
    edtInfoNoOfCustomFunctions->setText(QString::number(image.GetCFCount()));
    // The file group is refreshed on every fill, so switching images never leaves another file's
    // labels behind.
    ShowSetFile(image);
}

void TInfoPage::ShowSetFile(const TKELP_2N& image) {
    // Name, comment and both dates are shown as DescribeSetFile gives them, whether or not
    // info.saved is set.
    const TSetFileInfo info = DescribeSetFile(image);
    lblSetFileName->setText(info.fileName);
    lblSetFileComment->setText(info.comment);
    lblSetFileDateTime->setText(info.created);
    lblSetFileUpdateDateTime->setText(info.updated);
    // An image without a set file has no file version or set firmware of its own; the values
    // of a set shown before would describe another file.
    lblSetFileVersion->setText(info.saved ? info.fileVersion : QString());
    lblSetFirmwareVersion->setText(info.saved ? info.firmwareVersion : QString());
}
