/*
 * Lays out the save form as a four-row grid above a right-aligned button row and keeps the entered
 * values in member fields apart from the widgets. Values come in through the setters and are
 * copied into the widgets by FormActivate when the dialog is shown. They are copied back by
 * btnSaveClick only when Save is pressed, so Cancel leaves the fields as the caller set them. The
 * folder can only be changed through selDirDlg, which writes both the field and the widget.
 */
#include "sets/ui/frmsavesettings.h"

#include "sets/setfileinfo.h"
#include "sets/setfilenames.h"
#include "sets/texts.h"
#include "shell/paths.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// The comment field of a set file holds 50 single-byte characters.
constexpr int CommentLength = 50;
} // namespace

TfrmSaveSettings::TfrmSaveSettings(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmSaveSettings"));
    setWindowTitle(rsdlgsavecaption());

    lblPath = AddLabel(QStringLiteral("lblPath"), rsdlgsavepath());
    edtPath = new QLineEdit(this);
    edtPath->setObjectName(QStringLiteral("edtPath"));
    edtPath->setReadOnly(true);
    // Disabled as well as read-only: the path can only come from btnChangeDir, yet btnSaveClick
    // still reads it back from this field.
    edtPath->setEnabled(false);
    btnChangeDir = new QPushButton(rsdlgsavebrowse(), this);
    btnChangeDir->setObjectName(QStringLiteral("btnChangeDir"));
    btnChangeDir->setAutoDefault(false);
    // The width fits the literal "..." plus 24 pixels of padding, whatever the translated caption
    // is.
    btnChangeDir->setFixedWidth(
        btnChangeDir->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    lblFilename = AddLabel(QStringLiteral("lblFilename"), rsdlgsavefilename());
    edtFilename = new QLineEdit(this);
    edtFilename->setObjectName(QStringLiteral("edtFilename"));
    lblComment = AddLabel(QStringLiteral("lblComment"), rsdlgsavecomment());
    edtComment = new QLineEdit(this);
    edtComment->setObjectName(QStringLiteral("edtComment"));
    // Typing stops at CommentLength (50) characters, matching the comment field of a set file.
    edtComment->setMaxLength(CommentLength);
    lblAt = AddLabel(QStringLiteral("lblAt"), rsdlgsaveat());
    // Starts empty; FormActivate fills it from the date and time the caller set.
    lblFileDateTime = AddLabel(QStringLiteral("lblFileDateTime"), QString());
    for (const auto& [label, buddy] :
         {std::pair<QLabel*, QWidget*>{lblFilename, edtFilename}, {lblComment, edtComment}})
        label->setBuddy(buddy);

    btnSave = new QPushButton(rsdlgsavesave(), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    // Save is the default button, so Return in a field presses it; Cancel and the browse button
    // are not auto-default, so they never take that role.
    btnSave->setDefault(true);
    btnCancel = new QPushButton(rsdlgsavecancel(), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    for (QPushButton* button : {btnSave, btnCancel})
        button->setMinimumWidth(90);
    connect(btnSave, &QPushButton::clicked, this, &TfrmSaveSettings::btnSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnChangeDir, &QPushButton::clicked, this, &TfrmSaveSettings::btnChangeDirClick);

    selDirDlg = new QFileDialog(this, rsdlgsaveselectpath());
    selDirDlg->setObjectName(QStringLiteral("selDirDlg"));
    // Directory mode with ShowDirsOnly makes selectedFiles() return the chosen folder itself.
    selDirDlg->setFileMode(QFileDialog::Directory);
    selDirDlg->setOption(QFileDialog::ShowDirsOnly, true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(lblPath, 0, 0);
    grid->addWidget(edtPath, 0, 1);
    grid->addWidget(btnChangeDir, 0, 2);
    grid->addWidget(lblFilename, 1, 0);
    grid->addWidget(edtFilename, 1, 1, 1, 2);
    grid->addWidget(lblComment, 2, 0);
    grid->addWidget(edtComment, 2, 1, 1, 2);
    grid->addWidget(lblAt, 3, 0);
    grid->addWidget(lblFileDateTime, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(470, 190);
    FormCreate();
}

QLabel* TfrmSaveSettings::AddLabel(const QString& objectName, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void TfrmSaveSettings::FormCreate() {
    ScaleForDpi(this, 96);
}

QString TfrmSaveSettings::FileName() {
    // The completed name replaces the stored one, e.g. "reef" is stored and returned as
    // "reef.kelp", so a later FormActivate shows the completed name.
    m_fileName = CompleteSetFileName(m_fileName);
    return m_fileName;
}

void TfrmSaveSettings::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows the program triggers, such as exec, refill the fields. A spontaneous show from
    // the window system, such as restoring a minimised window, would otherwise overwrite what the
    // user typed.
    if (!event->spontaneous())
        FormActivate();
}

void TfrmSaveSettings::FormActivate() {
    edtPath->setText(m_path);
    edtFilename->setText(m_fileName);
    edtComment->setText(m_comment);
    // The label is formatted from the date and time parts and is never read back; DateTime()
    // always returns the value the caller set.
    lblFileDateTime->setText(SetFileDateTimeText(m_dateTime.date(), m_dateTime.time()));
    edtFilename->setFocus();
}

void TfrmSaveSettings::btnChangeDirClick() {
    // The folder dialog always opens in the settings folder, not in the last folder chosen.
    selDirDlg->setDirectory(GetSettingsPath());
    if (selDirDlg->exec() != QDialog::Accepted)
        return;
    const QStringList chosen = selDirDlg->selectedFiles();
    if (chosen.isEmpty())
        return;
    m_path = IncludeTrailingPathDelimiter(QDir::toNativeSeparators(chosen.first()));
    edtPath->setText(m_path);
}

void TfrmSaveSettings::btnSaveClick() {
    // The fields are read back only here; Cancel and closing the window keep the values from
    // before exec().
    m_path = edtPath->text();
    m_fileName = edtFilename->text();
    m_comment = edtComment->text();
    done(mrOk);
}
