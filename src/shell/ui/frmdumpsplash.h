#pragma once

#include <QWidget>

class QLabel;
class TPictureBox;

// KELPDump's own, older splash screen: the dive computer, the title, a version line, author
// and year, and the web and e-mail addresses. Borderless and centred on the screen; unlike the
// family splash it keeps its pixel sizes (no DPI scaling).
class TfrmDumpSplash : public QWidget {
    Q_OBJECT

public:
    explicit TfrmDumpSplash(QWidget* parent = nullptr);

    TPictureBox* Image1;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblAuthor;
    QLabel* lblWeb;
    QLabel* lblEMail;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* AddLabel(const QString& objectName, const QString& text);
};
