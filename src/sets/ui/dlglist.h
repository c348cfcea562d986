#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The report window: one read-only memo in a fixed-pitch font without line wrapping, with
// both scroll bars as needed; the caller sets the caption and the lines. Ctrl+S (or the
// memo's context menu) saves the report as a UTF-8 text file, Ctrl+F finds text in it.
class TdlgList : public QDialog {
    Q_OBJECT

public:
    explicit TdlgList(QWidget* parent = nullptr);

    QPlainTextEdit* mmo;
    // The find bar, hidden until Ctrl+F.
    QWidget* pnlFind;
    QLineEdit* edtFind;
    QPushButton* btnFindNext;
    QLabel* lblFindResult;

    // The memo shows lines, one per line.
    void SetLines(const QStringList& lines);

    // Saves the memo's text as UTF-8 to fileName, replacing the file atomically; throws
    // FileCreateError naming the file when it cannot be written.
    void SaveReport(const QString& fileName) const;

public slots:
    // Asks for a file name and saves; a failure is shown in the error dialog.
    void SaveReportAs();
    void ShowFind();
    // Finds the next occurrence of the find text after the cursor, wrapping to the start;
    // false when the text does not occur.
    bool FindNext();

private:
    void FormCreate();
    void ShowMemoMenu(const QPoint& position);
};
