#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Save as" form of a configuration set: target folder (chosen with a folder dialog, not
// typed), file name and comment; the date and time the set will carry are shown and cannot be
// changed. The caller sets Path, FileName, Comment and DateTime, runs exec() and on OK reads
// them back; FileName then follows the file name rule (".kelp" appended where missing).
class TfrmSaveSettings : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSaveSettings(QWidget* parent = nullptr);

    QLabel* lblPath;
    QLineEdit* edtPath;
    QPushButton* btnChangeDir;
    QLabel* lblFilename;
    QLineEdit* edtFilename;
    QLabel* lblComment;
    QLineEdit* edtComment;
    QLabel* lblAt;
    QLabel* lblFileDateTime;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QFileDialog* selDirDlg;

    QString Path() const { return m_path; }
    void SetPath(const QString& path) { m_path = path; }
    // The entered name after the file name rule; the completed name is kept.
    QString FileName();
    void SetFileName(const QString& fileName) { m_fileName = fileName; }
    QString Comment() const { return m_comment; }
    void SetComment(const QString& comment) { m_comment = comment; }
    QDateTime DateTime() const { return m_dateTime; }
    void SetDateTime(const QDateTime& dateTime) { m_dateTime = dateTime; }

public slots:
    void FormActivate();
    void btnSaveClick();
    void btnChangeDirClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    QLabel* AddLabel(const QString& objectName, const QString& text);

    QString m_path;
    QString m_fileName;
    QString m_comment;
    QDateTime m_dateTime;
};
