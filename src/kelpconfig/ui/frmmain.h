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
class TCFPages;
class TDeviceCommands;
class TFileCommands;
class TKELPConfigDocument;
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

// KELPConfig's main window. It owns the open document (the images, folders, language and
// custom function definitions), hosts the settings pages and the custom function pages, and
// connects the entries of its menu and tool bar to the commands, which work on the document.
// Every command that changes what is shown ends with the document's refresh, which runs
// RefreshAll.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(const TMainWindowOptions& options = TMainWindowOptions::FromProcess(),
                      QWidget* parent = nullptr);
    ~TfrmMain() override;

    TKELPConfigDocument& Document() { return *m_document; }
    TSettingsPages& SettingsPages() { return *m_settingsPages; }
    TCFPages& CFPages() { return *m_cfPages; }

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
    void ConnectCommands();
    void LoadStartSet();
    void SetPanelText(int panel, const QString& text);
    // The update dialog; the pages are rebuilt when it installed definition files.
    void RunUpdateAndRefresh();
    QToolButton* AddToolButton(const QString& objectName, TToolIcon icon, const QString& hint);
    QAction* AddAction(QMenu* menu, const QString& objectName, const QString& caption);

    QStringList m_arguments;
    std::unique_ptr<TKELPConfigDocument> m_document;
    TSettingsPages* m_settingsPages = nullptr;
    TCFPages* m_cfPages = nullptr;
    TFileCommands* m_fileCommands = nullptr;
    TReportCommands* m_reportCommands = nullptr;
    TDeviceCommands* m_deviceCommands = nullptr;
    // The tool bar's places of the three device buttons, shown with the device page.
    std::array<QAction*, 3> m_deviceButtonActions{};
    // Why the set file named at start could not be loaded; shown once the window is up.
    QString m_startLoadError;
    bool m_shownOnce = false;
};
