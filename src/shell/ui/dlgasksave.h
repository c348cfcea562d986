#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Save changes?" with Yes, No and an optional Cancel; exec() returns mrYes, mrNo or mrCancel.
// Escape means Cancel and does nothing while Cancel is hidden, so a caller that offers only
// Yes and No always gets one of those.
class TDlgAskSave : public QDialog {
    Q_OBJECT

public:
    explicit TDlgAskSave(QWidget* parent = nullptr);

    // lblQuestion := text; lblQuestion2 keeps "Save changes?".
    void SetQuestion(const QString& text);

    // With flag true Yes, No and Cancel stand side by side at the right; with flag false
    // Cancel is hidden and Yes and No move into the places of No and Cancel.
    void SetShowCancel(bool flag);
    bool ShowCancel() const { return m_ShowCancel; }

    QLabel* lblQuestion;
    QLabel* lblQuestion2;
    QPushButton* btnYes;
    QPushButton* btnNo;
    QPushButton* btnCancel;

public slots:
    void reject() override;

private:
    void FormCreate();
    QPushButton* AddButton(const QString& objectName, const QString& text, int result);

    bool m_ShowCancel = true;
    int m_formHeight = 0;
    int m_questionHeight = 0;
};
