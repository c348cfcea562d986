/*
 * The options dialog edits the program's configuration on three tabs: custom-function and program
 * language, the binaries, settings and profiles folders, and the update proxy with the
 * custom-function update rules. The constructor builds the pages, the folder chooser and the OK
 * and Cancel buttons, then FormCreate scales the form and loads every field from the configuration
 * file and the path getters. Folder fields are read-only and change only through ChooseFolder. OK
 * writes all fields in a fixed order through WriteOptions and closes with mrOk only when every
 * write succeeded; the Cancel button closes with mrCancel without writing.
 */
#include "shell/ui/dlgkelpconfigoptions.h"

#include "shell/cffiles.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/installation.h"
#include "shell/paths.h"
#include "shell/programlanguage.h"
#include "shell/texts.h"
#include "shell/ui/busycursor.h"
#include "shell/ui/dlgerror.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// A TCP port: empty, or 1 to 65535 without leading zeros.
const QRegularExpression PortPattern(QStringLiteral(
    "^$|^([1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])$"));

// autoDefault off keeps Enter from pressing a browse button that has focus, so Enter still means
// OK; the width is that of "..." plus 24 pixels.
QPushButton* BrowseButton(QWidget* parent, const QString& objectName) {
    auto* button = new QPushButton(rsoptbrowse(), parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    return button;
}

QLineEdit* FolderEdit(QWidget* parent, const QString& objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    // Folders are chosen, not typed.
    edit->setReadOnly(true);
    // NoFocus also makes Tab skip these fields.
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

// The build order sets the tab order Global, Paths, Update; FormCreate runs last, once every
// widget and the layout exist, because it scales the form and fills the fields.
TdlgKELPConfigOptions::TdlgKELPConfigOptions(const QString& programFolder, QWidget* parent)
    : QDialog(parent)
    , m_programFolder(programFolder) {
    setObjectName(QStringLiteral("dlgKELPConfigOptions"));
    setWindowTitle(rsoptcaption());
    SetDialogBorder(this, true);

    tabOpt = new QTabWidget(this);
    tabOpt->setObjectName(QStringLiteral("tabOpt"));
    BuildGlobalPage();
    BuildPathsPage();
    BuildUpdatePage();

    // One folder chooser serves all three browse buttons; ChooseFolder points it at the field's
    // current folder before each use.
    selDirDlg = new QFileDialog(this, rsoptselectpath());
    selDirDlg->setObjectName(QStringLiteral("selDirDlg"));
    selDirDlg->setFileMode(QFileDialog::Directory);
    selDirDlg->setOption(QFileDialog::ShowDirsOnly, true);

    btnOK = new QPushButton(rsoptok(), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(rsoptcancel(), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    // This is a minimum, not a fixed width, so a longer translated caption can still widen a
    // button.
    for (QPushButton* button : {btnOK, btnCancel})
        button->setMinimumWidth(90);
    connect(btnOK, &QPushButton::clicked, this, &TdlgKELPConfigOptions::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(tabOpt, 1);
    layout->addLayout(buttons);
    // This is only the starting size: Qt keeps it within the layout's minimum, so translated texts
    // can make the form larger.
    resize(478, 314);
    FormCreate();
}

QLabel* TdlgKELPConfigOptions::AddLabel(QWidget* parent, const QString& objectName,
                                        const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void TdlgKELPConfigOptions::BuildGlobalPage() {
    tsGlobal = new QWidget(tabOpt);
    tsGlobal->setObjectName(QStringLiteral("tsGlobal"));
    lblCFLanguage = AddLabel(tsGlobal, QStringLiteral("lblCFLanguage"), rsoptcflanguage());
    cmbCFLanguage = new QComboBox(tsGlobal);
    cmbCFLanguage->setObjectName(QStringLiteral("cmbCFLanguage"));
    cmbCFLanguage->setEditable(false);
    // Leaves room for about four characters, so the combo has a usable width even when it holds no
    // entries.
    cmbCFLanguage->setMinimumContentsLength(4);
    lblCFLanguage->setBuddy(cmbCFLanguage);
    lblProgramLanguage =
        AddLabel(tsGlobal, QStringLiteral("lblProgramLanguage"), rsoptprogramlanguage());
    cmbProgramLanguage = new QComboBox(tsGlobal);
    cmbProgramLanguage->setObjectName(QStringLiteral("cmbProgramLanguage"));
    cmbProgramLanguage->setEditable(false);
    lblProgramLanguage->setBuddy(cmbProgramLanguage);
    // The windows are built in one language; a new one shows from the next start on.
    lblProgramLanguageNote =
        AddLabel(tsGlobal, QStringLiteral("lblProgramLanguageNote"), rsoptlanguagenextstart());
    lblProgramLanguageNote->setWordWrap(true);
    auto* grid = new QGridLayout(tsGlobal);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setVerticalSpacing(8);
    grid->addWidget(lblCFLanguage, 0, 0);
    grid->addWidget(cmbCFLanguage, 0, 1);
    grid->addWidget(lblProgramLanguage, 1, 0);
    grid->addWidget(cmbProgramLanguage, 1, 1);
    // The note spans all three columns and wraps; column 2 takes the spare width so the combos
    // keep their own width, and row 3 pushes the rows to the top.
    grid->addWidget(lblProgramLanguageNote, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    tabOpt->addTab(tsGlobal, rsoptglobal());
}

void TdlgKELPConfigOptions::BuildPathsPage() {
    tsPaths = new QWidget(tabOpt);
    tsPaths->setObjectName(QStringLiteral("tsPaths"));
    lblBinPath = AddLabel(tsPaths, QStringLiteral("lblBinPath"), rsoptbinaries());
    edtBinariesPath = FolderEdit(tsPaths, QStringLiteral("edtBinariesPath"));
    btnChangeBinDir = BrowseButton(tsPaths, QStringLiteral("btnChangeBinDir"));
    lblSettingsPath = AddLabel(tsPaths, QStringLiteral("lblSettingsPath"), rsoptsettings());
    edtSettingsPath = FolderEdit(tsPaths, QStringLiteral("edtSettingsPath"));
    btnChangeSetDir = BrowseButton(tsPaths, QStringLiteral("btnChangeSetDir"));
    lblProfilesPath = AddLabel(tsPaths, QStringLiteral("lblProfilesPath"), rsoptprofiles());
    edtProfilesPath = FolderEdit(tsPaths, QStringLiteral("edtProfilesPath"));
    btnChangePrfDir = BrowseButton(tsPaths, QStringLiteral("btnChangePrfDir"));
    auto* grid = new QGridLayout(tsPaths);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    int row = 0;
    // Each tuple fills one row: label in column 0, folder in column 1 (the stretching one), browse
    // button in column 2; row ends at 3, the empty row that takes the spare height.
    for (auto [label, edit, button] :
         {std::tuple{lblBinPath, edtBinariesPath, btnChangeBinDir},
          std::tuple{lblSettingsPath, edtSettingsPath, btnChangeSetDir},
          std::tuple{lblProfilesPath, edtProfilesPath, btnChangePrfDir}}) {
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(button, row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    connect(btnChangeBinDir, &QPushButton::clicked, this,
            &TdlgKELPConfigOptions::btnChangeBinDirClick);
    connect(btnChangeSetDir, &QPushButton::clicked, this,
            &TdlgKELPConfigOptions::btnChangeSetDirClick);
    connect(btnChangePrfDir, &QPushButton::clicked, this,
            &TdlgKELPConfigOptions::btnChangePrfDirClick);
    tabOpt->addTab(tsPaths, rsoptpaths());
}

void TdlgKELPConfigOptions::BuildUpdatePage() {
    tsUpdate = new QWidget(tabOpt);
    tsUpdate->setObjectName(QStringLiteral("tsUpdate"));

    grpUpdateProxy = new QGroupBox(rsoptproxy(), tsUpdate);
    grpUpdateProxy->setObjectName(QStringLiteral("grpUpdateProxy"));
    chkUseProxy = new QCheckBox(rsoptuseproxy(), grpUpdateProxy);
    chkUseProxy->setObjectName(QStringLiteral("chkUseProxy"));
    lblProxyHost = AddLabel(grpUpdateProxy, QStringLiteral("lblProxyHost"), rsoptproxyhost());
    // The host and port fields start as "none" until FormCreate puts the stored values in.
    edtProxyHost = new QLineEdit(QStringLiteral("none"), grpUpdateProxy);
    edtProxyHost->setObjectName(QStringLiteral("edtProxyHost"));
    lblProxyPort = AddLabel(grpUpdateProxy, QStringLiteral("lblProxyPort"), rsoptproxyport());
    edtProxyPort = new QLineEdit(QStringLiteral("none"), grpUpdateProxy);
    edtProxyPort->setObjectName(QStringLiteral("edtProxyPort"));
    // The validator takes an empty text or 1 to 65535 without leading zeros: "8080" is accepted,
    // while a first 0 or "65536" cannot be typed; five characters are enough for the largest port.
    edtProxyPort->setValidator(new QRegularExpressionValidator(PortPattern, edtProxyPort));
    edtProxyPort->setMaxLength(5);
    // The field is about six digits wide plus 16 pixels of frame; AlignLeft in the grid keeps it
    // at that width instead of stretching it.
    edtProxyPort->setMaximumWidth(
        edtProxyPort->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    lblProxyHost->setBuddy(edtProxyHost);
    lblProxyPort->setBuddy(edtProxyPort);
    auto* proxy = new QGridLayout(grpUpdateProxy);
    proxy->addWidget(chkUseProxy, 0, 0, 1, 2);
    proxy->addWidget(lblProxyHost, 1, 0);
    proxy->addWidget(edtProxyHost, 1, 1);
    proxy->addWidget(lblProxyPort, 2, 0);
    proxy->addWidget(edtProxyPort, 2, 1, Qt::AlignLeft);
    proxy->setColumnStretch(1, 1);

    grpUpdateCF = new QGroupBox(rsoptcfupdate(), tsUpdate);
    grpUpdateCF->setObjectName(QStringLiteral("grpUpdateCF"));
    chkCFupdDiffNum = new QCheckBox(rsoptcfdiffnum(), grpUpdateCF);
    chkCFupdDiffNum->setObjectName(QStringLiteral("chkCFupdDiffNum"));
    chkCFupdDiffFW = new QCheckBox(rsoptcfdifffw(), grpUpdateCF);
    chkCFupdDiffFW->setObjectName(QStringLiteral("chkCFupdDiffFW"));
    auto* rules = new QVBoxLayout(grpUpdateCF);
    rules->addWidget(chkCFupdDiffNum);
    rules->addWidget(chkCFupdDiffFW);

    auto* layout = new QVBoxLayout(tsUpdate);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(grpUpdateProxy);
    layout->addWidget(grpUpdateCF);
    layout->addStretch(1);
    tabOpt->addTab(tsUpdate, rsoptupdate());
}

// The order matters: the program folder gets its trailing delimiter before FillLanguages builds
// the CF search path from it, and m_configFile is set before any configuration read. Any nonzero
// stored integer checks a box, while WriteOptions stores 1 or 0.
void TdlgKELPConfigOptions::FormCreate() {
    ScaleForDpi(this, 96);
    tabOpt->setCurrentIndex(0);
    m_programFolder = IncludeTrailingPathDelimiter(m_programFolder);
    m_appDataFolder = GetAppDataFolder();
    m_configFile = GetConfigFileName();
    FillLanguages();
    FillProgramLanguages();
    edtBinariesPath->setText(GetBinariesPath());
    edtSettingsPath->setText(GetSettingsPath());
    edtProfilesPath->setText(GetProfilesPath());
    chkUseProxy->setChecked(ReadConfigInteger(m_configFile, ConfigKey::UseProxy) != 0);
    edtProxyHost->setText(ReadConfigString(m_configFile, ConfigKey::ProxyHost));
    edtProxyPort->setText(ReadConfigString(m_configFile, ConfigKey::ProxyPort));
    chkCFupdDiffNum->setChecked(ReadConfigInteger(m_configFile, ConfigKey::CFDiffCount) != 0);
    chkCFupdDiffFW->setChecked(ReadConfigInteger(m_configFile, ConfigKey::CFDiffVersion) != 0);
}

// With no CF languages found, the combo holds only the stored name, so OK writes it back
// unchanged. Otherwise the last entry equal to the stored name is chosen, or the first entry when
// the name is absent: for entries A, B, A and a stored A, index 2 is selected; for a stored C,
// index 0 (A) is selected, and OK would then store A.
void TdlgKELPConfigOptions::FillLanguages() {
    QStringList languages;
    const bool found = FindCFLanguages(CFSearchPath(m_programFolder), languages);
    const QString current = ReadConfigString(m_configFile, ConfigKey::CFLang);
    cmbCFLanguage->clear();
    if (!found) {
        cmbCFLanguage->addItem(current);
        cmbCFLanguage->setCurrentIndex(0);
        return;
    }
    cmbCFLanguage->addItems(languages);
    const int last = static_cast<int>(languages.lastIndexOf(current));
    cmbCFLanguage->setCurrentIndex(last >= 0 ? last : 0);
}

// Entries show a language name but carry the code as item data; WriteOptions stores that data, so
// the shown name can be translated freely.
void TdlgKELPConfigOptions::FillProgramLanguages() {
    cmbProgramLanguage->clear();
    cmbProgramLanguage->addItem(rsoptlanguageautomatic(), QString(AutomaticProgramLanguage));
    for (const QString& code : ProgramLanguages())
        cmbProgramLanguage->addItem(ProgramLanguageName(code), code);
    // A setting this version does not know works as automatic, so it shows as such.
    const int stored =
        cmbProgramLanguage->findData(ReadConfigString(m_configFile, ConfigKey::ProgramLanguage));
    cmbProgramLanguage->setCurrentIndex(std::max(stored, 0));
}

// Cancelling the chooser or getting no selection leaves the field as it was; a chosen folder is
// stored in native separators with a trailing delimiter. Nothing reaches the configuration until
// OK.
void TdlgKELPConfigOptions::ChooseFolder(QLineEdit* edit) {
    selDirDlg->setDirectory(edit->text());
    if (selDirDlg->exec() != QDialog::Accepted || selDirDlg->selectedFiles().isEmpty())
        return;
    edit->setText(
        IncludeTrailingPathDelimiter(QDir::toNativeSeparators(selDirDlg->selectedFiles().first())));
}

void TdlgKELPConfigOptions::btnChangeBinDirClick() {
    ChooseFolder(edtBinariesPath);
}

void TdlgKELPConfigOptions::btnChangeSetDirClick() {
    ChooseFolder(edtSettingsPath);
}

void TdlgKELPConfigOptions::btnChangePrfDirClick() {
    ChooseFolder(edtProfilesPath);
}

// Runs the writes in list order and stops at the first that returns false: if SetSettingsPath
// fails, the CF language and the binaries folder are already saved and the rest keep their old
// values. The program language goes last.
bool TdlgKELPConfigOptions::WriteOptions() {
    const std::function<bool()> writes[] = {
        [this] {
            return WriteConfigString(m_configFile, ConfigKey::CFLang, cmbCFLanguage->currentText());
        },
        [this] { return SetBinariesPath(edtBinariesPath->text()); },
        [this] { return SetSettingsPath(edtSettingsPath->text()); },
        [this] { return SetProfilesPath(edtProfilesPath->text()); },
        [this] {
            return WriteConfigInteger(m_configFile, ConfigKey::UseProxy,
                                      chkUseProxy->isChecked() ? 1 : 0);
        },
        [this] {
            return WriteConfigString(m_configFile, ConfigKey::ProxyHost, edtProxyHost->text());
        },
        [this] {
            return WriteConfigString(m_configFile, ConfigKey::ProxyPort, edtProxyPort->text());
        },
        [this] {
            return WriteConfigInteger(m_configFile, ConfigKey::CFDiffCount,
                                      chkCFupdDiffNum->isChecked() ? 1 : 0);
        },
        [this] {
            return WriteConfigInteger(m_configFile, ConfigKey::CFDiffVersion,
                                      chkCFupdDiffFW->isChecked() ? 1 : 0);
        },
        [this] {
            return WriteConfigString(m_configFile, ConfigKey::ProgramLanguage,
                                     cmbProgramLanguage->currentData().toString());
        },
    };
    for (const auto& write : writes) {
        if (!write())
            return false;
    }
    return true;
}

void TdlgKELPConfigOptions::btnOKClick() {
    bool written = false;
    {
        // The block ends the busy cursor before done or the error dialog, so the error is shown
        // with the normal cursor.
        const TBusyCursor busy;
        written = WriteOptions();
    }
    if (written) {
        // The dialog closes with mrOk only here, after every write returned true.
        done(mrOk);
        return;
    }
    // The configuration writes report failure only by their result; saying nothing would tell
    // the user that options were saved which were not.
    TdlgError error(this);
    // Without done, the dialog stays open with the user's entries, so OK can be tried again or
    // Cancel chosen.
    error.SetInfo(rsoptsavefailed().arg(QDir::toNativeSeparators(m_configFile)));
    error.exec();
}
