#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A read-only INI document parsed once. The configuration functions of shell/config.h open
// the file for every value, which the shared configuration file needs (two programs write it);
// a custom function definition file has some 1500 keys and is read as a whole, so it is
// parsed once and then queried here, with exactly the rules of ReadConfigString and
// ReadConfigInteger (those functions read through this class): names match without regard to
// letter case, a missing or empty value gives the default, and an integer read of a value that
// is not a decimal integer gives the default.
class TIniReader {
public:
    TIniReader();
    // Loads fileName at once (see Load).
    explicit TIniReader(const QString& fileName);
    ~TIniReader();
    TIniReader(const TIniReader&) = delete;
    TIniReader& operator=(const TIniReader&) = delete;
    TIniReader(TIniReader&&) noexcept;
    TIniReader& operator=(TIniReader&&) noexcept;

    // Replaces the document with the file's content. A missing, unreadable or unparsable file
    // gives an empty document, in which every read yields its default; false then. The file
    // is read as ReadIniFile reads it (regular files only, at most MaxIniFileSize bytes, UTF-16
    // with a byte-order mark decoded); when it exists but cannot be used, Problem() says why.
    bool Load(const QString& fileName);
    // Replaces the document with data (the bytes of an INI file, decoded as DecodeIniText
    // decodes them); false, with Problem() saying why, when they are no readable text.
    bool LoadData(const QByteArray& data);
    // Why the last load gave an empty document although there was a file; empty when the file
    // was read or did not exist.
    QString Problem() const { return m_problem; }

    // The value's raw bytes; nothing when the key is missing or its value is empty.
    std::optional<QByteArray> RawValue(const QString& section, const QString& key) const;
    // The value as text (ToUTF8 of its bytes), or defaultValue.
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // The value as a decimal integer, or defaultValue.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // The value as a decimal integer; nothing where ReadInteger would give its default.
    std::optional<int> FindInteger(const QString& section, const QString& key) const;

    bool HasSection(const QString& section) const;
    // Section names as written in the file (each name once, in file order).
    QStringList SectionNames() const;
    // Key names of a section as written in the file (each name once, in file order).
    QStringList KeyNames(const QString& section) const;

private:
    struct Document;
    bool Parse(const QByteArray& text);
    std::unique_ptr<Document> m_document;
    QString m_problem;
};
