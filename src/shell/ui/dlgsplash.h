#pragma once

#include <QWidget>

class QLabel;
class TPictureBox;

// The start-up splash screen of the tool family: no border, centred on the screen, shown
// while the main window is created. It has no buttons and takes no input.
class TdlgSplash : public QWidget {
    Q_OBJECT

public:
    explicit TdlgSplash(QWidget* parent = nullptr);

    TPictureBox* Image2;
    QLabel* lblPrograms1;
    QLabel* lblPrograms2;
    QLabel* lblAuthor;
    QLabel* lblWeb;
    QLabel* lblHomepage;
    QLabel* lblEMail;
    QLabel* lblEMailAddress;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    QLabel* AddLabel(const QString& objectName, const QString& text);
};
