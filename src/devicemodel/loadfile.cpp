/*
 * Reads a whole named file into memory, refusing anything but a regular file no larger than the
 * caller's limit. LoadFileChecked supplies the default kind and rejects an empty name, then hands
 * over to the platform's load. On Unix, load opens a descriptor and inspects that same descriptor
 * with fstat; elsewhere it asks QFileInfo before opening. Both paths finish in readAll, which
 * enforces the limit again on the bytes actually read. Every failure leaves through a
 * FileOpenError whose translated text names the kind, the file and the reason, built by
 * cannotOpen, tooLarge and notRegular.
 */
#include "devicemodel/loadfile.h"

#include "devicemodel/kelperror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Never returns, so each call ends its path; code after a call runs only on success.
[[noreturn]] void cannotOpen(const QString& kind, const QString& fileName, const QString& reason) {
    throw FileOpenError(QCoreApplication::translate("KelpTexts", "Cannot open %1 \"%2\": %3")
                            .arg(kind, fileName, reason));
}

// The text uses %1 twice, so the multi-argument arg puts the kind in both places and the name in
// %2; size and limit then fill %3 and %4.
[[noreturn]] void tooLarge(const QString& kind, const QString& fileName, qint64 size,
                           qint64 maxSize) {
    throw FileOpenError(QCoreApplication::translate(
                            "KelpTexts", "Cannot open %1 \"%2\": it is too large (%3 bytes; a %1 "
                                         "has at most %4 bytes)")
                            .arg(kind, fileName)
                            .arg(size)
                            .arg(maxSize));
}

QString notRegular(const QString& what) {
    return QCoreApplication::translate("KelpTexts", "it is %1, not a regular file").arg(what);
}

// Reads in pieces until the end or until more than maxSize bytes arrived, so a file that grows
// while it is read is still refused, and the buffer follows the file's real length.
QByteArray readAll(QFile& file, const QString& fileName, const QString& kind, qint64 maxSize) {
    // Each request asks for at most one byte beyond the limit. With maxSize 100 the first request
    // is 101 bytes: a 100-byte file ends with an empty read, while a 101-byte file stops the loop
    // and is reported as 101 bytes, whatever its full size.
    constexpr qint64 Piece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() <= maxSize) {
        const QByteArray piece = file.read(std::min(Piece, maxSize + 1 - bytes.size()));
        // Checked before the empty test, because a failed read also yields an empty piece and
        // would otherwise pass for end of file.
        if (file.error() != QFileDevice::NoError) {
            throw FileOpenError(
                QCoreApplication::translate("KelpTexts", "Cannot read %1 \"%2\": %3")
                    .arg(kind, fileName, file.errorString()));
        }
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > maxSize)
        tooLarge(kind, fileName, bytes.size(), maxSize);
    return bytes;
}

#ifdef Q_OS_UNIX
// Reached only for modes that failed S_ISREG, so the last branch covers sockets and whatever else
// remains.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return notRegular(QCoreApplication::translate("KelpTexts", "a folder"));
    if (S_ISFIFO(mode))
        return notRegular(QCoreApplication::translate("KelpTexts", "a named pipe"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return notRegular(QCoreApplication::translate("KelpTexts", "a device"));
    return notRegular(QCoreApplication::translate("KelpTexts", "a socket or other special file"));
}

// Opened without blocking (a FIFO would wait for a writer otherwise), then checked on the
// open descriptor, so the file cannot be swapped between the check and the read.
QByteArray load(const QString& fileName, qint64 maxSize, const QString& kind) {
    // O_CLOEXEC keeps the descriptor out of any child process started later.
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        cannotOpen(kind, fileName, qt_error_string(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // errno is saved before close, which may overwrite it.
        const int error = errno;
        ::close(fd);
        cannotOpen(kind, fileName, qt_error_string(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        cannotOpen(kind, fileName, kindOf(status.st_mode));
    }
    // The size from fstat refuses an oversized file before any read; readAll still applies the
    // limit to what arrives.
    if (status.st_size > maxSize) {
        ::close(fd);
        tooLarge(kind, fileName, status.st_size, maxSize);
    }
    QFile file;
    // With AutoCloseHandle the QFile owns fd once open succeeds and closes it when it leaves
    // scope; only on the failed open is fd closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        cannotOpen(kind, fileName, file.errorString());
    }
    return readAll(file, fileName, kind, maxSize);
}
#else
// Without a descriptor to inspect, QFileInfo judges the path. A missing file passes these checks
// and then fails in open with the system's reason.
QByteArray load(const QString& fileName, qint64 maxSize, const QString& kind) {
    const QFileInfo info(fileName);
    if (info.isDir())
        cannotOpen(kind, fileName,
                   notRegular(QCoreApplication::translate("KelpTexts", "a folder")));
    if (info.exists() && !info.isFile())
        cannotOpen(kind, fileName,
                   notRegular(QCoreApplication::translate("KelpTexts", "a device")));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        cannotOpen(kind, fileName, file.errorString());
    // file.size() gives the early refusal; readAll still limits what is actually read.
    if (file.size() > maxSize)
        tooLarge(kind, fileName, file.size(), maxSize);
    return readAll(file, fileName, kind, maxSize);
}
#endif

} // namespace

// The kind is filled in before any message is built, so every message has a noun.
QByteArray LoadFileChecked(const QString& fileName, qint64 maxSize, const QString& givenKind) {
    const QString kind =
        givenKind.isEmpty() ? QCoreApplication::translate("KelpTexts", "file") : givenKind;
    // An empty name gets its own reason here instead of whatever open would report.
    if (fileName.isEmpty())
        cannotOpen(kind, fileName, QCoreApplication::translate("KelpTexts", "no file name given"));
    return load(fileName, maxSize, kind);
}

bool EntryExists(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.exists() || info.isSymLink();
}
