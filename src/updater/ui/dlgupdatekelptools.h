#pragma once

#include "updater/updatesettings.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class TUpdater;

// The update dialog: while it is created it compares the installed programs and definition
// files with the update server's description and shows the result; OK downloads what is newer
// or missing, Cancel leaves everything as it was. A failed check or download shows its log in
// the transfer error dialog.
class TdlgUpdateKELPTools : public QDialog {
    Q_OBJECT

public:
    explicit TdlgUpdateKELPTools(const TUpdateSettings& settings, QWidget* parent = nullptr);
    ~TdlgUpdateKELPTools() override;

    // True when a newer version of any program was offered.
    bool NeedUpdateKELPTools() const;
    // True when OK wrote at least one definition file, so the definitions in use may change.
    bool DefinitionsDownloaded() const;

    QLabel* lblVersKELPConfig;
    QLabel* lblVersKELPDump;
    QLabel* lblVersKELPProfile;
    QLabel* lblVersKELPTUpd;
    QLabel* lblVersCF;
    QLabel* lblInstKELPConfig;
    QLabel* lblInstKELPDump;
    QLabel* lblInstKELPProfile;
    QLabel* lblInstKELPTUpd;
    QLabel* lblInstCF;
    QLabel* lblAvailKELPConfig;
    QLabel* lblAvailKELPDump;
    QLabel* lblAvailKELPProfile;
    QLabel* lblAvailKELPTUpd;
    QLabel* lblAvailCF;
    QLabel* lblOkKELPConfig;
    QLabel* lblOkKELPDump;
    QLabel* lblOkKELPProfile;
    QLabel* lblOkKELPTUpd;
    QLabel* lblOkCF;
    QLabel* lblUpdateIs;
    QLabel* lblPackageManager;
    QCheckBox* chkReloadCF;
    QCheckBox* chkOnlyCF;
    QPushButton* btnOK;
    QPushButton* btnCancel;

public slots:
    void btnOKClick();
    void btnCancelClick();

private:
    void BuildControls();
    QLabel* AddLabel(const QString& objectName, const QString& text);
    void AddRow(QGridLayout* grid, int row, QLabel* title, QLabel* installed, QLabel* offered,
                QLabel* result);
    void FormCreate();
    void ShowCheck();
    void ShowLog();

    std::unique_ptr<TUpdater> m_updater;
};
