#pragma once

#include <QString>

#include <stdexcept>

// The core's one exception hierarchy. The UI catches KelpError at each command's boundary and
// shows what() in the error dialog, so every message names the file or value concerned.
class KelpError : public std::runtime_error {
public:
    explicit KelpError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// A file that cannot be opened for reading.
class FileOpenError : public KelpError {
public:
    using KelpError::KelpError;
};

// A file that cannot be created or written.
class FileCreateError : public KelpError {
public:
    using KelpError::KelpError;
};

// Content that does not have the expected layout: a short or corrupt file, an unknown version.
class FormatError : public KelpError {
public:
    using KelpError::KelpError;
};

// A position outside a byte map, e.g. a setting read from a bank file shorter than 256 bytes.
class RangeError : public KelpError {
public:
    using KelpError::KelpError;
};

// Stored bytes that do not form a valid date or time, and similar value conversions.
class ConversionError : public KelpError {
public:
    using KelpError::KelpError;
};
