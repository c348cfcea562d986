#pragma once

#include "devicemodel/clock.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTimer;
class QToolButton;
class TCFList;
class TCFPages;
class TFileCommands;
class TKELP_2N;
class TReportCommands;
class TSettingsPages;
enum class TToolIcon;

// How the main window is set up; the program fills it from its process, tests inject their own.
struct TMainWindowOptions {
    QStringList arguments;                   // command-line arguments after the program name
    QString programFolder;                   // the program file's folder, with a final delimiter
    int allowEditIntervalMs = 5 * 60 * 1000; // how long the statistics stay unlockable
    const Clock* clock = &systemClock();

    // The running program's arguments and folder.
    static TMainWindowOptions FromProcess();
};

// KELPConfig's main window. It holds the reference image (as last read, loaded or reset; Undo
// returns to it) and the working image (what the pages show and edit and what Write sends),
// hosts the settings pages and the custom function pages, and coordinates the commands of its
// menu and tool bar. Every command that changes what is shown ends with RefreshAll.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(const TMainWindowOptions& options = TMainWindowOptions::FromProcess(),
                      QWidget* parent = nullptr);
    ~TfrmMain() override;

    TKELP_2N& WorkingImage() { return *m_working; }
    TKELP_2N& ReferenceImage() { return *m_reference; }
    TSettingsPages& SettingsPages() { return *m_settingsPages; }
    TCFPages& CFPages() { return *m_cfPages; }
    TFileCommands& FileCommands() { return *m_fileCommands; }
    TReportCommands& ReportCommands() { return *m_reportCommands; }

    // The clock of the window's commands (save stamps, proposed file names).
    const Clock& TimeSource() const { return m_clock; }
    // The custom function definitions the pages show, built when the pages have not been yet.
    const TCFList& CurrentCFList();

    QString ProgramFolder() const { return m_programFolder; }
    QString AppDataFolder() const { return m_appDataFolder; }
    QString ConfigFileName() const { return m_configFile; }
    QString CFLanguage() const { return m_cfLanguage; }
    bool UpdateByCount() const { return m_updateByCount; }
    bool UpdateByVersion() const { return m_updateByVersion; }

    // Menu entries.
    QMenu* mnuFile;
    QAction* mnuFileOpen;
    QAction* mnuFileSave;
    QAction* mnuFileSaveAs;
    QAction* mnuFileLoadDefault;
    QAction* mnuFileSetDefault;
    QMenu* mnuExportBinarie;
    QAction* mnuExportBinarieSet;
    QAction* mnuExportBinarieBank0;
    QAction* mnuExportBinarieBank1;
    QAction* mnuExportBinarieBank2;
    QAction* mnuExportBinarieStatusAndProfile;
    QMenu* mnuImportBinarie;
    QAction* mnuImportBinarieSet;
    QAction* mnuImportBinarieBank0;
    QAction* mnuImportBinarieBank1;
    QAction* mnuImportBinarieBank2;
    QAction* mnuImportBinarieStatusAndProfile;
    QAction* mnuFileExit;
    QMenu* mnuKELP2;
    QAction* mnuKELP2_Read;
    QAction* mnuKELP2_Write;
    QAction* mnuKELP2_SyncClock;
    QAction* mnuKELP2_ExtractDives;
    QAction* MenuItem1; // Reset deco data
    QMenu* mnuEdit;
    QAction* mnuEditClear;
    QAction* mnuEditUndo;
    QAction* mnuEditList;
    QAction* mnuEditListTechnical;
    QAction* mnuEditListDumpSettings;
    QAction* mnuEditListDumpProfile;
    QAction* mnuEditDifference;
    QAction* mnuEditCompare;
    QAction* mnuEditDumpDifference;
    QAction* mnuEditDumpCompare;
    QMenu* mnuOpt;
    QAction* mnuOptOptions;
    QAction* mnuOptCustomizeCFTabs;
    QAction* mnuOptUpdate;
    QMenu* mnuHlp;
    QAction* mnuHlpAbout;

    QToolButton* spbOpenFile;
    QToolButton* spbSaveFile;
    QToolButton* spbClear;
    QToolButton* spbKELP2_Download;
    QToolButton* spbKELP2_Upload;
    QToolButton* spbKELP2_SetClock;

    QTabWidget* pcDCSelect;
    QWidget* tsKELP2N;
    QTabWidget* pcSettingsMain;
    QWidget* tabSettings;
    QWidget* tabCustomFunctions;
    // The status bar's five panels; the refresh writes the first four.
    std::array<QLabel*, 5> sbMainPanels{};
    QTimer* Timer1;

    // Rebuilds caption, pages and status bar from the working image.
    void RefreshAll();
    void ShowDevicePage();
    // The dives of the working image into the profiles folder, with the summary dialog.
    void ExtractDives();
    // When the set file named on the command line could not be loaded, tells the user (once);
    // the program's start calls it after the window is shown.
    void ReportStartLoadError();

public slots:
    void mnuFileExitClick();
    void mnuKELP2_ReadClick();
    void mnuKELP2_WriteClick();
    void mnuKELP2_SyncClockClick();
    void mnuKELP2_ExtractDivesClick();
    void MenuItem1Click();
    void mnuEditClearClick();
    void mnuEditUndoClick();
    void mnuOptOptionsClick();
    void mnuOptCustomizeCFTabsClick();
    void mnuOptUpdateClick();
    void mnuHlpAboutClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildPages();
    void BuildStatusBar();
    void FormCreate();
    void ReadLanguageAndRules();
    void LoadStartSet();
    void SetPanelText(int panel, const QString& text);
    bool DefinitionsMismatch() const;
    // The update dialog; the pages are rebuilt when it installed definition files.
    void RunUpdateAndRefresh();
    QToolButton* AddToolButton(const QString& objectName, TToolIcon icon, const QString& hint);
    QAction* AddAction(QMenu* menu, const QString& objectName, const QString& caption);

    const Clock& m_clock;
    QStringList m_arguments;
    QString m_programFolder;
    QString m_appDataFolder;
    QString m_configFile;
    QString m_cfLanguage;
    bool m_updateByCount = true;
    bool m_updateByVersion = true;
    std::unique_ptr<TKELP_2N> m_reference;
    std::unique_ptr<TKELP_2N> m_working;
    TSettingsPages* m_settingsPages = nullptr;
    TCFPages* m_cfPages = nullptr;
    TFileCommands* m_fileCommands = nullptr;
    TReportCommands* m_reportCommands = nullptr;
    // The tool bar's places of the three device buttons, shown with the device page.
    std::array<QAction*, 3> m_deviceButtonActions{};
    // Why the set file named at start could not be loaded; shown once the window is up.
    QString m_startLoadError;
    bool m_shownOnce = false;
};
