#include "updater/updatedescription.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>

namespace {

const QString ProgramLanguage = QStringLiteral("en");
const QString VersionElement = QStringLiteral("version");
const QString FileElement = QStringLiteral("file");
const QString CFElement = QStringLiteral("customfunctions");
const QString Sha256Attribute = QStringLiteral("sha256");

QDomElement Child(const QDomElement& parent, const QString& name) {
    return parent.firstChildElement(name);
}

// The first child node's value, as a definition file's element holds its name.
QString FirstChildValue(const QDomElement& element) {
    return element.firstChild().nodeValue();
}

} // namespace

bool FetchXMLDocument(const QString& url, const THttpSettings& settings, QDomDocument& document,
                      QString* failure) {
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    if (!HttpGetToStream(url, settings, buffer, failure))
        return false;
    QString message;
    int line = 0;
    int column = 0;
    if (document.setContent(body, &message, &line, &column))
        return true;
    if (failure)
        *failure = QStringLiteral("not an XML document (line %1, column %2: %3)")
                       .arg(line)
                       .arg(column)
                       .arg(message);
    return false;
}

bool ReadOfferedVersion(const QDomDocument& document, const QString& name, quint32& version) {
    version = 0;
    const QDomElement program = Child(document.documentElement(), name);
    if (program.isNull())
        return true;
    const QDomElement element = Child(Child(program, ProgramLanguage), VersionElement);
    if (element.isNull())
        return false;
    bool ok = false;
    const QString text = element.text().trimmed();
    const uint number = text.toUInt(&ok, 10);
    // toUInt accepts a leading plus sign; a version is digits only.
    if (!ok || text.startsWith(QLatin1Char('+')))
        return false;
    version = number;
    return true;
}

bool ReadOfferedFileName(const QDomDocument& document, const QString& name, QString& fileName) {
    fileName.clear();
    const QDomElement program = Child(document.documentElement(), name);
    if (program.isNull())
        return true;
    const QDomElement element = Child(Child(program, ProgramLanguage), FileElement);
    if (element.isNull())
        return false;
    fileName = element.text();
    return true;
}

bool ReadOfferedCFLanguages(const QDomDocument& document, QStringList& languages) {
    const QDomElement cf = Child(document.documentElement(), CFElement);
    if (cf.isNull())
        return false;
    for (QDomElement e = cf.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        languages.append(e.tagName());
    return true;
}

bool ReadOfferedCFFiles(const QDomDocument& document, const QString& language, QStringList& files) {
    const QDomElement list = Child(Child(document.documentElement(), CFElement), language);
    if (list.isNull())
        return false;
    for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        files.append(FirstChildValue(e));
    return true;
}

QString ReadOfferedProgramSha256(const QDomDocument& document, const QString& name) {
    const QDomElement file =
        Child(Child(Child(document.documentElement(), name), ProgramLanguage), FileElement);
    return file.attribute(Sha256Attribute);
}

QString ReadOfferedCFSha256(const QDomDocument& document, const QString& fileName) {
    const QDomElement cf = Child(document.documentElement(), CFElement);
    for (QDomElement l = cf.firstChildElement(); !l.isNull(); l = l.nextSiblingElement()) {
        for (QDomElement e = l.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (FirstChildValue(e) == fileName)
                return e.attribute(Sha256Attribute);
        }
    }
    return {};
}
