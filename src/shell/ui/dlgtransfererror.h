#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// Shows the log of a failed device transfer. The dialog keeps its size; a long log scrolls
// inside the text box. Acknowledged with OK (exec() returns mrCancel, as does Escape).
class TdlgTransferError : public QDialog {
    Q_OBJECT

public:
    explicit TdlgTransferError(QWidget* parent = nullptr);

    // mmo shows a copy of lines, one per line.
    void SetLog(const QStringList& lines);

    QPlainTextEdit* mmo;
    QPushButton* btnOk;

private slots:
    void btnOkClick();

private:
    void FormCreate();
};
