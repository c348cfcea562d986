#pragma once

#include "devicelink/devicecommands.h"
#include "devicelink/linkfailure.h"
#include "devicelink/portentry.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class TPortComboBox;
class TPortFind;
class TPortWatcher;

// The frame of every device dialog: the port row (lblComPort, cmbComPort filled by the port
// list rule, btnFind with chkAskOtherPorts and lblFindResult) and the way a transfer runs. The
// serial transfers are blocking and take up to several seconds, so they run on a worker
// thread while the dialog stays painted and modal; its controls are disabled and closing it is
// refused until the transfer has ended. While the dialog is idle its port list follows the
// system's ports (a cable plugged in appears and, unless the stored port or the user's own
// choice is selected, is selected; a port pulled out goes away).
class TTransferDialog : public QDialog {
    Q_OBJECT

public:
    QLabel* lblComPort;
    TPortComboBox* cmbComPort;
    // Find beside the port list, its option and its result.
    QPushButton* btnFind;
    QCheckBox* chkAskOtherPorts;
    QLabel* lblFindResult;
    // The start and the cancel (or close) button at the bottom right.
    QPushButton* btnOk;
    QPushButton* btnCancel;
    // Shown instead of the port list when the system offers no serial port.
    QLabel* lblNoPort;

    bool IsTransferring() const { return m_transferring; }
    // Whether the port list follows the system's ports right now (not during a transfer).
    bool IsFollowingPorts() const;
    // Escape and the window's close button do nothing while a transfer runs.
    void reject() override;
    // Ends the dialog; its port list stops following the system's ports.
    void done(int result) override;

protected:
    // okCaption and cancelCaption: the two buttons; the start button is the default unless
    // cancelIsDefault (a command that must never run from a stray Return).
    TTransferDialog(const QString& objectName, const QString& caption, const QString& okCaption,
                    const QString& cancelCaption, bool cancelIsDefault, QWidget* parent);

    // The two buttons right-aligned, for the bottom of the dialog's layout.
    QHBoxLayout* ButtonRow();
    // The port rows at `row` of grid: lblComPort in `column`, then cmbComPort with btnFind over
    // `span` columns; chkAskOtherPorts below the list; lblFindResult and lblNoPort below that
    // across the label's column too. Returns the first row after them.
    int AddPortRows(QGridLayout* grid, int row, int column, int span);

    // Fills cmbComPort by the port list rule with the port stored in the configuration file
    // and starts following the system's ports. Without any port, lblNoPort says so and
    // startButton stays disabled.
    void FillPorts(QPushButton* startButton);
    // The chosen port's name (what is stored and opened).
    QString ChosenPort() const;
    // Remembers the chosen port in the configuration file, shared by the whole family.
    void StorePort() const;

    // Runs work on a worker thread and returns when it has ended; meanwhile events are handled
    // with the dialog's input controls disabled, the busy cursor shown and the port list not
    // followed. An exception thrown by work is thrown again here. Nothing but work may touch
    // the data it uses meanwhile.
    void RunTransfer(const std::function<void()>& work);
    // A progress report that may be called from the worker: sets bar's value in the GUI thread.
    static ProgressFn ProgressTo(QProgressBar* bar);
    // Shows the log of a failed transfer, with the plain words of summary before it.
    void ShowTransferError(const QStringList& summary, const QStringList& log);
    // The same, with what to try when the line to port failed (see transferhelp.h).
    void ShowTransferError(const QString& port, LinkFailure failure, const QStringList& log);

    void closeEvent(QCloseEvent* event) override;

    // The last step of each dialog's set-up: the dialog keeps its laid-out size (these small
    // forms have nothing to gain from resizing, and a fixed size has no maximise button).
    void FixSize();

private:
    void ShowPorts(const QList<TPortEntry>& ports, int index);
    void PortsChanged(const QList<TPortEntry>& ports);
    void PortFound(const QString& port);
    void FollowPorts(bool follow);

    bool m_transferring = false;
    QPushButton* m_startButton = nullptr;
    TPortWatcher* m_watcher;
    TPortFind* m_find;
    QString m_userPort; // the port the user chose in the list or by Find; empty while none
};
