/*
 * Builds the update dialog's table of four programs plus the definition files, runs the updater's
 * check while the dialog is being constructed, and fills the table from the TUpdater it owns. The
 * constructor runs BuildControls and then FormCreate, which calls Check and ShowCheck under a busy
 * cursor. OK calls Download with the two check boxes and then ends the dialog with mrOk whatever
 * the outcome. A failed Check or Download opens the updater's log in TdlgTransferError, and
 * NeedUpdateKELPTools and DefinitionsDownloaded only forward the updater's state to the caller
 * after exec.
 */
#include "updater/ui/dlgupdatekelptools.h"

#include "shell/ui/busycursor.h"
#include "shell/ui/dlgtransfererror.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"
#include "updater/texts.h"
#include "updater/updater.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

TdlgUpdateKELPTools::TdlgUpdateKELPTools(const TUpdateSettings& settings, QWidget* parent)
    : QDialog(parent)
    , m_updater(std::make_unique<TUpdater>(settings)) {
    setObjectName(QStringLiteral("dlgUpdateKELPTools"));
    SetDialogBorder(this);
    setWindowTitle(rsupdcaption());
    BuildControls();
    // The order matters: FormCreate fills labels that BuildControls creates.
    FormCreate();
}

// Defaulted here, where TUpdater is a complete type, since the header only forward-declares it for
// the unique_ptr.
TdlgUpdateKELPTools::~TdlgUpdateKELPTools() = default;

QLabel* TdlgUpdateKELPTools::AddLabel(const QString& objectName, const QString& text) {
    // Parenting the label to the dialog makes Qt delete it with the dialog; the layout only
    // positions it.
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    // Plain text keeps version and result texts from being interpreted as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void TdlgUpdateKELPTools::AddRow(QGridLayout* grid, int row, QLabel* title, QLabel* installed,
                                 QLabel* offered, QLabel* result) {
    // Columns are 0 title, 1 installed, 2 offered and 3 result, matching the headings in row 0.
    grid->addWidget(title, row, 0);
    grid->addWidget(installed, row, 1);
    grid->addWidget(offered, row, 2);
    grid->addWidget(result, row, 3);
}

void TdlgUpdateKELPTools::BuildControls() {
    lblVersKELPConfig = AddLabel(QStringLiteral("lblVersKELPConfig"), rsupdkelpconfig());
    lblVersKELPDump = AddLabel(QStringLiteral("lblVersKELPDump"), rsupdkelpdump());
    lblVersKELPProfile = AddLabel(QStringLiteral("lblVersKELPProfile"), rsupdkelpprofile());
    lblVersKELPTUpd = AddLabel(QStringLiteral("lblVersKELPTUpd"), rsupdkelptupd());
    lblVersCF = AddLabel(QStringLiteral("lblVersCF"), rsupdcf());
    lblInstKELPConfig = AddLabel(QStringLiteral("lblInstKELPConfig"), QString());
    lblInstKELPDump = AddLabel(QStringLiteral("lblInstKELPDump"), QString());
    lblInstKELPProfile = AddLabel(QStringLiteral("lblInstKELPProfile"), QString());
    lblInstKELPTUpd = AddLabel(QStringLiteral("lblInstKELPTUpd"), QString());
    lblInstCF = AddLabel(QStringLiteral("lblInstCF"), QString());
    lblAvailKELPConfig = AddLabel(QStringLiteral("lblAvailKELPConfig"), QString());
    lblAvailKELPDump = AddLabel(QStringLiteral("lblAvailKELPDump"), QString());
    lblAvailKELPProfile = AddLabel(QStringLiteral("lblAvailKELPProfile"), QString());
    lblAvailKELPTUpd = AddLabel(QStringLiteral("lblAvailKELPTUpd"), QString());
    lblAvailCF = AddLabel(QStringLiteral("lblAvailCF"), QString());
    lblOkKELPConfig = AddLabel(QStringLiteral("lblOkKELPConfig"), QString());
    lblOkKELPDump = AddLabel(QStringLiteral("lblOkKELPDump"), QString());
    lblOkKELPProfile = AddLabel(QStringLiteral("lblOkKELPProfile"), QString());
    lblOkKELPTUpd = AddLabel(QStringLiteral("lblOkKELPTUpd"), QString());
    lblOkCF = AddLabel(QStringLiteral("lblOkCF"), QString());
    lblUpdateIs = AddLabel(QStringLiteral("lblUpdateIs"), rsupdupdateis());
    // Only a package-managed installation shows it: which newer programs its package manager
    // offers.
    lblPackageManager = AddLabel(QStringLiteral("lblPackageManager"), QString());
    lblPackageManager->setWordWrap(true);
    lblPackageManager->hide();

    chkReloadCF = new QCheckBox(rsupdreloadcf(), this);
    chkReloadCF->setObjectName(QStringLiteral("chkReloadCF"));
    chkOnlyCF = new QCheckBox(rsupdonlycf(), this);
    chkOnlyCF->setObjectName(QStringLiteral("chkOnlyCF"));

    btnOK = new QPushButton(rsupdok(), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(rsupdcancel(), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* button : {btnOK, btnCancel})
        button->setMinimumWidth(75);
    connect(btnOK, &QPushButton::clicked, this, &TdlgUpdateKELPTools::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgUpdateKELPTools::btnCancelClick);

    // Grid rows are 0 headings, 1 to 4 the programs, 5 an empty 8-pixel gap, 6 the "update is"
    // label over the result column, and 7 the definition files.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(6);
    grid->addWidget(AddLabel(QStringLiteral("lblHeadInstalled"), rsupdheadinstalled()), 0, 1);
    grid->addWidget(AddLabel(QStringLiteral("lblHeadAvailable"), rsupdheadavailable()), 0, 2);
    grid->addWidget(AddLabel(QStringLiteral("lblHeadPossible"), rsupdheadpossible()), 0, 3);
    AddRow(grid, 1, lblVersKELPConfig, lblInstKELPConfig, lblAvailKELPConfig, lblOkKELPConfig);
    AddRow(grid, 2, lblVersKELPDump, lblInstKELPDump, lblAvailKELPDump, lblOkKELPDump);
    AddRow(grid, 3, lblVersKELPProfile, lblInstKELPProfile, lblAvailKELPProfile, lblOkKELPProfile);
    AddRow(grid, 4, lblVersKELPTUpd, lblInstKELPTUpd, lblAvailKELPTUpd, lblOkKELPTUpd);
    grid->setRowMinimumHeight(5, 8);
    grid->addWidget(lblUpdateIs, 6, 3);
    AddRow(grid, 7, lblVersCF, lblInstCF, lblAvailCF, lblOkCF);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(grid);
    layout->addWidget(lblPackageManager);
    layout->addSpacing(6);
    layout->addWidget(chkReloadCF);
    layout->addWidget(chkOnlyCF);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // A fixed size follows the contents, so showing or hiding the package-manager label resizes
    // the dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TdlgUpdateKELPTools::FormCreate() {
    ScaleForDpi(this, 96);
    bool checked = false;
    {
        const TBusyCursor busy;
        checked = m_updater->Check();
        // ShowCheck runs whether or not Check succeeded, so the table shows whatever state the
        // updater reached.
        ShowCheck();
    }
    // The closing brace first ends the busy cursor's scope, so the modal log does not open under
    // it.
    if (!checked)
        ShowLog();
}

void TdlgUpdateKELPTools::ShowCheck() {
    // Row i must hold the labels of the updater's program i; the order here is config, dump,
    // profile and TUpd, the same as in the grid.
    QLabel* const rows[TUpdater::ProgramCount][3] = {
        {lblInstKELPConfig, lblAvailKELPConfig, lblOkKELPConfig},
        {lblInstKELPDump, lblAvailKELPDump, lblOkKELPDump},
        {lblInstKELPProfile, lblAvailKELPProfile, lblOkKELPProfile},
        {lblInstKELPTUpd, lblAvailKELPTUpd, lblOkKELPTUpd},
    };
    for (int i = 0; i < TUpdater::ProgramCount; ++i) {
        const TProgramState& program = m_updater->Program(i);
        rows[i][0]->setText(program.installedText);
        rows[i][1]->setText(program.offeredText);
        rows[i][2]->setText(program.resultText);
    }
    lblInstCF->setText(m_updater->InstalledCFText());
    lblAvailCF->setText(m_updater->OfferedCFText());
    lblOkCF->setText(m_updater->CFResultText());
    // Several notes go on separate lines; with no notes the label stays hidden.
    const QStringList notes = m_updater->PackageManagerNotes();
    lblPackageManager->setText(notes.join(QLatin1Char('\n')));
    lblPackageManager->setVisible(!notes.isEmpty());
}

void TdlgUpdateKELPTools::ShowLog() {
    // While the dialog is still being created it is not on screen; the log then belongs to
    // the window that opens it.
    TdlgTransferError error(isVisible() ? this : parentWidget());
    error.SetLog(m_updater->Log());
    // The update log names servers, files and reasons in long lines: wrapped, each can be read
    // whole.
    error.mmo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The errors stand at the end of a long log.
    error.mmo->moveCursor(QTextCursor::End);
    // Moving to End and then StartOfBlock puts the cursor at the start of the log's last
    // paragraph, so its beginning is in view even when it wraps over several lines.
    error.mmo->moveCursor(QTextCursor::StartOfBlock);
    error.mmo->ensureCursorVisible();
    // The log is modal, so the caller continues only after it is closed.
    error.exec();
}

bool TdlgUpdateKELPTools::NeedUpdateKELPTools() const {
    return m_updater->NeedUpdateKELPTools();
}

bool TdlgUpdateKELPTools::DefinitionsDownloaded() const {
    return m_updater->DefinitionFilesDownloaded() > 0;
}

void TdlgUpdateKELPTools::btnOKClick() {
    bool ok = false;
    {
        const TBusyCursor busy;
        // Both check boxes are passed as they stand at the moment OK is clicked.
        ok = m_updater->Download(chkReloadCF->isChecked(), chkOnlyCF->isChecked());
    }
    if (!ok)
        ShowLog();
    // OK ends the dialog with mrOk even after a failed download; the failure is reported only
    // through the log shown above.
    done(mrOk);
}

void TdlgUpdateKELPTools::btnCancelClick() {
    // Cancel never calls Download, so nothing is fetched after the check.
    done(mrCancel);
}
