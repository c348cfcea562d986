#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a tab; also the confirmation before a tab is deleted (the caller then
// shows the tab's name in a disabled field). The caption is "Add a new tabulator" until the
// caller sets another. exec() returns mrOk or mrCancel.
class TdlgCFCustTabNew : public QDialog {
    Q_OBJECT

public:
    explicit TdlgCFCustTabNew(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* edtTabName;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
};
