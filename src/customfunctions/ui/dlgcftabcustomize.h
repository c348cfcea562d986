#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class TCFList;

// Arranges the custom functions on tabs and writes the arrangement to the layout file of a
// definition version. The user picks a definition file of the language (the newest one is
// chosen at start); the dialog keeps a list of its own for it, so the main window's pages are
// untouched until the caller re-reads the layout after the dialog has closed.
//
// Commands that need a selected tab or function do nothing without one, and their buttons are
// disabled while nothing is selected. A layout is only reported as saved (Modified false) when
// the file was written; a failed save shows the error and keeps the changes.
class TdlgCFTabCustomize : public QDialog {
    Q_OBJECT

public:
    // The definition files are found through the search path of programFolder (CFSearchPath),
    // the layout files in layoutFolder (the application data folder); language is the two-letter
    // code of the definitions ("CFLANG"). The list is read here: a definition or layout file that
    // cannot be read throws FormatError.
    TdlgCFTabCustomize(const QString& programFolder, const QString& layoutFolder,
                       const QString& language, QWidget* parent = nullptr);
    ~TdlgCFTabCustomize() override;

    QLabel* Label3;
    QComboBox* cmbAllCFFiles;
    QLabel* Label2;
    QListWidget* lbAllTabs;
    QPushButton* btnTabAdd;
    QPushButton* btnTabRename;
    QPushButton* btnTabRemove;
    QPushButton* btnTabUp;
    QPushButton* btnTabDown;
    QCheckBox* chkShowAll;
    QListWidget* lbCFAll;
    QPushButton* btnCFAdd;
    QPushButton* btnCFRemove;
    QListWidget* lbCFTab;
    QPushButton* btnCFUp;
    QPushButton* btnCFDown;
    QPushButton* btnSave;
    QPushButton* btnClose;

    // The dialog's own definitions and layout.
    const TCFList& CFList() const { return *m_cfList; }
    // True when the layout was changed and not saved.
    bool Modified() const { return m_modified; }
    // The definition version of the selected file; 999 when there is no file.
    int SelectedVersion() const { return m_version; }

    void FillFileList();
    void RefreshTabList();
    void RefreshAvailableList();
    void RefreshTabCFList();

public slots:
    void cmbAllCFFilesChange();
    void lbAllTabsClick();
    void btnTabAddClick();
    void btnTabRenameClick();
    void btnTabRemoveClick();
    void btnTabUpClick();
    void btnTabDownClick();
    void chkShowAllChange();
    void btnCFAddClick();
    void btnCFRemoveClick();
    void btnCFUpClick();
    void btnCFDownClick();
    void btnSaveClick();
    void btnCloseClick();
    // Escape and closing the window are the Exit button.
    void reject() override;

private:
    void BuildControls();
    void BuildLayout();
    void ConnectHandlers();
    void FormCreate();
    QPushButton* AddButton(const QString& objectName, const QString& text, int designWidth,
                           int designHeight);
    QListWidget* AddList(const QString& objectName);
    void RefreshAllLists();
    // Enables the commands that need a selection by what is selected now.
    void UpdateSelectionButtons();
    int SelectedTab() const;
    // Asks whether to save the changes of the list's version; Yes saves. The answer.
    int AskSave();
    // Writes the layout; false (after the error dialog) when the file could not be written.
    bool SaveLayout();
    // Shows the tab name dialog with caption and name (read-only unless editable); on OK
    // name := the text entered and true.
    bool AskTab(const QString& caption, QString& name, bool editable);
    // Selects the file of the list's version again without running the change handler.
    void SelectFileOfList();

    QStringList m_cfFolders;
    QString m_layoutFolder;
    QString m_language;
    int m_version = 0;
    std::unique_ptr<TCFList> m_cfList;
    bool m_modified = false;
    // The file shown before the user's last pick, to go back to when the pick is cancelled.
    QString m_shownFile;
};
