#include "shell/config.h"

#include "devicemodel/savefile.h"
#include "shell/inireader.h"
#include "shell/initext.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// The whole file as text; empty for a file that does not exist, nothing when an existing
// file cannot be read or is no readable text (a write must then not replace it).
std::optional<TIniText> loadFile(const QString& fileName) {
    QString problem;
    return ReadIniFile(fileName, problem);
}

// ---- Writing -------------------------------------------------------------------------------
// SimpleIni's own Save() rewrites every line in its canonical form and drops comments at the
// end of the file, which would disturb the other programs' parts of the shared file. A write
// therefore changes only the bytes of the one value, following the line grammar SimpleIni
// reads: whitespace-trimmed "[section]" and "key=value" lines, ';' and '#' comments, lines
// ending in LF, CR LF or CR.

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool sameName(QByteArrayView a, QByteArrayView b) {
    // SimpleIni folds ASCII letters only.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

struct Line {
    qsizetype begin;      // first byte of the line
    qsizetype contentEnd; // first byte of the line end (or end of data)
    qsizetype end;        // first byte of the next line
};

QList<Line> splitLines(const QByteArray& data) {
    QList<Line> lines;
    qsizetype begin = 0;
    // A UTF-8 byte-order mark belongs to no line; SimpleIni skips it too.
    if (data.startsWith("\xEF\xBB\xBF"))
        begin = 3;
    while (begin < data.size()) {
        qsizetype pos = begin;
        while (pos < data.size() && data[pos] != '\n' && data[pos] != '\r')
            ++pos;
        qsizetype next = pos;
        if (next < data.size())
            next +=
                (data[next] == '\r' && next + 1 < data.size() && data[next + 1] == '\n') ? 2 : 1;
        lines.append({begin, pos, next});
        begin = next;
    }
    return lines;
}

QByteArray lineEnding(const QByteArray& data) {
    const qsizetype pos = data.indexOf('\n');
    if (pos > 0 && data[pos - 1] == '\r')
        return "\r\n";
    if (pos < 0 && data.contains('\r'))
        return "\r";
    if (pos >= 0)
        return "\n";
#ifdef Q_OS_WIN
    return "\r\n";
#else
    return "\n";
#endif
}

struct Edit {
    qsizetype begin;
    qsizetype end;
    QByteArray text;
};

// The file with key set to value in section; every other byte stays.
QByteArray spliceValue(const QByteArray& data, QByteArrayView section, QByteArrayView key,
                       const QByteArray& value) {
    const QByteArray eol = lineEnding(data);
    QList<Edit> edits;
    bool inSection = false;
    qsizetype insertAt = -1; // after the last line of a matching section that holds a key

    for (const Line& line : splitLines(data)) {
        const QByteArrayView content(data.constData() + line.begin, line.contentEnd - line.begin);
        const QByteArrayView text = trimmed(content);
        if (text.isEmpty() || text.front() == ';' || text.front() == '#')
            continue;
        if (text.front() == '[') {
            const qsizetype close = text.indexOf(']');
            if (close < 0)
                continue;
            inSection = sameName(trimmed(text.sliced(1, close - 1)), section);
            if (inSection)
                insertAt = line.end;
            continue;
        }
        const qsizetype equals = content.indexOf('=');
        if (equals < 0 || !inSection)
            continue;
        insertAt = line.end;
        if (!sameName(trimmed(content.first(equals)), key))
            continue;
        qsizetype valueBegin = line.begin + equals + 1;
        while (valueBegin < line.contentEnd && isBlank(data[valueBegin]))
            ++valueBegin;
        // A key that appears twice is changed in both places, so whichever occurrence a
        // reader takes it sees the new value.
        edits.append({valueBegin, line.contentEnd, value});
    }

    QByteArray result = data;
    if (!edits.isEmpty()) {
        for (auto it = edits.crbegin(); it != edits.crend(); ++it)
            result.replace(it->begin, it->end - it->begin, it->text);
        return result;
    }
    const QByteArray keyLine = key.toByteArray() + '=' + value + eol;
    const bool needsBreak = !result.isEmpty() && !result.endsWith('\n') && !result.endsWith('\r');
    if (insertAt >= 0) {
        result.insert(insertAt,
                      (insertAt == result.size() && needsBreak ? eol : QByteArray()) + keyLine);
        return result;
    }
    if (needsBreak)
        result += eol;
    if (!result.isEmpty())
        result += eol;
    result += '[' + section.toByteArray() + ']' + eol + keyLine;
    return result;
}

// The file without the sections named section: each header line with the lines up to the
// section's last key line, and the blank lines just before the header (so repeated erase and
// append cycles do not pile up blank lines). Comments and blank lines after the last key stay:
// they usually introduce the next section.
QByteArray eraseSection(const QByteArray& data, QByteArrayView section) {
    const QList<Line> lines = splitLines(data);
    QList<Edit> edits;
    qsizetype eraseBegin = -1;
    qsizetype eraseEnd = -1;
    qsizetype blankRunBegin = -1; // first of the blank lines before the current line
    auto finish = [&] {
        if (eraseBegin >= 0)
            edits.append({eraseBegin, eraseEnd, QByteArray()});
        eraseBegin = -1;
    };
    for (const Line& line : lines) {
        const QByteArrayView content(data.constData() + line.begin, line.contentEnd - line.begin);
        const QByteArrayView text = trimmed(content);
        if (text.isEmpty()) {
            if (blankRunBegin < 0)
                blankRunBegin = line.begin;
            continue;
        }
        const qsizetype runBegin = blankRunBegin;
        blankRunBegin = -1;
        if (text.front() == ';' || text.front() == '#')
            continue;
        if (text.front() == '[') {
            const qsizetype close = text.indexOf(']');
            if (close < 0)
                continue;
            finish();
            if (sameName(trimmed(text.sliced(1, close - 1)), section)) {
                eraseBegin = runBegin >= 0 ? runBegin : line.begin;
                eraseEnd = line.end;
            }
            continue;
        }
        if (eraseBegin >= 0 && content.contains('='))
            eraseEnd = line.end;
    }
    finish();
    QByteArray result = data;
    for (auto it = edits.crbegin(); it != edits.crend(); ++it)
        result.remove(it->begin, it->end - it->begin);
    return result;
}

bool hasAny(QByteArrayView text, QByteArrayView forbidden) {
    for (char c : forbidden) {
        if (text.contains(c))
            return true;
    }
    return false;
}

// Names and values that the line syntax cannot carry; writing them would split the line or
// change the meaning of the rest of the file.
bool writable(const QByteArray& section, const QByteArray& key, const QByteArray& value) {
    static constexpr char lineBreaks[] = {'\n', '\r', '\0'};
    const QByteArrayView breaks(lineBreaks, sizeof lineBreaks);
    const QByteArrayView sectionName = trimmed(section);
    const QByteArrayView keyName = trimmed(key);
    if (sectionName.isEmpty() || keyName.isEmpty() || sectionName != QByteArrayView(section) ||
        keyName != QByteArrayView(key))
        return false;
    if (hasAny(section, breaks) || hasAny(key, breaks) || hasAny(value, breaks))
        return false;
    if (section.contains(']') || key.contains('='))
        return false;
    const char first = key.front();
    return first != ';' && first != '#' && first != '[';
}

bool writableSection(const QByteArray& section) {
    return writable(section, QByteArrayLiteral("key"), QByteArray());
}

// Written back in the encoding it was read in. A single-byte file whose new text would begin
// like a UTF-16 byte-order mark (a section erased before such a line) would be read as UTF-16
// afterwards, so it is not written: nothing then.
std::optional<QByteArray> encodeLike(const TIniText& original, const QByteArray& text) {
    if (original.encoding == TIniText::Encoding::Bytes &&
        (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF")))
        return std::nullopt;
    return EncodeIniText({text, original.encoding});
}

bool saveFile(const QString& fileName, const TIniText& original, const QByteArray& text) {
    const std::optional<QByteArray> bytes = encodeLike(original, text);
    return bytes && SaveFileAtomically(fileName, *bytes).isEmpty();
}

// The changes of a batch write as bytes; nothing when a name or value cannot be written.
struct TChanges {
    struct Value {
        QByteArray section, key, value;
    };
    QList<QByteArray> erase;
    QList<Value> values;
};

std::optional<TChanges> changesOf(const QStringList& eraseSections,
                                  const QList<ConfigValue>& values) {
    TChanges changes;
    for (const QString& section : eraseSections) {
        changes.erase.append(section.toUtf8());
        if (!writableSection(changes.erase.back()))
            return std::nullopt;
    }
    for (const ConfigValue& value : values) {
        changes.values.append({value.section.toUtf8(), value.key.toUtf8(), value.value.toUtf8()});
        const TChanges::Value& added = changes.values.back();
        if (!writable(added.section, added.key, added.value))
            return std::nullopt;
    }
    return changes;
}

QByteArray applied(QByteArray text, const TChanges& changes) {
    for (const QByteArray& section : changes.erase)
        text = eraseSection(text, section);
    for (const TChanges::Value& write : changes.values)
        text = spliceValue(text, write.section, write.key, write.value);
    return text;
}

} // namespace

// A single read parses the whole file, so each value is read through a fresh document.
QString ReadConfigString(const QString& fileName, const QString& section, const QString& key,
                         const QString& defaultValue) {
    return TIniReader(fileName).ReadString(section, key, defaultValue);
}

int ReadConfigInteger(const QString& fileName, const QString& section, const QString& key,
                      int defaultValue) {
    return TIniReader(fileName).ReadInteger(section, key, defaultValue);
}

bool WriteConfigString(const QString& fileName, const QString& section, const QString& key,
                       const QString& value) {
    const QByteArray sectionBytes = section.toUtf8();
    const QByteArray keyBytes = key.toUtf8();
    const QByteArray valueBytes = value.toUtf8();
    if (!writable(sectionBytes, keyBytes, valueBytes))
        return false;
    const std::optional<TIniText> data = loadFile(fileName);
    if (!data)
        return false;
    return saveFile(fileName, *data, spliceValue(data->bytes, sectionBytes, keyBytes, valueBytes));
}

bool WriteConfigValues(const QString& fileName, const QStringList& eraseSections,
                       const QList<ConfigValue>& values) {
    const std::optional<TChanges> changes = changesOf(eraseSections, values);
    if (!changes)
        return false;
    const std::optional<TIniText> data = loadFile(fileName);
    if (!data)
        return false;
    const QByteArray result = applied(data->bytes, *changes);
    // Nothing to do (e.g. erasing from a missing file) must not create or touch the file.
    if (result == data->bytes && (QFile::exists(fileName) || result.isEmpty()))
        return true;
    return saveFile(fileName, *data, result);
}

std::optional<QByteArray> ChangeConfigData(const QByteArray& raw, const QStringList& eraseSections,
                                           const QList<ConfigValue>& values) {
    const std::optional<TChanges> changes = changesOf(eraseSections, values);
    QString problem;
    const std::optional<TIniText> data = DecodeIniText(raw, problem);
    if (!changes || !data)
        return std::nullopt;
    return encodeLike(*data, applied(data->bytes, *changes));
}

bool EraseConfigSection(const QString& fileName, const QString& section) {
    return WriteConfigValues(fileName, {section}, {});
}

bool WriteConfigInteger(const QString& fileName, const QString& section, const QString& key,
                        int value) {
    return WriteConfigString(fileName, section, key, QString::number(value));
}

QString ReadConfigString(const QString& fileName, const ConfigStringKey& key) {
    return ReadConfigString(fileName, key.section, key.key, key.defaultValue);
}

int ReadConfigInteger(const QString& fileName, const ConfigIntegerKey& key) {
    return ReadConfigInteger(fileName, key.section, key.key, key.defaultValue);
}

bool WriteConfigString(const QString& fileName, const ConfigStringKey& key, const QString& value) {
    return WriteConfigString(fileName, key.section, key.key, value);
}

bool WriteConfigInteger(const QString& fileName, const ConfigIntegerKey& key, int value) {
    return WriteConfigString(fileName, key.section, key.key, QString::number(value));
}
