#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shows the log of a failed device transfer, and before it, when given, a few lines in plain
// words: what to try, or what the device holds after a broken write. The dialog keeps its
// size; a long log scrolls inside the text box. Acknowledged with OK (exec() returns mrCancel,
// as does Escape).
class TdlgTransferError : public QDialog {
    Q_OBJECT

public:
    explicit TdlgTransferError(QWidget* parent = nullptr);

    // mmo shows a copy of lines, one per line.
    void SetLog(const QStringList& lines);
    // lblSummary shows lines above the log; nothing is shown for none.
    void SetSummary(const QStringList& lines);

    QLabel* lblSummary;
    QPlainTextEdit* mmo;
    QPushButton* btnOk;

private slots:
    void btnOkClick();

private:
    void FormCreate();
    void FitSize();
};
