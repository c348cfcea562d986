#include "sets/setfile.h"

#include "devicemodel/savefile.h"

#include "devicemodel/binmap.h"
#include "devicemodel/kelp_2n_com.h"
#include "devicemodel/kelpconstants.h"
#include "devicemodel/kelperror.h"
#include "devicemodel/loadfile.h"
#include "sets/unknownsetversionerror.h"

#include <QCoreApplication>

#include <limits>

namespace {

constexpr int LengthWordSize = 2;
constexpr int MaxBankLength = std::numeric_limits<quint16>::max();

QString BankName(int index) {
    return QCoreApplication::translate("KelpTexts", "bank %1").arg(index);
}

// Walks a set file front to back. Every field is checked against the bytes that are left
// before it is taken, so a file that ends early is refused with what was missing instead of
// being read past its end.
class SetFileReader {
public:
    SetFileReader(const QByteArray& bytes, const QString& fileName)
        : m_bytes(bytes)
        , m_fileName(fileName) {}

    QByteArray Take(qsizetype count, const QString& what) {
        Require(count, what);
        const QByteArray part = m_bytes.mid(m_offset, count);
        m_offset += count;
        return part;
    }

    int TakeWord(const QString& what) {
        const QByteArray word = Take(LengthWordSize, what);
        return static_cast<quint8>(word.at(0)) | (static_cast<quint8>(word.at(1)) << 8);
    }

    qsizetype Remaining() const { return m_bytes.size() - m_offset; }

private:
    void Require(qsizetype count, const QString& what) const {
        if (count <= Remaining())
            return;
        throw FormatError(QCoreApplication::translate(
                              "KelpTexts", "Set file \"%1\" is too short: %2 needs bytes %3 to %4 "
                                           "(a file of at least %5 bytes), but the file has only "
                                           "%6 bytes")
                              .arg(m_fileName, what)
                              .arg(m_offset)
                              .arg(m_offset + count - 1)
                              .arg(m_offset + count)
                              .arg(m_bytes.size()));
    }

    const QByteArray& m_bytes;
    QString m_fileName;
    qsizetype m_offset = 0;
};

QByteArray LengthWord(int length) {
    QByteArray word(LengthWordSize, '\0');
    word[0] = static_cast<char>(length & 0xFF);
    word[1] = static_cast<char>((length >> 8) & 0xFF);
    return word;
}

QByteArray SetFileBytes(const TKELP_2N_Com& image) {
    QByteArray bytes = image.Header().Data();
    for (int i = 0; i < kelp::BankCount; ++i) {
        const TBinMap& bank = image.Bank(i);
        if (bank.Size() > MaxBankLength) {
            throw FormatError(
                QCoreApplication::translate("KelpTexts",
                                            "Bank %1 has %2 bytes, but a set file stores at most "
                                            "%3 bytes per bank")
                    .arg(i)
                    .arg(bank.Size())
                    .arg(MaxBankLength));
        }
        bytes += LengthWord(bank.Size());
        bytes += bank.Data();
    }
    return bytes;
}

// Through a temporary file, so that a failed write leaves an existing set file as it was.
void WriteSetFile(const QString& fileName, const QByteArray& bytes) {
    SaveFileOrThrow(fileName, bytes);
}

// Stamps the header with `stamp`, then writes the set. A failure puts the header and the file
// name back, so the image never claims a file that was not written.
template <typename Stamp>
void StampAndWrite(TKELP_2N_Com& image, const QString& fileName, Stamp stamp) {
    const QByteArray oldHeader = image.Header().Data();
    const QString oldFileName = image.GetFileName();
    try {
        stamp();
        WriteSetFile(fileName, SetFileBytes(image));
        image.SetFileName(fileName);
    } catch (...) {
        image.Header().SetData(oldHeader);
        image.SetFileName(oldFileName);
        throw;
    }
}

} // namespace

TSetFileContent ParseSetFile(const QByteArray& bytes, const QString& fileName) {
    SetFileReader reader(bytes, fileName);
    TSetFileContent content;
    content.fileSize = bytes.size();
    // The version decides the layout, so a file of another version is refused as such however
    // short it is; the header is then taken from offset 0 with the version in it.
    content.version = SetFileReader(bytes, fileName)
                          .TakeWord(QCoreApplication::translate("KelpTexts", "the file version"));
    if (content.version != kelp::CurrentSetFileVersion &&
        content.version != kelp::OldSetFileVersion)
        throw UnknownSetVersionError(fileName, content.version);
    content.hasBank2 = content.version == kelp::CurrentSetFileVersion;

    content.header =
        reader.Take(kelp::HeaderSize, QCoreApplication::translate("KelpTexts", "the header"));
    const int bankCount = content.hasBank2 ? kelp::BankCount : kelp::BankCount - 1;
    for (int i = 0; i < bankCount; ++i) {
        const int length = reader.TakeWord(
            QCoreApplication::translate("KelpTexts", "the length of %1").arg(BankName(i)));
        content.banks[i] = reader.Take(
            length,
            QCoreApplication::translate("KelpTexts", "%1 (%2 bytes)").arg(BankName(i)).arg(length));
    }
    content.trailingBytes = reader.Remaining();
    return content;
}

QByteArray ReadSetFileBytes(const QString& fileName) {
    return LoadFileChecked(fileName, MaxSetFileSize,
                           QCoreApplication::translate("KelpTexts", "set file"));
}

TSetFileContent ReadSetFile(const QString& fileName) {
    return ParseSetFile(ReadSetFileBytes(fileName), fileName);
}

int LoadSetFile(TKELP_2N_Com& image, const QString& fileName) {
    // Everything is read and checked before the first map changes.
    const TSetFileContent content = ReadSetFile(fileName);
    image.Header().SetData(content.header);
    image.Bank0().SetData(content.banks[0]);
    image.Bank1().SetData(content.banks[1]);
    if (content.hasBank2)
        image.Bank2().SetData(content.banks[2]);
    else
        image.Bank2().Clear(); // version 100 sets predate bank 2; its size stays
    image.SetFileName(fileName);
    return static_cast<int>(content.fileSize);
}

void SaveSetFileAs(TKELP_2N_Com& image, const QString& fileName, int firmwareVersion,
                   const QString& comment, const QDateTime& dateTime) {
    StampAndWrite(image, fileName, [&] {
        image.SetReservedByte(0);
        image.SetFileVersion(kelp::CurrentSetFileVersion);
        image.SetHeaderFirmwareVersion(firmwareVersion);
        image.SetCreated(dateTime);
        image.SetUpdated(dateTime);
        image.SetComment(comment);
    });
}

void SaveSetFile(TKELP_2N_Com& image, const QDateTime& updateTime) {
    const QString fileName = image.GetFileName();
    if (fileName.isEmpty()) {
        throw FileCreateError(QCoreApplication::translate(
            "KelpTexts", "The set has no file name yet; it must be saved under a name first"));
    }
    StampAndWrite(image, fileName, [&] {
        image.SetUpdated(updateTime);
        image.SetFileVersion(kelp::CurrentSetFileVersion);
    });
}
