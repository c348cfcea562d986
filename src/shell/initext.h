#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of an INI file (the configuration file, definition and layout files) as the INI
// reader takes them. Files are single-byte or UTF-8 text; an editor may also have saved one
// as UTF-16 with a byte-order mark, which the reader cannot parse as it stands (it would read
// as empty and every value would silently fall back to its default), so such a file is
// decoded to UTF-8 here and encoded back when it is written.

// The largest INI file read or rewritten. The shipped definition files have some 40 KB and
// 1500 keys; a file a hundred times larger is still taken, and the limit keeps the parse of
// anything that passes it well under a second.
constexpr qint64 MaxIniFileSize = 4 * 1024 * 1024;

struct TIniText {
    enum class Encoding { Bytes, Utf16LE, Utf16BE };
    QByteArray bytes; // UTF-8 or single-byte text, as the reader parses it
    Encoding encoding = Encoding::Bytes;
};

// The text of raw file bytes. Nothing, with `problem` saying why, when the bytes are no
// readable text: NUL bytes outside a UTF-16 file (a binary file, UTF-16 without a byte-order
// mark) or UTF-16 that does not decode cleanly.
std::optional<TIniText> DecodeIniText(const QByteArray& raw, QString& problem);

// The file bytes of text (bytes in the same encoding the file had); for UTF-16 files the
// byte-order mark is written again.
QByteArray EncodeIniText(const TIniText& text);

// Reads an INI file with LoadFileChecked (regular files of at most MaxIniFileSize bytes) and
// decodes it. A missing file (also a link to a missing file) gives an empty text and no
// problem; otherwise nothing, with
// `problem` naming the file and what is wrong with it.
std::optional<TIniText> ReadIniFile(const QString& fileName, QString& problem);
