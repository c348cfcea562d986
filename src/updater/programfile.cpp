#include "updater/programfile.h"

#include "updater/texts.h"
#include "updater/versionnumbers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

namespace {

// The parts of an ELF header that tell the machine a program runs on.
constexpr qsizetype ElfHeaderSize = 20;
constexpr qsizetype ElfIdentSize = 7; // magic, class, byte order, header version
constexpr qsizetype ElfTypeOffset = 16;
constexpr qsizetype ElfMachineOffset = 18;
constexpr char ElfMagic[] = "\x7f"
                            "ELF";
constexpr int ElfExecutable = 2;
constexpr int ElfSharedObject = 3; // what a position-independent program is

QByteArray ElfHeader(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(ElfHeaderSize) : QByteArray();
}

bool IsElfHeader(const QByteArray& header) {
    return header.size() == ElfHeaderSize && header.startsWith(ElfMagic);
}

// A 16-bit field in the header's own byte order (byte 5: 1 little, 2 big endian).
int ElfField16(const QByteArray& header, qsizetype offset) {
    const auto low = static_cast<quint8>(header[offset]);
    const auto high = static_cast<quint8>(header[offset + 1]);
    return header[5] == 2 ? (low << 8) | high : (high << 8) | low;
}

// The running program's own header: what a program for this computer looks like.
const QByteArray& OwnHeader() {
    static const QByteArray header = [] {
        const QByteArray own = ElfHeader(QStringLiteral("/proc/self/exe"));
        return IsElfHeader(own) ? own : ElfHeader(QCoreApplication::applicationFilePath());
    }();
    return header;
}

} // namespace

QString ProgramFileProblem(const QString& path, quint32 offered) {
    const QByteArray header = ElfHeader(path);
    const QByteArray& own = OwnHeader();
    if (!IsElfHeader(header))
        return rsupdnotaprogram();
    const int type = ElfField16(header, ElfTypeOffset);
    if (!IsElfHeader(own) || header.left(ElfIdentSize) != own.left(ElfIdentSize) ||
        ElfField16(header, ElfMachineOffset) != ElfField16(own, ElfMachineOffset) ||
        (type != ElfExecutable && type != ElfSharedObject))
        return rsupdwrongmachine();
    quint32 version = 0;
    if (!FileVersionNumber(path, version))
        return rsupdnomarker();
    if (version != offered)
        return rsupdwrongversion(VersionNumberText(version), VersionNumberText(offered));
    return {};
}

QString FileSha256Text(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}
