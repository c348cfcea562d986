#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The message after program updates were downloaded: three lines and Close.
class TDlgUpdMessage : public QDialog {
    Q_OBJECT

public:
    explicit TDlgUpdMessage(QWidget* parent = nullptr);

    void SetLine1(const QString& text);
    void SetLine2(const QString& text);
    void SetLine3(const QString& text);

    QLabel* msgLine1;
    QLabel* msgLine2;
    QLabel* msgLine3;
    QPushButton* btnClose;

public slots:
    void btnCloseClick();

private:
    void FormCreate();
};
