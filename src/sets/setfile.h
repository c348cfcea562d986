#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>

class TKELP_2N_Com;

// Configuration set files (*.kelp): a 67-byte header (the image's header map, byte for byte)
// followed by banks 0, 1 and 2, each as a 16-bit little-endian length and its bytes. Version
// 110 is written; version 100 files, which end after bank 1, are read as well.

// The largest set file: the header, three 16-bit length words and three banks of the largest
// length such a word can give. Anything larger is refused before it is read.
constexpr qint64 MaxSetFileSize = 67 + 3 * (2 + 65535);

// The checked parts of a set file, not yet applied to an image.
struct TSetFileContent {
    int version = 0;
    QByteArray header;               // the 67 header bytes as stored
    std::array<QByteArray, 3> banks; // banks[2] stays empty for version 100
    bool hasBank2 = false;           // false for version 100
    qsizetype fileSize = 0;          // bytes in the file
    qsizetype trailingBytes = 0;     // bytes after the last bank (ignored on load)
};

// Splits the bytes of a set file. Throws UnknownSetVersionError for a version other than 100
// or 110 and FormatError (naming fileName, the missing field, the size needed and the size
// found) when the data ends before a field that its lengths announce.
TSetFileContent ParseSetFile(const QByteArray& bytes, const QString& fileName);

// The bytes of a set file: FileOpenError when it cannot be read, is no regular file or is
// larger than MaxSetFileSize.
QByteArray ReadSetFileBytes(const QString& fileName);

// Reads and splits a set file; FileOpenError as ReadSetFileBytes, else as ParseSetFile.
TSetFileContent ReadSetFile(const QString& fileName);

// Fills the header and banks 0 to 2 from the file (the banks take the stored lengths; a
// version 100 file zeroes bank 2 and keeps its size) and records fileName as the set file
// name. Returns the file's length. Fingerprint and profile are never touched. Throws like
// ReadSetFile, and then the image is exactly as it was.
int LoadSetFile(TKELP_2N_Com& image, const QString& fileName);

// Stamps the header (reserved byte 0, version 110, the firmware version, created and updated
// = dateTime to the second, the comment in the device code page cut or padded to 50 bytes)
// and writes the whole set to fileName, replacing an existing file atomically; the image then
// carries fileName. On failure (FileCreateError; FormatError for a bank over 65535 bytes;
// ConversionError for an invalid dateTime) neither the image nor an existing file changes.
void SaveSetFileAs(TKELP_2N_Com& image, const QString& fileName, int firmwareVersion,
                   const QString& comment, const QDateTime& dateTime);

// Rewrites the image's set file: updated date and time = updateTime, version 110; created
// stamp, firmware version, reserved byte and comment stay. Fails as SaveSetFileAs, and with
// FileCreateError when the image has no set file name.
void SaveSetFile(TKELP_2N_Com& image, const QDateTime& updateTime);
