/*
 * Implements the image shared by the KELP 2N/2C models: the constructor sizes each map and clears
 * it, the header getters and setters read and write fixed positions of the header map, CopyFrom
 * replaces one image's bytes with another's, and the load methods fill banks from raw files. The
 * maps and the clock pointer are the only state, and every header change goes through m_header.
 * LoadDefaultSet reads every file before it touches a bank, so a failed read leaves the image as
 * it was.
 */
#include "devicemodel/kelp_2n_com.h"

#include "devicemodel/kelpconstants.h"
#include "devicemodel/kelperror.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// Header positions of the configuration set fields.
constexpr int FileVersionPos = 1;
// The positions leave three bytes for each date and each time, and the updated time ends at 17,
// just before the comment field at kelp::CommentPos 18.
constexpr int ReservedBytePos = 3;
constexpr int FirmwareVersionPos = 4;
constexpr int CreatedDatePos = 6;
constexpr int CreatedTimePos = 9;
constexpr int UpdatedDatePos = 12;
constexpr int UpdatedTimePos = 15;

// Code points up to 0x20 are the space and all C0 controls, including NUL, so both zero padding
// and space padding are treated as blank.
bool isBlankOrControl(QChar c) {
    return c.unicode() <= 0x20;
}

} // namespace

TKELP_2N_Com::TKELP_2N_Com(int bank0Size, int bank1Size, int bank2Size, int profileSize,
                           const Clock& clock)
    : m_clock(&clock)
    , m_header(kelp::HeaderSize, QStringLiteral("Header"))
    , m_fingerprint(kelp::FingerprintSize, QStringLiteral("Fingerprint"))
    , m_bank0(bank0Size, QStringLiteral("Bank0"))
    , m_bank1(bank1Size, QStringLiteral("Bank1"))
    , m_bank2(bank2Size, QStringLiteral("Bank2"))
    , m_profile(profileSize, QStringLiteral("Profile")) {
    // ClearAll reaches ResetHeader, which reads m_clock. m_clock is declared before the maps, so
    // it is already set when this runs.
    ClearAll();
}

void TKELP_2N_Com::ClearAll() {
    ResetHeader();
    m_fingerprint.Clear();
    m_bank0.Clear();
    m_bank1.Clear();
    m_bank2.Clear();
    m_profile.Clear();
}

void TKELP_2N_Com::ResetHeader() {
    // CopyFrom can give the header another size, so the size is set back to 67 before the bytes
    // are cleared.
    m_header.SetSize(kelp::HeaderSize);
    m_header.Clear();
    // Writing an empty text pads the 50-byte field with spaces, so a fresh header has a blank
    // comment rather than a zero-filled one.
    m_header.SetText(kelp::CommentPos, QString(), kelp::CommentLength);
    m_header.SetWord(FileVersionPos, kelp::CurrentSetFileVersion);
    SetCreated(m_clock->now());
    m_fileName.clear();
}

void TKELP_2N_Com::CopyFrom(const TKELP_2N_Com& other) {
    if (&other == this) {
        // Clearing first would wipe the source; only the file name rule applies.
        m_fileName.clear();
        return;
    }
    // The created stamp that ClearAll writes is overwritten when the other header's bytes are
    // copied in next.
    ClearAll();
    m_header.SetData(other.m_header.Data());
    m_bank0.SetData(other.m_bank0.Data());
    m_bank1.SetData(other.m_bank1.Data());
    m_bank2.SetData(other.m_bank2.Data());
    m_profile.SetData(other.m_profile.Data());
    // The fingerprint block has a fixed size; copy what both have.
    QByteArray fingerprint = m_fingerprint.Data();
    const QByteArray& source = other.m_fingerprint.Data();
    // A 10-byte source fills bytes 0-9, and bytes 10-17 keep the zeros from ClearAll. A source
    // longer than 18 bytes is cut to 18.
    std::copy_n(source.cbegin(), std::min(source.size(), fingerprint.size()), fingerprint.begin());
    m_fingerprint.SetData(fingerprint);
}

bool TKELP_2N_Com::BanksEqual(const TKELP_2N_Com& other) const {
    return m_bank0.SameAs(other.m_bank0) && m_bank1.SameAs(other.m_bank1) &&
           m_bank2.SameAs(other.m_bank2);
}

TKELP2NMap& TKELP_2N_Com::Bank(int index) {
    // Both overloads share one switch. Casting away const is harmless here because each bank is a
    // non-const member of this object.
    return const_cast<TKELP2NMap&>(std::as_const(*this).Bank(index));
}

const TKELP2NMap& TKELP_2N_Com::Bank(int index) const {
    switch (index) {
    case 0:
        return m_bank0;
    case 1:
        return m_bank1;
    case 2:
        return m_bank2;
    default:
        throw RangeError(QStringLiteral("bank %1 does not exist (banks are 0 to 2)").arg(index));
    }
}

int TKELP_2N_Com::GetFileVersion() const {
    return m_header.GetWord(FileVersionPos);
}

void TKELP_2N_Com::SetFileVersion(int version) {
    m_header.SetWord(FileVersionPos, version);
}

void TKELP_2N_Com::SetReservedByte(int value) {
    m_header.SetByte(ReservedBytePos, value);
}

int TKELP_2N_Com::GetHeaderFirmwareVersion() const {
    return m_header.GetWord(FirmwareVersionPos);
}

void TKELP_2N_Com::SetHeaderFirmwareVersion(int version) {
    m_header.SetWord(FirmwareVersionPos, version);
}

QDate TKELP_2N_Com::GetCreatedDate() const {
    return m_header.GetDate(CreatedDatePos);
}

void TKELP_2N_Com::SetCreatedDate(const QDate& date) {
    m_header.SetDate(CreatedDatePos, date);
}

QTime TKELP_2N_Com::GetCreatedTime() const {
    return m_header.GetTime(CreatedTimePos);
}

void TKELP_2N_Com::SetCreatedTime(const QTime& time) {
    m_header.SetTime(CreatedTimePos, time);
}

void TKELP_2N_Com::SetCreated(const QDateTime& dateTime) {
    m_header.SetDateTime(CreatedDatePos, dateTime);
}

QDate TKELP_2N_Com::GetUpdatedDate() const {
    return m_header.GetDate(UpdatedDatePos);
}

void TKELP_2N_Com::SetUpdatedDate(const QDate& date) {
    m_header.SetDate(UpdatedDatePos, date);
}

QTime TKELP_2N_Com::GetUpdatedTime() const {
    return m_header.GetTime(UpdatedTimePos);
}

void TKELP_2N_Com::SetUpdatedTime(const QTime& time) {
    m_header.SetTime(UpdatedTimePos, time);
}

void TKELP_2N_Com::SetUpdated(const QDateTime& dateTime) {
    m_header.SetDateTime(UpdatedDatePos, dateTime);
}

QString TKELP_2N_Com::GetComment() const {
    QString text = m_header.GetText(kelp::CommentPos, kelp::CommentLength);
    // For example, "  Dive" followed by NUL bytes gives "Dive". A comment that is all blanks gives
    // an empty string.
    qsizetype first = 0;
    while (first < text.size() && isBlankOrControl(text.at(first)))
        ++first;
    qsizetype last = text.size();
    while (last > first && isBlankOrControl(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

void TKELP_2N_Com::SetComment(const QString& comment) {
    m_header.SetText(kelp::CommentPos, comment, kelp::CommentLength);
}

int TKELP_2N_Com::LoadBank0File(const QString& fileName) {
    return m_bank0.LoadFromFile(fileName);
}

int TKELP_2N_Com::LoadBank1File(const QString& fileName) {
    return m_bank1.LoadFromFile(fileName);
}

int TKELP_2N_Com::LoadBank2File(const QString& fileName) {
    return m_bank2.LoadFromFile(fileName);
}

int TKELP_2N_Com::LoadProfileFile(const QString& fileName) {
    return m_profile.LoadFromFile(fileName);
}

bool TKELP_2N_Com::LoadDefaultSet(const QString& folder) {
    const QDir dir(folder);
    const QString base = QString::fromLatin1(kelp::DefaultSetBaseName);
    // Files are read into temporaries first, so if LoadFromFile throws on a later file, no bank
    // has been changed yet.
    std::array<std::optional<TKELP2NMap>, kelp::BankCount> loaded;
    for (int i = 0; i < kelp::BankCount; ++i) {
        const QString path = dir.filePath(base + QStringLiteral(".bb%1").arg(i));
        // A missing file is skipped, and that bank keeps its current bytes.
        if (!QFileInfo::exists(path))
            continue;
        loaded[i].emplace();
        loaded[i]->LoadFromFile(path);
    }
    for (int i = 0; i < kelp::BankCount; ++i) {
        // Bank(i) cannot throw here, because i stays below kelp::BankCount, which is 3.
        if (loaded[i])
            Bank(i).SetData(loaded[i]->Data());
    }
    // The result depends on bank 0 alone. If only kelp2def.bb1 exists, bank 1 is replaced and the
    // method returns false.
    return loaded[0].has_value();
}
