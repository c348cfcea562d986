#pragma once

#include <QDialog>

class QLabel;
class TPictureBox;

// The about box: program name, version, author and the web and e-mail links over an
// underwater picture. A click anywhere but on a link closes it (result mrCancel); the links
// open the system's web browser and mail program.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // The title line; "KELP Config" unless a program sets its own name.
    void SetProgramName(const QString& name);

    TPictureBox* Image1;
    QLabel* lblTitle;
    QLabel* lblVersion; // the caller puts ProgramVersionText() here
    QLabel* lblAuthor;
    QLabel* lblWeb;
    QLabel* sttHomepage;
    QLabel* lblEMail;
    QLabel* sttEMail;

public slots:
    void FormClick();
    void sttHomepageClick();
    void sttEMailClick();
    void sttMouseEnter(QLabel* label);
    void sttMouseLeave(QLabel* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormCreate();
    QLabel* AddLabel(const QString& objectName, const QString& text);
    QLabel* AddLink(const QString& objectName, const QString& text);
};
