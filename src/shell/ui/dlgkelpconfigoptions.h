#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// KELPConfig's preferences in the shared configuration file: the language of the custom
// function definitions, the language of the windows (read at the next start of a program), the
// three user folders, the updater's proxy and the two rules that
// offer an update of the definitions after a read. Everything is read when the dialog opens
// and written on OK; Cancel writes nothing. A write that fails is reported with the file's
// name and the dialog stays open, so nothing is claimed as saved that was not.
class TdlgKELPConfigOptions : public QDialog {
    Q_OBJECT

public:
    // programFolder: the program's folder; the language list shows the languages of the
    // definition files along its search path (CFSearchPath).
    explicit TdlgKELPConfigOptions(const QString& programFolder, QWidget* parent = nullptr);

    QTabWidget* tabOpt;
    QWidget* tsGlobal;
    QLabel* lblCFLanguage;
    QComboBox* cmbCFLanguage;
    QLabel* lblProgramLanguage;
    // Automatic, then English and the built-in translations by their own names; the item data
    // is the stored setting.
    QComboBox* cmbProgramLanguage;
    QLabel* lblProgramLanguageNote;
    QWidget* tsPaths;
    QLabel* lblBinPath;
    QLineEdit* edtBinariesPath;
    QPushButton* btnChangeBinDir;
    QLabel* lblSettingsPath;
    QLineEdit* edtSettingsPath;
    QPushButton* btnChangeSetDir;
    QLabel* lblProfilesPath;
    QLineEdit* edtProfilesPath;
    QPushButton* btnChangePrfDir;
    QFileDialog* selDirDlg;
    QWidget* tsUpdate;
    QGroupBox* grpUpdateProxy;
    QCheckBox* chkUseProxy;
    QLabel* lblProxyHost;
    QLineEdit* edtProxyHost;
    QLabel* lblProxyPort;
    QLineEdit* edtProxyPort;
    QGroupBox* grpUpdateCF;
    QCheckBox* chkCFupdDiffNum;
    QCheckBox* chkCFupdDiffFW;
    QPushButton* btnOK;
    QPushButton* btnCancel;

public slots:
    void btnOKClick();
    void btnChangeBinDirClick();
    void btnChangeSetDirClick();
    void btnChangePrfDirClick();

private:
    void BuildGlobalPage();
    void BuildPathsPage();
    void BuildUpdatePage();
    void FormCreate();
    void FillLanguages();
    void FillProgramLanguages();
    // Lets the user pick a folder starting at the edit's folder; the edit shows the choice
    // with a final delimiter, Cancel leaves it.
    void ChooseFolder(QLineEdit* edit);
    // The writes of OK in their order; false at the first that fails.
    bool WriteOptions();
    QLabel* AddLabel(QWidget* parent, const QString& objectName, const QString& text);

    QString m_programFolder;
    QString m_appDataFolder;
    QString m_configFile;
};
