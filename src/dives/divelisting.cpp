/*
 * Builds the listing of stored dive files. ListDiveFiles checks that the folder exists, then
 * AddFolder turns every *.dive file of the folder itself, and then of each direct subfolder in
 * name order, into a row through LoadRow. LoadRow takes the number from the file name first, loads
 * the file, and fills the dive fields only when CheckComplete finds the file as long as its header
 * announces. A caught KelpError becomes the row's problem instead. DiveListTable and DiveListCsv
 * format the same rows and share the depth, date and time helpers.
 */
#include "dives/divelisting.h"

#include "devicemodel/kelperror.h"
#include "dives/kelpdivefile.h"
#include "shell/cffiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Listed with QDir::Files, so a folder of such a name gets no row.
const QStringList kDiveFiles{QStringLiteral("*.dive")};

// A file cut short still loads (the missing bytes read as 0), but its dive would be shown
// with made-up values: such a file is listed as not loaded.
QString CheckComplete(const TKELPDiveFile& file, qint64 fileSize) {
    // Below the header size the two section lengths would be read from padding zeros.
    if (fileSize < TKELPDiveFile::HeaderSize) {
        return QStringLiteral("the file holds %1 bytes, less than the %2-byte header of a dive "
                              "file")
            .arg(fileSize)
            .arg(TKELPDiveFile::HeaderSize);
    }
    // Summed in qint64 so that two 32-bit lengths cannot overflow; a 256-byte header with sections
    // of 300 and 300 bytes announces 856, so a 600-byte file is reported.
    const qint64 announced = qint64(TKELPDiveFile::HeaderSize) +
                             file.Header().GetLongWord(TKELPDiveFile::ExtractedSizePos) +
                             file.Header().GetLongWord(TKELPDiveFile::CurrentSizePos);
    if (fileSize < announced) {
        return QStringLiteral("the file ends after %1 of the %2 bytes its header announces")
            .arg(fileSize)
            .arg(announced);
    }
    return {};
}

TDiveListRow LoadRow(const QString& path, const QString& relative) {
    TDiveListRow row;
    row.file = relative;
    // Set before loading so that a file that fails still has a number to sort and show.
    row.number = NumberFromDigits(QFileInfo(path).fileName());
    try {
        TKELPDiveFile file;
        file.LoadFromFile(path);
        row.problem = CheckComplete(file, QFileInfo(path).size());
        // An incomplete file keeps only the number from its name; the dive fields stay at their
        // defaults.
        if (!row.loaded())
            return row;
        const TKELPDive& dive = file.Extracted();
        // The record's number replaces the name's digits. When a later field throws a KelpError,
        // problem is set, so the row counts as not loaded even though earlier fields were filled.
        row.number = dive.Number();
        row.date = dive.DiveDate();
        row.start = dive.StartTime();
        row.depth = dive.Depth();
        row.minutes = dive.Minutes();
    } catch (const KelpError& error) {
        row.problem = error.message();
    }
    return row;
}

void AddFolder(std::vector<TDiveListRow>& rows, const QDir& dir, const QString& prefix) {
    const QStringList names = dir.entryList(kDiveFiles, QDir::Files | QDir::Hidden, QDir::Name);
    std::vector<TDiveListRow> found;
    found.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names)
        found.push_back(LoadRow(dir.filePath(name), prefix + name));
    // stable_sort keeps name order among equal numbers; appending after the rows already there
    // keeps each folder's rows together.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.number < b.number; });
    std::move(found.begin(), found.end(), std::back_inserter(rows));
}

// Depth in metres with one decimal, rounded half up, from hundredths of a metre.
QString Metres(int hundredths) {
    // Adding 5 before dividing rounds half up: 1234 gives 123 tenths, "12.3"; 1235 gives 124,
    // "12.4".
    const int tenths = (hundredths + 5) / 10;
    // The point is literal, not taken from the locale.
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString DateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString TimeText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

std::vector<TDiveListRow> ListDiveFiles(const QString& folder) {
    const QDir dir(folder);
    // Checked first because listing a missing folder would give no entries and look like an empty
    // folder.
    if (!QFileInfo(folder).isDir())
        throw FileOpenError(QStringLiteral("The folder \"%1\" does not exist").arg(folder));
    std::vector<TDiveListRow> rows;
    // Files of the folder itself get no prefix; those of a subfolder get "sub/", so row.file stays
    // relative to the folder listed.
    AddFolder(rows, dir, QString());
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        AddFolder(rows, QDir(dir.filePath(sub)), sub + QLatin1Char('/'));
    return rows;
}

QStringList DiveListTable(const std::vector<TDiveListRow>& rows) {
    // A positive width right-aligns and a negative one left-aligns; the rows below use the same
    // widths so columns line up.
    QStringList lines{QStringLiteral("%1  %2  %3  %4  %5  File")
                          .arg(QStringLiteral("Dive"), 5)
                          .arg(QStringLiteral("Date"), -10)
                          .arg(QStringLiteral("Start"), -8)
                          .arg(QStringLiteral("Depth m"), 7)
                          .arg(QStringLiteral("Minutes"), 7)};
    for (const TDiveListRow& row : rows) {
        if (!row.loaded()) {
            lines.append(QStringLiteral("%1  %2  %3  (not loaded: %4)")
                             .arg(row.number, 5)
                             .arg(QStringLiteral("-"), -38)
                             .arg(row.file, row.problem));
            continue;
        }
        lines.append(QStringLiteral("%1  %2  %3  %4  %5  %6")
                         .arg(row.number, 5)
                         .arg(DateText(row.date), -10)
                         .arg(TimeText(row.start), -8)
                         .arg(Metres(row.depth), 7)
                         .arg(row.minutes, 7)
                         .arg(row.file));
    }
    return lines;
}

QString CsvField(const QString& text) {
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    // Quotes are doubled before wrapping: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList DiveListCsv(const std::vector<TDiveListRow>& rows) {
    QStringList records{QStringLiteral("number,date,start,max_depth_m,duration_min,file,error")};
    for (const TDiveListRow& row : rows) {
        QStringList fields{QString::number(row.number)};
        if (row.loaded())
            fields << DateText(row.date) << TimeText(row.start) << Metres(row.depth)
                   << QString::number(row.minutes);
        else
            fields << QString() << QString() << QString() << QString();
        fields << row.file << row.problem;
        // Every field goes through CsvField, so a file name or problem with a comma stays one
        // field.
        for (QString& field : fields)
            field = CsvField(field);
        records.append(fields.join(QLatin1Char(',')));
    }
    return records;
}
