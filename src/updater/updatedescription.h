#pragma once

#include "updater/httpget.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The update description kelptools.xml. Below the document element (its own name is not
// checked) each program has an element named after it with a child "en" holding "version"
// (major * 1000000 + minor * 1000 + revision) and "file" (the download's name), and
// "customfunctions" has one child per language code whose children's texts name the definition
// files of that language. A "file" element or a definition file's element may carry an
// attribute "sha256" with the download's SHA-256 digest as 64 hexadecimal digits.
//
// Where a name stands more than once, its first element counts: the first element of a program,
// of "en", "version" and "file" in it, of "customfunctions" and of each language; a file named
// twice in a language is offered once.

// The description comes from the network, so the reader streams through it under limits and
// gives up at the first one exceeded: neither memory nor time depend on what a server sends.
// A real description has some ten elements per language and a depth of four.
struct TDescriptionLimits {
    qint64 maxBytes = 1024 * 1024;
    int maxElements = 20000;
    int maxDepth = 32;
    int maxLanguages = 100;
    // Definition files over all languages, each counted once per language.
    int maxDefinitionFiles = 2000;
};

// What the description says about one program.
struct TProgramOffer {
    bool present = false; // the program's element is there
    bool hasVersion = false;
    bool hasFile = false;
    QString versionText; // the text of en/version, as it stands
    QString file;        // the text of en/file
    QString sha256;      // its attribute "sha256"
};

class TUpdateDescription {
public:
    // Reads bytes; on failure (not XML, a limit exceeded, entities declared) the description is
    // empty and failure (when given) says why in one line.
    bool Parse(const QByteArray& bytes, const TDescriptionLimits& limits,
               QString* failure = nullptr);

    // The bytes read by the last successful Parse: what a signature covers.
    const QByteArray& Bytes() const { return m_bytes; }
    // The offer for one of the family's programs; an empty offer for any other name.
    TProgramOffer Program(const QString& name) const;
    bool HasCustomFunctions() const { return m_hasCustomFunctions; }
    // The languages of "customfunctions", each once, in the order of their first element.
    const QStringList& Languages() const { return m_languages; }
    // The files of the first element of the language, each once; nothing for a language that
    // is not offered.
    QStringList Files(const QString& language) const { return m_files.value(language); }
    // The "sha256" attribute of the file's first element; empty when there is none.
    QString DefinitionSha256(const QString& file) const { return m_sha256.value(file); }

private:
    friend class TDescriptionReader;
    void Clear();

    QByteArray m_bytes;
    QHash<QString, TProgramOffer> m_programs;
    bool m_hasCustomFunctions = false;
    QStringList m_languages;
    QHash<QString, QStringList> m_files;
    QHash<QString, QString> m_sha256;
};

// Fetches url with HttpGetToStream (at most limits.maxBytes) and parses the body into
// description. The result's failure says why when fetching or parsing failed.
THttpResult FetchXMLDocument(const QString& url, const THttpSettings& settings,
                             const TDescriptionLimits& limits, TUpdateDescription& description);

// version := the number under name/en/version; 0 (and true) when the element name is missing.
// False when "en" or "version" is missing or its text is not an unsigned decimal number.
bool ReadOfferedVersion(const TUpdateDescription& description, const QString& name,
                        quint32& version);

// fileName := the text of name/en/file; empty (and true) when the element name is missing.
// False when "en" or "file" is missing.
bool ReadOfferedFileName(const TUpdateDescription& description, const QString& name,
                         QString& fileName);

// Appends the languages of "customfunctions"; false when it is missing.
bool ReadOfferedCFLanguages(const TUpdateDescription& description, QStringList& languages);

// Appends the files offered for language; false when that language is not offered.
bool ReadOfferedCFFiles(const TUpdateDescription& description, const QString& language,
                        QStringList& files);

// The "sha256" attribute of name/en/file and of the definition file's element; empty when
// there is none.
QString ReadOfferedProgramSha256(const TUpdateDescription& description, const QString& name);
QString ReadOfferedCFSha256(const TUpdateDescription& description, const QString& fileName);
