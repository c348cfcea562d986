#pragma once

#include "updater/httpget.h"

#include <QString>
#include <QStringList>

class QDomDocument;

// The update description kelptools.xml. Below the document element (its own name is not
// checked) each program has an element named after it with a child "en" holding "version"
// (major * 1000000 + minor * 1000 + revision) and "file" (the download's name), and
// "customfunctions" has one child per language code whose children's texts name the definition
// files of that language. A "file" element or a definition file's element may carry an
// attribute "sha256" with the download's SHA-256 digest as 64 hexadecimal digits.

// Fetches url with HttpGetToStream and parses the body into document. False when fetching or
// parsing fails; failure (when given) says why.
bool FetchXMLDocument(const QString& url, const THttpSettings& settings, QDomDocument& document,
                      QString* failure = nullptr);

// version := the number under name/en/version; 0 (and true) when the element name is missing.
// False when "en" or "version" is missing or its text is not an unsigned decimal number.
bool ReadOfferedVersion(const QDomDocument& document, const QString& name, quint32& version);

// fileName := the text of name/en/file; empty (and true) when the element name is missing.
// False when "en" or "file" is missing.
bool ReadOfferedFileName(const QDomDocument& document, const QString& name, QString& fileName);

// Appends the names of the children of "customfunctions"; false when it is missing.
bool ReadOfferedCFLanguages(const QDomDocument& document, QStringList& languages);

// Appends the text (first child node's value) of each child of customfunctions/language;
// false when that element is missing.
bool ReadOfferedCFFiles(const QDomDocument& document, const QString& language, QStringList& files);

// The "sha256" attribute of name/en/file, and of the definition file element whose text is
// fileName (the first one in any language); empty when there is none.
QString ReadOfferedProgramSha256(const QDomDocument& document, const QString& name);
QString ReadOfferedCFSha256(const QDomDocument& document, const QString& fileName);
