#pragma once

#include "devicemodel/clock.h"

#include <QString>
#include <QWidget>

#include <memory>

class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TKELP_2N_Dump;

// KELPDump's window: the target folder, the serial port and one button that dumps the dive
// computer's memory into bank files; the result lines appear in mmoInfo. The dump itself is
// dumptool/dumpprocedure.h; the window only collects the folder and port and shows results.
class TaMain : public QWidget {
    Q_OBJECT

public:
    // The clock names the dump files; it must outlive the window.
    explicit TaMain(const Clock& clock = systemClock(), QWidget* parent = nullptr);
    ~TaMain() override;

    QString Port() const { return m_port; }

    QLabel* lblKELPTyp;
    QLabel* Label1;
    QLineEdit* edtPath;
    QPushButton* bthPathChange;
    QLabel* Label3;
    QLabel* lblCOMPort;
    QPushButton* btnRefreshPort;
    QPlainTextEdit* mmoInfo;
    QPushButton* btnStart;
    QPushButton* btnAbout;
    QFileDialog* selDirDlg;

public slots:
    void btnRefreshPortClick();
    void bthPathChangeClick();
    void btnStartClick();
    void btnAboutClick();

    // Lets the user choose the port; the choice is stored with the next dump.
    void SelectPort();
    // Reads the device into the image and writes the bank files; a file that cannot be
    // written is reported in the error dialog, the lines of the files before it stay shown.
    void DoDump();

private:
    void BuildControls();
    void FormCreate();
    void ShowPort();
    QPushButton* AddButton(const QString& objectName, const QString& text);
    QLabel* AddLabel(const QString& objectName, const QString& text);

    const Clock& m_clock;
    QString m_port;
    std::unique_ptr<TKELP_2N_Dump> m_image;
};
