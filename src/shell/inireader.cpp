#include "shell/inireader.h"

#include "devicemodel/codepage.h"
#include "shell/initext.h"

#include <QCoreApplication>
#include <QFileInfo>

// Debian's SimpleIni keeps its template bodies behind SI_IMPLEMENTATION; without conversion
// the char interface hands us the raw bytes, which is what the file format wants.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

struct TIniReader::Document {
    // Case-insensitive names, no UTF-8 interpretation, no multi-keys (a repeated key keeps
    // its last value), no multi-line values.
    CSimpleIniA ini{false, false, false};
};

TIniReader::TIniReader()
    : m_document(std::make_unique<Document>()) {}

TIniReader::TIniReader(const QString& fileName)
    : TIniReader() {
    Load(fileName);
}

TIniReader::~TIniReader() = default;
TIniReader::TIniReader(TIniReader&&) noexcept = default;
TIniReader& TIniReader::operator=(TIniReader&&) noexcept = default;

bool TIniReader::Load(const QString& fileName) {
    m_document = std::make_unique<Document>();
    m_problem.clear();
    if (!QFileInfo::exists(fileName))
        return false;
    const std::optional<TIniText> text = ReadIniFile(fileName, m_problem);
    if (!text)
        return false;
    if (!Parse(text->bytes)) {
        m_problem =
            QCoreApplication::translate("KelpTexts", "File \"%1\": %2").arg(fileName, m_problem);
        return false;
    }
    return true;
}

bool TIniReader::LoadData(const QByteArray& data) {
    m_document = std::make_unique<Document>();
    m_problem.clear();
    const std::optional<TIniText> text = DecodeIniText(data, m_problem);
    return text && Parse(text->bytes);
}

namespace {

// SimpleIni takes a line "[name" without its closing bracket as the start of a section whose
// name runs on into the next line, so the keys after it land in a section no writer can name.
// The writer of shell/config.cpp leaves such a line alone and keeps its keys in the section
// before it; the reader is given the line as a comment, so that both see the same sections.
QByteArray withBrokenSectionLinesAsComments(const QByteArray& text) {
    QByteArray result = text;
    // A UTF-8 byte-order mark belongs to no line; both skip it.
    qsizetype begin = result.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (begin < result.size()) {
        qsizetype end = begin;
        while (end < result.size() && result[end] != '\n' && result[end] != '\r')
            ++end;
        qsizetype first = begin;
        while (first < end && (result[first] == ' ' || result[first] == '\t'))
            ++first;
        if (first < end && result[first] == '[' &&
            !QByteArrayView(result).sliced(first, end - first).contains(']'))
            result[first] = ';';
        begin = end + 1;
    }
    return result;
}

} // namespace

bool TIniReader::Parse(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return true;
    const QByteArray text = withBrokenSectionLinesAsComments(bytes);
    if (m_document->ini.LoadData(text.constData(), static_cast<size_t>(text.size())) < 0) {
        m_document = std::make_unique<Document>();
        m_problem = QCoreApplication::translate("KelpTexts", "it cannot be parsed as an INI file");
        return false;
    }
    return true;
}

std::optional<QByteArray> TIniReader::RawValue(const QString& section, const QString& key) const {
    const char* value =
        m_document->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData());
    if (!value || !*value)
        return std::nullopt;
    return QByteArray(value);
}

QString TIniReader::ReadString(const QString& section, const QString& key,
                               const QString& defaultValue) const {
    const std::optional<QByteArray> value = RawValue(section, key);
    // A value of nothing but a byte-order mark is as empty as no value.
    const QString text = value ? ToUTF8(*value) : QString();
    return text.isEmpty() ? defaultValue : text;
}

int TIniReader::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    return FindInteger(section, key).value_or(defaultValue);
}

std::optional<int> TIniReader::FindInteger(const QString& section, const QString& key) const {
    const std::optional<QByteArray> value = RawValue(section, key);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const int number = value->toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

bool TIniReader::HasSection(const QString& section) const {
    return m_document->ini.SectionExists(section.toUtf8().constData());
}

QStringList TIniReader::SectionNames() const {
    CSimpleIniA::TNamesDepend sections;
    m_document->ini.GetAllSections(sections);
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList names;
    for (const CSimpleIniA::Entry& entry : sections) {
        // Keys before the first section header belong to the nameless section.
        if (entry.pItem && *entry.pItem)
            names.append(ToUTF8(QByteArray(entry.pItem)));
    }
    return names;
}

QStringList TIniReader::KeyNames(const QString& section) const {
    CSimpleIniA::TNamesDepend keys;
    m_document->ini.GetAllKeys(section.toUtf8().constData(), keys);
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList names;
    for (const CSimpleIniA::Entry& entry : keys)
        names.append(ToUTF8(QByteArray(entry.pItem)));
    return names;
}
