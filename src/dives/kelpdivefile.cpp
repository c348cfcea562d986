#include "dives/kelpdivefile.h"

#include "devicemodel/loadfile.h"
#include "devicemodel/savefile.h"

#include "shell/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Metres from hundredths, halves going to the even neighbour (2.5 m is 2 m, 3.5 m is 4 m).
int RoundedMetres(int centimetres) {
    const int metres = centimetres / 100;
    const int rest = centimetres % 100;
    if (rest > 50 || (rest == 50 && metres % 2 == 1))
        return metres + 1;
    return metres;
}

QString LastDigits(int value, int count) {
    return (QString(count, QLatin1Char('0')) + QString::number(value)).right(count);
}

QString TwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Up to length bytes of the file from offset, completed with zeros to length; offset moves on.
QByteArray ReadSection(const QByteArray& file, qsizetype& offset, quint32 length,
                       const QString& fileName) {
    const qsizetype available = file.size() - offset;
    if (length > available && length > quint32(TKELPDiveFile::MaxPaddedSectionSize)) {
        throw FormatError(QCoreApplication::translate(
                              "KelpTexts", "Dive file \"%1\" names a section of %2 bytes but holds "
                                           "only %3 more bytes")
                              .arg(fileName)
                              .arg(length)
                              .arg(available));
    }
    const qsizetype taken = std::min<qsizetype>(length, available);
    QByteArray bytes = file.mid(offset, taken);
    offset += taken;
    bytes.resize(static_cast<qsizetype>(length), '\0');
    return bytes;
}

// Moves an existing entry (also a dangling link or a folder) to a free name; never replaces.
bool MoveAside(const QString& name, const QString& aside) {
    return !aside.isEmpty() && !EntryExists(aside) && RenameEntry(name, aside);
}

} // namespace

TKELPDiveFile::TKELPDiveFile(std::unique_ptr<TKELPDive> dive)
    : m_header(HeaderSize)
    , m_dive(dive ? std::move(dive) : std::make_unique<TKELPDive>())
    , m_compareHeader(HeaderSize)
    , m_compareExtracted(1)
    , m_compareCurrent(1) {
    m_header.SetWord(FormatPos, FormatNumber);
}

QString TKELPDiveFile::NameSuffix() const {
    const QDate date = Extracted().DiveDate();
    return QStringLiteral("_%1-%2-%3_%4m_%5min")
        .arg(TwoDigits(date.day()), TwoDigits(date.month()), LastDigits(date.year(), 4),
             LastDigits(RoundedMetres(Extracted().Depth()), 3),
             LastDigits(Extracted().Minutes(), 3));
}

QString TKELPDiveFile::FileName() const {
    return LastDigits(Extracted().Number(), 5) + NameSuffix();
}

QString TKELPDiveFile::FreeAsideName(const QString& base) {
    for (int k = 1; k <= 9999; ++k) {
        const QString name = base + QLatin1Char('.') + LastDigits(k, 4);
        if (!EntryExists(name))
            return name;
    }
    return {};
}

bool TKELPDiveFile::HoldsThisDive(const QString& name) {
    try {
        LoadCompare(name);
    } catch (const KelpError&) {
        // Not readable as a dive file (a folder, a pipe, a broken link, a corrupt header):
        // certainly not this dive, and it must not be overwritten either.
        return false;
    }
    return Extracted().SameAs(m_compareCurrent, 0);
}

int TKELPDiveFile::SaveToFolder(const QString& folder) {
    const QString base = IncludeTrailingPathDelimiter(folder) + FileName();
    const QString name = base + TKELPDiveFile::Extension();
    if (EntryExists(name)) {
        if (HoldsThisDive(name))
            return 0;
        // The existing file is another dive (or another form of it); keep it under a free
        // name. Overwriting it when that fails would lose it.
        const QString aside = FreeAsideName(base);
        if (!MoveAside(name, aside)) {
            throw MoveAsideError(
                QCoreApplication::translate(
                    "KelpTexts", "Cannot move the existing dive file \"%1\" aside to \"%2\"")
                    .arg(name, aside.isEmpty() ? base + QStringLiteral(".0001-9999") : aside));
        }
    }
    m_header.SetLongWord(ExtractedSizePos, static_cast<quint32>(Extracted().Size()));
    m_header.SetLongWord(CurrentSizePos, static_cast<quint32>(Current().Size()));
    const QByteArray bytes = FileData();
    SaveFileOrThrow(name, bytes);
    return static_cast<int>(bytes.size());
}

QByteArray TKELPDiveFile::FileData() const {
    TBinMap header = m_header;
    header.SetLongWord(ExtractedSizePos, static_cast<quint32>(Extracted().Size()));
    header.SetLongWord(CurrentSizePos, static_cast<quint32>(Current().Size()));
    return header.Data() + Extracted().Data() + Current().Data();
}

TKELPDiveFile::Sections TKELPDiveFile::ReadSections(const QString& fileName) {
    return SectionsOf(LoadFileChecked(fileName, MaxFileSize,
                                      QCoreApplication::translate("KelpTexts", "dive file")),
                      fileName);
}

TKELPDiveFile::Sections TKELPDiveFile::SectionsOf(const QByteArray& file, const QString& fileName) {
    qsizetype offset = 0;
    Sections sections{TBinMap(HeaderSize), {}, {}};
    sections.header.SetData(ReadSection(file, offset, HeaderSize, fileName));
    sections.extracted =
        ReadSection(file, offset, sections.header.GetLongWord(ExtractedSizePos), fileName);
    sections.current =
        ReadSection(file, offset, sections.header.GetLongWord(CurrentSizePos), fileName);
    return sections;
}

void TKELPDiveFile::LoadFromFile(const QString& fileName) {
    LoadFromData(LoadFileChecked(fileName, MaxFileSize, QStringLiteral("dive file")), fileName);
}

void TKELPDiveFile::LoadFromData(const QByteArray& file, const QString& fileName) {
    Sections sections = SectionsOf(file, fileName);
    m_header = std::move(sections.header);
    // Both sections are the one dive map, so the second one read is what it keeps.
    m_dive->SetData(sections.current);
}

void TKELPDiveFile::LoadCompare(const QString& fileName) {
    Sections sections = ReadSections(fileName);
    m_compareHeader = std::move(sections.header);
    m_compareExtracted.SetData(sections.extracted);
    m_compareCurrent.SetData(sections.current);
}
