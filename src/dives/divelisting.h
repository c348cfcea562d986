#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <vector>

// A list of the stored dive files for people and for spreadsheets: one row per file with the
// dive number, date, start time, maximum depth and duration taken from the dive it holds.

struct TDiveListRow {
    QString file;    // relative to the folder listed ("00042_...dive" or "0123/00042_...dive")
    int number = 0;  // of the dive; from the file name's digits when the file did not load
    QDate date;      // of the dive record
    QTime start;     // start of the dive (record time minus its seconds field)
    int depth = 0;   // maximum depth in hundredths of a metre
    int minutes = 0; // duration
    QString problem; // why the file did not load; empty when it did
    bool loaded() const { return problem.isEmpty(); }
};

// Lists the dive files of a device folder, or of every device folder directly below a
// profiles folder (both when the folder holds dive files itself and has subfolders). Rows are
// sorted by device folder, then by dive number. A file that cannot be read, is shorter than
// its header announces or holds no valid dive record is listed with the reason in `problem`.
// Throws FileOpenError when the folder does not exist.
std::vector<TDiveListRow> ListDiveFiles(const QString& folder);

// The rows as an aligned table with a heading line.
QStringList DiveListTable(const std::vector<TDiveListRow>& rows);

// The rows as CSV records (RFC 4180: a header record, fields with a comma, a double quote or a
// line break quoted, quotes doubled), without line ends; join them with "\r\n". The depth has
// one decimal with a point, whatever the locale, so that spreadsheets read it as a number.
QStringList DiveListCsv(const std::vector<TDiveListRow>& rows);

// One CSV field, quoted when it has to be.
QString CsvField(const QString& text);
