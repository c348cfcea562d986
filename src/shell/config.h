#pragma once

#include "shell/configkeys.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Access to the shared INI file KELPTools.cfg (and any file of the same syntax). Every call
// opens the file, does its one read or write and closes it again; nothing is cached, so a
// value written by one program of the family is seen by the next read anywhere.
//
// Sections and keys match without regard to case. Values are raw text: no escapes, no
// quoting, no lists, so Windows paths keep their backslashes. Values that are not valid UTF-8
// (files of older versions) are read as Windows-1252.

// Key's value, or defaultValue when the file, the key or its value is missing or empty.
QString ReadConfigString(const QString& fileName, const QString& section, const QString& key,
                         const QString& defaultValue);

// Key's value as a decimal integer; defaultValue when missing, empty or not a number.
int ReadConfigInteger(const QString& fileName, const QString& section, const QString& key,
                      int defaultValue);

// Sets one key and leaves every other byte of the file as it was (foreign sections, keys,
// comments, blank lines, line ends). The file is replaced atomically, so a crash never leaves
// a half-written file. Returns false, without any message, when the file cannot be read or
// written, or when a name or the value would break the line syntax (line breaks, NUL, '='
// in a key, ']' in a section); the file is then unchanged.
bool WriteConfigString(const QString& fileName, const QString& section, const QString& key,
                       const QString& value);
bool WriteConfigInteger(const QString& fileName, const QString& section, const QString& key,
                        int value);

// One key of a batch write.
struct ConfigValue {
    QString section;
    QString key;
    QString value;
};

// A batch of changes with one read and one atomic replace of the file, for files that a
// program rewrites as a whole part (the custom function layout). First every section named in
// eraseSections is erased: each section of that name (in any case) with its keys and the
// comments between them, and the blank lines just before its header; comments and blank lines
// after its last key stay, since they usually introduce the next section. Then each value is
// set in order as WriteConfigString sets it. Every other byte stays. False, with the file
// unchanged, when the file cannot be read or written or any name or value would break the line
// syntax. A batch that changes nothing does not touch (or create) the file.
bool WriteConfigValues(const QString& fileName, const QStringList& eraseSections,
                       const QList<ConfigValue>& values);
// What WriteConfigValues would write, without a file: the bytes of an INI file (as stored, in
// any encoding the reader takes) after the changes; nothing where it would refuse and leave the
// file as it was (bytes that are no readable text, a name or value that would break the line
// syntax, a result that would read as UTF-16).
std::optional<QByteArray> ChangeConfigData(const QByteArray& raw, const QStringList& eraseSections,
                                           const QList<ConfigValue>& values);
// Erases one section as WriteConfigValues does.
bool EraseConfigSection(const QString& fileName, const QString& section);

// The same through the key table of shell/configkeys.h, with the table's default.
QString ReadConfigString(const QString& fileName, const ConfigStringKey& key);
int ReadConfigInteger(const QString& fileName, const ConfigIntegerKey& key);
bool WriteConfigString(const QString& fileName, const ConfigStringKey& key, const QString& value);
bool WriteConfigInteger(const QString& fileName, const ConfigIntegerKey& key, int value);
