#pragma once

#include "devicelink/devicecommands.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

// The frame of every device dialog: the port row (lblComPort, cmbComPort, filled by the port
// list rule) and the way a transfer runs. The serial transfers are blocking and take up to
// several seconds, so they run on a worker thread while the dialog stays painted and modal;
// its controls are disabled and closing it is refused until the transfer has ended.
class TTransferDialog : public QDialog {
    Q_OBJECT

public:
    QLabel* lblComPort;
    QComboBox* cmbComPort;
    // The start and the cancel (or close) button at the bottom right.
    QPushButton* btnOk;
    QPushButton* btnCancel;
    // Shown instead of the port list when the system offers no serial port.
    QLabel* lblNoPort;

    bool IsTransferring() const { return m_transferring; }
    // Escape and the window's close button do nothing while a transfer runs.
    void reject() override;

protected:
    // okCaption and cancelCaption: the two buttons; the start button is the default unless
    // cancelIsDefault (a command that must never run from a stray Return).
    TTransferDialog(const QString& objectName, const QString& caption, const QString& okCaption,
                    const QString& cancelCaption, bool cancelIsDefault, QWidget* parent);

    // The two buttons right-aligned, for the bottom of the dialog's layout.
    QHBoxLayout* ButtonRow();

    // Fills cmbComPort by the port list rule with the port stored in the configuration file.
    // Without any port, lblNoPort says so and startButton stays disabled.
    void FillPorts(QPushButton* startButton);
    // The chosen port as the combo box shows it.
    QString ChosenPort() const;
    // Remembers the chosen port in the configuration file, shared by the whole family.
    void StorePort() const;

    // Runs work on a worker thread and returns when it has ended; meanwhile events are handled
    // with the dialog's input controls disabled and the busy cursor shown. An exception thrown
    // by work is thrown again here. Nothing but work may touch the data it uses meanwhile.
    void RunTransfer(const std::function<void()>& work);
    // A progress report that may be called from the worker: sets bar's value in the GUI thread.
    static ProgressFn ProgressTo(QProgressBar* bar);

    void closeEvent(QCloseEvent* event) override;

    // The last step of each dialog's set-up: the dialog keeps its laid-out size (these small
    // forms have nothing to gain from resizing, and a fixed size has no maximise button).
    void FixSize();

private:
    bool m_transferring = false;
};
