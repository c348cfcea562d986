/*
 * Builds the main window: its menus, its tool bar, a device page with a hidden tab bar that holds
 * the settings and custom-function pages, and its status panels. File and report entries are
 * connected straight to TFileCommands and TReportCommands. Device entries go through the window's
 * own slots to TDeviceCommands, because a read also drives the allow-edit boxes and Timer1. The
 * window owns the document, and the pages and commands hold references to it. RefreshAll, run on
 * the first show and on the document's RefreshNeeded, redraws the caption, the pages and the
 * panels from the working image.
 */
#include "kelpconfig/ui/frmmain.h"

#include "customfunctions/cflist.h"
#include "customfunctions/ui/cfpages.h"
#include "customfunctions/ui/dlgcftabcustomize.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "kelpconfig/kelpconfigdocument.h"
#include "kelpconfig/ui/devicecommands.h"
#include "kelpconfig/ui/filecommands.h"
#include "kelpconfig/ui/reportcommands.h"
#include "kelpconfig/ui/settingspages.h"
#include "kelpconfig/ui/toolicon.h"
#include "shell/paths.h"
#include "shell/programversion.h"
#include "shell/texts.h"
#include "shell/ui/busycursor.h"
#include "shell/ui/checkfolder.h"
#include "shell/ui/commandguard.h"
#include "shell/ui/dlgerror.h"
#include "shell/ui/dlgkelpconfigoptions.h"
#include "shell/ui/frmabout.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"
#include "updater/ui/runupdatedialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <initializer_list>
#include <utility>

namespace {

// A 44-pixel button holds a 32-pixel icon. Every status panel starts 50 pixels wide until
// SetPanelText sizes it.
constexpr int ToolButtonSize = 44;
constexpr int ToolIconSize = 32;
constexpr int PanelDesignWidth = 50;

// Each menu entry triggers its handler on receiver.
template <typename Receiver>
void ConnectMenuEntries(Receiver* receiver,
                        std::initializer_list<std::pair<QAction*, void (Receiver::*)()>> entries) {
    // receiver is the context object, so each connection ends when the receiver is destroyed.
    for (const auto& [action, handler] : entries)
        QObject::connect(action, &QAction::triggered, receiver, handler);
}

} // namespace

// mid(1) drops the program's own path from the arguments. The program folder is given native
// separators and a final delimiter.
TMainWindowOptions TMainWindowOptions::FromProcess() {
    TMainWindowOptions options;
    options.arguments = QCoreApplication::arguments().mid(1);
    options.programFolder = IncludeTrailingPathDelimiter(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    return options;
}

// The menus are built before the tool bar because the open and save buttons trigger the menu
// actions. The command objects are created after the menus so ConnectCommands can join them.
TfrmMain::TfrmMain(const TMainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent)
    , m_arguments(options.arguments)
    , m_document(std::make_unique<TKELPConfigDocument>(options.programFolder, *options.clock)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(rsmaintitle());

    BuildMenus();
    BuildToolBar();
    BuildPages();
    BuildStatusBar();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer is not started here; a successful read starts it.
    Timer1->setInterval(options.allowEditIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    // The command objects are children of the window and are shown their dialogs over it.
    m_fileCommands = new TFileCommands(*m_document, this);
    m_reportCommands = new TReportCommands(*m_document, this);
    m_deviceCommands = new TDeviceCommands(*m_document, this);
    ConnectCommands();
    connect(m_document.get(), &TKELPConfigDocument::RefreshNeeded, this, &TfrmMain::RefreshAll);
    // The menu bar's height is added so the area below it stays 865 by 625.
    resize(865, 625 + menuBar()->sizeHint().height());
    // The start set is loaded here, but the first refresh waits for showEvent.
    FormCreate();
    ShowDevicePage();
}

// takeCentralWidget hands pcDCSelect back from the window, so it is deleted once, here, before
// m_document is destroyed with the other members.
TfrmMain::~TfrmMain() {
    // The pages show and edit the document's images: they go while the document is still there
    // (a field losing the focus as it is destroyed still reports its change).
    delete takeCentralWidget();
}

QAction* TfrmMain::AddAction(QMenu* menu, const QString& objectName, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    return action;
}

// File and report entries are only created here; ConnectCommands connects them once their command
// objects exist.
void TfrmMain::BuildMenus() {
    QMenuBar* mnuMain = menuBar();
    mnuMain->setObjectName(QStringLiteral("mnuMain"));

    mnuFile = mnuMain->addMenu(rsmnufile());
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileOpen = AddAction(mnuFile, QStringLiteral("mnuFileOpen"), rsmnufileopen());
    mnuFileSave = AddAction(mnuFile, QStringLiteral("mnuFileSave"), rsmnufilesave());
    mnuFileSaveAs = AddAction(mnuFile, QStringLiteral("mnuFileSaveAs"), rsmnufilesaveas());
    mnuFile->addSeparator();
    mnuFileLoadDefault =
        AddAction(mnuFile, QStringLiteral("mnuFileLoadDefault"), rsmnufileloaddefault());
    mnuFileSetDefault =
        AddAction(mnuFile, QStringLiteral("mnuFileSetDefault"), rsmnufilesetdefault());
    mnuFile->addSeparator();
    mnuExportBinarie = mnuFile->addMenu(rsmnufileexport());
    mnuExportBinarie->setObjectName(QStringLiteral("mnuExportBinarie"));
    mnuExportBinarieSet =
        AddAction(mnuExportBinarie, QStringLiteral("mnuExportBinarieSet"), rsmnubinset());
    mnuExportBinarie->addSeparator();
    mnuExportBinarieBank0 =
        AddAction(mnuExportBinarie, QStringLiteral("mnuExportBinarieBank0"), rsmnuexportbank0());
    mnuExportBinarieBank1 =
        AddAction(mnuExportBinarie, QStringLiteral("mnuExportBinarieBank1"), rsmnuexportbank1());
    mnuExportBinarieBank2 =
        AddAction(mnuExportBinarie, QStringLiteral("mnuExportBinarieBank2"), rsmnuexportbank2());
    mnuExportBinarieStatusAndProfile = AddAction(
        mnuExportBinarie, QStringLiteral("mnuExportBinarieStatusAndProfile"), rsmnubinprofile());
    mnuImportBinarie = mnuFile->addMenu(rsmnufileimport());
    mnuImportBinarie->setObjectName(QStringLiteral("mnuImportBinarie"));
    mnuImportBinarieSet =
        AddAction(mnuImportBinarie, QStringLiteral("mnuImportBinarieSet"), rsmnubinset());
    mnuImportBinarie->addSeparator();
    mnuImportBinarieBank0 =
        AddAction(mnuImportBinarie, QStringLiteral("mnuImportBinarieBank0"), rsmnuimportbank0());
    mnuImportBinarieBank1 =
        AddAction(mnuImportBinarie, QStringLiteral("mnuImportBinarieBank1"), rsmnuimportbank1());
    mnuImportBinarieBank2 =
        AddAction(mnuImportBinarie, QStringLiteral("mnuImportBinarieBank2"), rsmnuimportbank2());
    mnuImportBinarieStatusAndProfile = AddAction(
        mnuImportBinarie, QStringLiteral("mnuImportBinarieStatusAndProfile"), rsmnubinprofile());
    mnuFile->addSeparator();
    mnuFileExit = AddAction(mnuFile, QStringLiteral("mnuFileExit"), rsmnufileexit());

    mnuKELP2 = mnuMain->addMenu(rsmnudevice());
    mnuKELP2->setObjectName(QStringLiteral("mnuKELP2"));
    mnuKELP2_Read = AddAction(mnuKELP2, QStringLiteral("mnuKELP2_Read"), rsmnudeviceread());
    mnuKELP2_Write = AddAction(mnuKELP2, QStringLiteral("mnuKELP2_Write"), rsmnudevicewrite());
    mnuKELP2->addSeparator();
    mnuKELP2_SyncClock =
        AddAction(mnuKELP2, QStringLiteral("mnuKELP2_SyncClock"), rsmnudeviceclock());
    mnuKELP2_ExtractDives =
        AddAction(mnuKELP2, QStringLiteral("mnuKELP2_ExtractDives"), rsmnudeviceextract());
    mnuKELP2->addSeparator();
    // MenuItem1 is the entry for resetting decompression data; MenuItem1Click passes it to
    // ResetDecoData.
    MenuItem1 = AddAction(mnuKELP2, QStringLiteral("MenuItem1"), rsmnudevicedeco());

    mnuEdit = mnuMain->addMenu(rsmnuedit());
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditClear = AddAction(mnuEdit, QStringLiteral("mnuEditClear"), rsmnueditclear());
    mnuEditUndo = AddAction(mnuEdit, QStringLiteral("mnuEditUndo"), rsmnueditundo());
    mnuEdit->addSeparator();
    mnuEditList = AddAction(mnuEdit, QStringLiteral("mnuEditList"), rsmnueditlist());
    mnuEditListTechnical =
        AddAction(mnuEdit, QStringLiteral("mnuEditListTechnical"), rsmnueditlisttechnical());
    mnuEditListDumpSettings =
        AddAction(mnuEdit, QStringLiteral("mnuEditListDumpSettings"), rsmnueditdumpsettings());
    mnuEditListDumpProfile =
        AddAction(mnuEdit, QStringLiteral("mnuEditListDumpProfile"), rsmnueditdumpprofile());
    mnuEdit->addSeparator();
    mnuEditDifference =
        AddAction(mnuEdit, QStringLiteral("mnuEditDifference"), rsmnueditdifference());
    mnuEditCompare = AddAction(mnuEdit, QStringLiteral("mnuEditCompare"), rsmnueditcompare());
    mnuEditDumpDifference =
        AddAction(mnuEdit, QStringLiteral("mnuEditDumpDifference"), rsmnueditdumpdifference());
    mnuEditDumpCompare =
        AddAction(mnuEdit, QStringLiteral("mnuEditDumpCompare"), rsmnueditdumpcompare());

    mnuOpt = mnuMain->addMenu(rsmnuoptions());
    mnuOpt->setObjectName(QStringLiteral("mnuOpt"));
    mnuOptOptions = AddAction(mnuOpt, QStringLiteral("mnuOptOptions"), rsmnuoptoptions());
    mnuOptCustomizeCFTabs =
        AddAction(mnuOpt, QStringLiteral("mnuOptCustomizeCFTabs"), rsmnuoptcustomize());
    mnuOpt->addSeparator();
    mnuOptUpdate = AddAction(mnuOpt, QStringLiteral("mnuOptUpdate"), rsmnuoptupdate());

    mnuHlp = mnuMain->addMenu(rsmnuhelp());
    mnuHlp->setObjectName(QStringLiteral("mnuHlp"));
    mnuHlpAbout = AddAction(mnuHlp, QStringLiteral("mnuHlpAbout"), rsmnuhelpabout());

    // The device entries go to the window's slots because mnuKELP2_ReadClick also updates the
    // timer and the allow-edit boxes.
    connect(mnuFileExit, &QAction::triggered, this, &TfrmMain::mnuFileExitClick);
    connect(mnuKELP2_Read, &QAction::triggered, this, &TfrmMain::mnuKELP2_ReadClick);
    connect(mnuKELP2_Write, &QAction::triggered, this, &TfrmMain::mnuKELP2_WriteClick);
    connect(mnuKELP2_SyncClock, &QAction::triggered, this, &TfrmMain::mnuKELP2_SyncClockClick);
    connect(mnuKELP2_ExtractDives, &QAction::triggered, this,
            &TfrmMain::mnuKELP2_ExtractDivesClick);
    connect(MenuItem1, &QAction::triggered, this, &TfrmMain::MenuItem1Click);
    connect(mnuEditClear, &QAction::triggered, this, &TfrmMain::mnuEditClearClick);
    connect(mnuEditUndo, &QAction::triggered, this, &TfrmMain::mnuEditUndoClick);
    connect(mnuOptCustomizeCFTabs, &QAction::triggered, this,
            &TfrmMain::mnuOptCustomizeCFTabsClick);
    connect(mnuOptUpdate, &QAction::triggered, this, &TfrmMain::mnuOptUpdateClick);
    connect(mnuHlpAbout, &QAction::triggered, this, &TfrmMain::mnuHlpAboutClick);

    connect(mnuOptOptions, &QAction::triggered, this, &TfrmMain::mnuOptOptionsClick);
}

// Each listed action's triggered signal calls the paired command slot.
void TfrmMain::ConnectCommands() {
    ConnectMenuEntries(m_fileCommands,
                       {
                           {mnuFileOpen, &TFileCommands::mnuFileOpenClick},
                           {mnuFileSave, &TFileCommands::mnuFileSaveClick},
                           {mnuFileSaveAs, &TFileCommands::mnuFileSaveAsClick},
                           {mnuFileLoadDefault, &TFileCommands::mnuFileLoadDefaultClick},
                           {mnuFileSetDefault, &TFileCommands::mnuFileSetDefaultClick},
                           {mnuExportBinarieSet, &TFileCommands::mnuExportBinarieSetClick},
                           {mnuExportBinarieBank0, &TFileCommands::mnuExportBinarieBank0Click},
                           {mnuExportBinarieBank1, &TFileCommands::mnuExportBinarieBank1Click},
                           {mnuExportBinarieBank2, &TFileCommands::mnuExportBinarieBank2Click},
                           {mnuExportBinarieStatusAndProfile,
                            &TFileCommands::mnuExportBinarieStatusAndProfileClick},
                           {mnuImportBinarieSet, &TFileCommands::mnuImportBinarieSetClick},
                           {mnuImportBinarieBank0, &TFileCommands::mnuImportBinarieBank0Click},
                           {mnuImportBinarieBank1, &TFileCommands::mnuImportBinarieBank1Click},
                           {mnuImportBinarieBank2, &TFileCommands::mnuImportBinarieBank2Click},
                           {mnuImportBinarieStatusAndProfile,
                            &TFileCommands::mnuImportBinarieStatusAndProfileClick},
                       });
    ConnectMenuEntries(
        m_reportCommands,
        {
            {mnuEditList, &TReportCommands::mnuEditListClick},
            {mnuEditListTechnical, &TReportCommands::mnuEditListTechnicalClick},
            {mnuEditListDumpSettings, &TReportCommands::mnuEditListDumpSettingsClick},
            {mnuEditListDumpProfile, &TReportCommands::mnuEditListDumpProfileClick},
            {mnuEditDifference, &TReportCommands::mnuEditDifferenceClick},
            {mnuEditCompare, &TReportCommands::mnuEditCompareClick},
            {mnuEditDumpDifference, &TReportCommands::mnuEditDumpDifferenceClick},
            {mnuEditDumpCompare, &TReportCommands::mnuEditDumpCompareClick},
        });
}

// The same hint serves as both tool tip and status tip.
QToolButton* TfrmMain::AddToolButton(const QString& objectName, TToolIcon icon,
                                     const QString& hint) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setIcon(ToolIcon(icon));
    button->setIconSize(QSize(ToolIconSize, ToolIconSize));
    button->setFixedSize(ToolButtonSize, ToolButtonSize);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    return button;
}

void TfrmMain::BuildToolBar() {
    auto* tbarMain = new QToolBar(this);
    tbarMain->setObjectName(QStringLiteral("tbarMain"));
    tbarMain->setMovable(false);
    tbarMain->setFloatable(false);
    tbarMain->setContextMenuPolicy(Qt::PreventContextMenu);
    tbarMain->setMinimumHeight(56);
    tbarMain->setContentsMargins(4, 0, 4, 0);
    spbOpenFile = AddToolButton(QStringLiteral("spbOpenFile"), TToolIcon::Open, rshintopen());
    spbSaveFile = AddToolButton(QStringLiteral("spbSaveFile"), TToolIcon::Save, rshintsave());
    spbClear = AddToolButton(QStringLiteral("spbClear"), TToolIcon::Undo, rshintundo());
    spbKELP2_Download =
        AddToolButton(QStringLiteral("spbKELP2_Download"), TToolIcon::Download, rshintdownload());
    spbKELP2_Upload =
        AddToolButton(QStringLiteral("spbKELP2_Upload"), TToolIcon::Upload, rshintupload());
    spbKELP2_SetClock =
        AddToolButton(QStringLiteral("spbKELP2_SetClock"), TToolIcon::Clock, rshintclock());
    tbarMain->addWidget(spbOpenFile);
    tbarMain->addWidget(spbSaveFile);
    tbarMain->addWidget(spbClear);
    tbarMain->addSeparator();
    // addWidget returns the action for each button. A widget in a tool bar is shown or hidden
    // through its action, so ShowDevicePage uses these three.
    m_deviceButtonActions = {tbarMain->addWidget(spbKELP2_Download),
                             tbarMain->addWidget(spbKELP2_Upload),
                             tbarMain->addWidget(spbKELP2_SetClock)};
    addToolBar(Qt::TopToolBarArea, tbarMain);

    // The open and save buttons trigger the menu actions, so they reach TFileCommands through the
    // same connections. The clear button runs Undo, not Clear.
    connect(spbOpenFile, &QToolButton::clicked, mnuFileOpen, &QAction::trigger);
    connect(spbSaveFile, &QToolButton::clicked, mnuFileSave, &QAction::trigger);
    connect(spbClear, &QToolButton::clicked, this, &TfrmMain::mnuEditUndoClick);
    connect(spbKELP2_Download, &QToolButton::clicked, this, &TfrmMain::mnuKELP2_ReadClick);
    connect(spbKELP2_Upload, &QToolButton::clicked, this, &TfrmMain::mnuKELP2_WriteClick);
    connect(spbKELP2_SetClock, &QToolButton::clicked, this, &TfrmMain::mnuKELP2_SyncClockClick);
}

// pcDCSelect has one tab and no visible tab bar. The settings pages receive the whole document;
// the custom-function pages receive the working image and the definitions.
void TfrmMain::BuildPages() {
    pcDCSelect = new QTabWidget(this);
    pcDCSelect->setObjectName(QStringLiteral("pcDCSelect"));
    pcDCSelect->tabBar()->hide();
    pcDCSelect->setDocumentMode(true);
    tsKELP2N = new QWidget(pcDCSelect);
    tsKELP2N->setObjectName(QStringLiteral("tsKELP2N"));
    pcDCSelect->addTab(tsKELP2N, rsmaindevicepage());

    pcSettingsMain = new QTabWidget(tsKELP2N);
    pcSettingsMain->setObjectName(QStringLiteral("pcSettingsMain"));
    tabSettings = new QWidget(pcSettingsMain);
    tabSettings->setObjectName(QStringLiteral("tabSettings"));
    tabCustomFunctions = new QWidget(pcSettingsMain);
    tabCustomFunctions->setObjectName(QStringLiteral("tabCustomFunctions"));
    pcSettingsMain->addTab(tabSettings, rsmainsettings());
    pcSettingsMain->addTab(tabCustomFunctions, rsmaincustomfunctions());

    m_settingsPages = new TSettingsPages(*m_document, tabSettings);
    auto* settingsLayout = new QVBoxLayout(tabSettings);
    settingsLayout->setContentsMargins(0, 0, 0, 0);
    settingsLayout->addWidget(m_settingsPages);

    m_cfPages =
        new TCFPages(m_document->WorkingImage(), m_document->CFDefinitions(), tabCustomFunctions);
    auto* cfLayout = new QVBoxLayout(tabCustomFunctions);
    cfLayout->setContentsMargins(0, 0, 0, 0);
    cfLayout->addWidget(m_cfPages);

    auto* deviceLayout = new QVBoxLayout(tsKELP2N);
    deviceLayout->setContentsMargins(6, 6, 6, 6);
    deviceLayout->addWidget(pcSettingsMain);
    // The window owns the central widget until the destructor takes it back.
    setCentralWidget(pcDCSelect);
}

// Panel i is the label that SetPanelText(i, ...) writes.
void TfrmMain::BuildStatusBar() {
    QStatusBar* sbMain = statusBar();
    sbMain->setObjectName(QStringLiteral("sbMain"));
    sbMain->setSizeGripEnabled(true);
    for (int i = 0; i < static_cast<int>(sbMainPanels.size()); ++i) {
        auto* panel = new QLabel(sbMain);
        panel->setObjectName(QStringLiteral("sbMainPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setFixedWidth(PanelDesignWidth);
        sbMain->addWidget(panel);
        sbMainPanels[i] = panel;
    }
}

// The language and rules are read before the pages are prepared. The three data folders are
// checked, each with a final delimiter, and the start set is loaded last.
void TfrmMain::FormCreate() {
    ScaleForDpi(this, 96);
    m_document->ReadLanguageAndRules();
    const QString settings = GetSettingsPath();
    for (const QString& folder : {settings, GetProfilesPath(), GetBinariesPath()})
        CheckFolder(this, IncludeTrailingPathDelimiter(folder));
    CheckFolder(this, settings.trimmed());
    m_settingsPages->PreparePages();
    pcSettingsMain->setCurrentIndex(0);
    m_settingsPages->pcSettings->setCurrentIndex(0);
    LoadStartSet();
}

// Any exception is caught, and its message is kept for ReportStartLoadError.
void TfrmMain::LoadStartSet() {
    try {
        m_document->LoadStartSet(m_arguments);
    } catch (...) {
        // The window opens with cleared settings; the user is told once it is shown.
        m_startLoadError = CurrentExceptionMessage();
    }
}

// The message is cleared before the dialog runs, so it is shown only once.
void TfrmMain::ReportStartLoadError() {
    if (m_startLoadError.isEmpty())
        return;
    TdlgError dialog(this);
    dialog.SetInfo(rsmainsetfilefailed().arg(m_startLoadError));
    m_startLoadError.clear();
    dialog.exec();
}

// Selects the device page and shows the device menu and the three device buttons.
void TfrmMain::ShowDevicePage() {
    pcDCSelect->setCurrentWidget(tsKELP2N);
    mnuKELP2->menuAction()->setVisible(true);
    for (QAction* action : m_deviceButtonActions)
        action->setVisible(true);
}

// Non-spontaneous show events come from the program's own show() call, not from the window system
// (such as a restore). m_shownOnce limits the first refresh to a single run.
void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous() && !m_shownOnce) {
        m_shownOnce = true;
        RefreshAll();
    }
}

// Example: with 80 pixels of text, a frame width of 1 and no margins, the width is 80 + 6 + 2 =
// 88. The last panel keeps the width set in BuildStatusBar.
void TfrmMain::SetPanelText(int panel, const QString& text) {
    QLabel* label = sbMainPanels[panel];
    label->setText(text);
    // Each panel but the last is as wide as its text.
    if (panel < static_cast<int>(sbMainPanels.size()) - 1) {
        const int frame = 2 * label->frameWidth() + label->contentsMargins().left() +
                          label->contentsMargins().right();
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(text) + 6 + frame);
    }
}

// The caption shows only the file's name, not its folder.
void TfrmMain::RefreshAll() {
    const TBusyCursor busy;
    const TKELP_2N& working = m_document->WorkingImage();
    setWindowTitle(
        rsmaincaption().arg(ProgramVersionText(), QFileInfo(m_document->FileName()).fileName()));
    // A bank shorter than its settings (an imported odd bank file) cannot show every value;
    // the pages show what they can and the user is told once which position is missing.
    RunGuarded(this, [&] {
        // The first KelpError from either step is kept and rethrown after both have run, so
        // ShowImage still runs after PreparePages fails and RunGuarded reports one message. Other
        // exception types go straight to RunGuarded.
        std::exception_ptr missing;
        try {
            m_settingsPages->PreparePages();
        } catch (const KelpError&) {
            missing = std::current_exception();
        }
        try {
            m_settingsPages->ShowImage(working);
        } catch (const KelpError&) {
            if (!missing)
                missing = std::current_exception();
        }
        if (missing)
            std::rethrow_exception(missing);
    });
    // The custom-function pages run under their own guard, so their failure does not hide the
    // settings or the panels.
    RunGuarded(this, [this] { m_cfPages->RefreshCFPages(); });
    // The panels show the working image's sizes for bank 0, bank 1 and the profile memory.
    SetPanelText(0, rsstatusbank0().arg(working.Bank0().Size()));
    SetPanelText(1, rsstatusbank1().arg(working.Bank1().Size()));
    SetPanelText(2, rsstatusprofile().arg(working.Profile().Size()));
    // A null list shows version 0.
    const TCFList* list = m_document->CFList();
    SetPanelText(3, rsstatuscfversion().arg(list ? list->Version() : 0));
}

void TfrmMain::mnuFileExitClick() {
    close();
}

// Only a successful read checks the definitions, starts the timer and enables the two boxes. Both
// boxes are unchecked after every attempt, including a failed read.
void TfrmMain::mnuKELP2_ReadClick() {
    if (m_deviceCommands->Read()) {
        if (m_document->DefinitionsMismatch())
            RunUpdateAndRefresh();
        // Enabling a running timer must not restart its interval.
        if (!Timer1->isActive())
            Timer1->start();
        m_settingsPages->chkBatteryAllowEdit->setEnabled(true);
        m_settingsPages->chkTemperatureAllowEdit->setEnabled(true);
    }
    m_settingsPages->chkBatteryAllowEdit->setChecked(false);
    m_settingsPages->chkTemperatureAllowEdit->setChecked(false);
}

// overwriteAll is offered when either allow-edit box is checked.
void TfrmMain::mnuKELP2_WriteClick() {
    m_deviceCommands->Write(m_settingsPages->chkBatteryAllowEdit->isChecked() ||
                            m_settingsPages->chkTemperatureAllowEdit->isChecked());
}

void TfrmMain::mnuKELP2_SyncClockClick() {
    m_deviceCommands->SyncClock();
}

void TfrmMain::MenuItem1Click() {
    m_deviceCommands->ResetDecoData();
}

void TfrmMain::mnuKELP2_ExtractDivesClick() {
    m_deviceCommands->ExtractDives();
}

// Clear and Undo refresh the window directly.
void TfrmMain::mnuEditClearClick() {
    m_document->Clear();
    RefreshAll();
}

void TfrmMain::mnuEditUndoClick() {
    m_document->Undo();
    RefreshAll();
}

void TfrmMain::mnuOptOptionsClick() {
    TdlgKELPConfigOptions dialog(m_document->ProgramFolder(), this);
    // A new language shows at the next refresh; the pages are not rebuilt here.
    if (dialog.exec() == mrOk)
        m_document->ReadLanguageAndRules();
}

// The invalidation and the refresh run even if the dialog throws.
void TfrmMain::mnuOptCustomizeCFTabsClick() {
    RunGuarded(this, [this] {
        TdlgCFTabCustomize dialog(m_document->ProgramFolder(), m_document->AppDataFolder(),
                                  m_document->CFLanguage(), this);
        dialog.exec();
    });
    // A saved layout is read again, whatever the dialog's result.
    const TBusyCursor busy;
    m_document->CFDefinitions().InvalidateVersion();
    RefreshAll();
}

void TfrmMain::mnuOptUpdateClick() {
    RunUpdateAndRefresh();
}

// A false result from the update dialog leaves the definitions and the window as they are.
void TfrmMain::RunUpdateAndRefresh() {
    if (!RunUpdateDialog(this))
        return;
    // Definition files were installed: a file of the same version must be read again too.
    m_document->CFDefinitions().InvalidateVersion();
    RefreshAll();
}

void TfrmMain::mnuHlpAboutClick() {
    TfrmAbout about(this);
    about.lblVersion->setText(ProgramVersionText());
    about.exec();
}

// While the battery box is disabled, the timeout does nothing. Once it fires with the box enabled,
// the timer stops and both boxes are disabled and unchecked. Example: with a 60-second interval,
// reads at 0 s and at 40 s still close editing at 60 s.
void TfrmMain::Timer1Timer() {
    if (!m_settingsPages->chkBatteryAllowEdit->isEnabled())
        return;
    Timer1->stop();
    for (QCheckBox* box :
         {m_settingsPages->chkBatteryAllowEdit, m_settingsPages->chkTemperatureAllowEdit}) {
        box->setEnabled(false);
        box->setChecked(false);
    }
    // Pending events, including the repaint of the two boxes, are processed before the handler
    // returns.
    QCoreApplication::processEvents();
}
