#include "updater/updatedescription.h"

#include "shell/constants.h"
#include "updater/downloadnames.h"
#include "updater/texts.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <vector>

namespace {

const QString ProgramLanguage = QStringLiteral("en");
const QString VersionElement = QStringLiteral("version");
const QString FileElement = QStringLiteral("file");
const QString CFElement = QStringLiteral("customfunctions");
const QString Sha256Attribute = QStringLiteral("sha256");

// What an open element of the description is to the reader.
enum class TPart {
    Ignored,   // read only to be counted
    Root,      // the document element
    Program,   // the first element of a program
    ProgramEn, // its first "en"
    Version,   // the first "version" in it: its whole text is the version
    File,      // the first "file" in it: its whole text is the download's name
    CF,        // the first "customfunctions"
    Language,  // the first element of a language in it
    CFFile,    // a child of such a language: its first child node names a definition file
};

struct TOpen {
    TPart part = TPart::Ignored;
    // The names among its children that count only once (a program, "en", "version", ...),
    // as far as they were met.
    QStringList seen;
};

} // namespace

// Reads the description token by token. Only the elements that count keep text, and every
// element, level and offer is counted against the limits, so a hostile description costs at
// most its (limited) size in memory and one pass in time.
class TDescriptionReader {
public:
    TDescriptionReader(const QByteArray& bytes, const TDescriptionLimits& limits,
                       TUpdateDescription& description)
        : m_xml(bytes)
        , m_limits(limits)
        , m_description(description) {
        // Names are taken as they stand, prefixes included.
        m_xml.setNamespaceProcessing(false);
    }

    // Empty when the whole document was read; otherwise why not.
    QString Read() {
        while (!m_xml.atEnd()) {
            QString problem;
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
                if (!m_xml.entityDeclarations().isEmpty())
                    problem = rsupddescentities();
                break;
            case QXmlStreamReader::StartElement:
                problem = Open();
                break;
            case QXmlStreamReader::EndElement:
                problem = Close();
                break;
            case QXmlStreamReader::Characters:
                Text();
                break;
            default:
                EndFirstChild();
                break;
            }
            if (!problem.isEmpty())
                return problem;
        }
        if (m_xml.hasError())
            return rsupddescnotxml(m_xml.lineNumber(), m_xml.columnNumber(), m_xml.errorString());
        return {};
    }

private:
    enum class TFirstChild { None, Awaited, Reading, Done };

    QString Open() {
        EndFirstChild();
        if (++m_elements > m_limits.maxElements)
            return rsupddesclimitelements(m_limits.maxElements);
        if (static_cast<int>(m_open.size()) >= m_limits.maxDepth)
            return rsupddesclimitdepth(m_limits.maxDepth);
        const QString name = m_xml.qualifiedName().toString();
        const TPart part = PartOf(name);
        switch (part) {
        case TPart::Program:
            m_programName = name;
            Offer().present = true;
            break;
        case TPart::Version:
            Offer().hasVersion = true;
            break;
        case TPart::File:
            Offer().hasFile = true;
            Offer().sha256 = m_xml.attributes().value(Sha256Attribute).toString();
            break;
        case TPart::CF:
            m_description.m_hasCustomFunctions = true;
            break;
        case TPart::Language:
            if (m_description.m_languages.size() >= m_limits.maxLanguages)
                return rsupddesclimitlanguages(m_limits.maxLanguages);
            m_description.m_languages.append(name);
            m_description.m_files.insert(name, {});
            m_languageName = name;
            break;
        case TPart::CFFile:
            m_fileSha256 = m_xml.attributes().value(Sha256Attribute).toString();
            m_fileName.clear();
            m_firstChild = TFirstChild::Awaited;
            break;
        default:
            break;
        }
        m_open.push_back({part, {}});
        return {};
    }

    // Whether name is the first child of that name where only the first counts.
    bool First(const QString& name) {
        QStringList& seen = m_open.back().seen;
        if (seen.contains(name))
            return false;
        seen.append(name);
        return true;
    }

    // The part an element plays, from its name and the element it stands in.
    TPart PartOf(const QString& name) {
        if (m_open.empty())
            return TPart::Root;
        switch (m_open.back().part) {
        case TPart::Root:
            if (name == CFElement)
                return First(name) ? TPart::CF : TPart::Ignored;
            return IsFamilyProgram(name) && First(name) ? TPart::Program : TPart::Ignored;
        case TPart::Program:
            return name == ProgramLanguage && First(name) ? TPart::ProgramEn : TPart::Ignored;
        case TPart::ProgramEn:
            if (name == VersionElement)
                return First(name) ? TPart::Version : TPart::Ignored;
            return name == FileElement && First(name) ? TPart::File : TPart::Ignored;
        case TPart::CF:
            return m_description.m_files.contains(name) ? TPart::Ignored : TPart::Language;
        case TPart::Language:
            return TPart::CFFile;
        default:
            return TPart::Ignored;
        }
    }

    QString Close() {
        EndFirstChild();
        if (m_open.empty())
            return {};
        const TPart part = m_open.back().part;
        m_open.pop_back();
        return part == TPart::CFFile ? AddFile() : QString();
    }

    // Text counts inside version and file (all of it, as an element's text is) and as the first
    // child of a definition file's element.
    void Text() {
        for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
            if (it->part == TPart::Version) {
                Offer().versionText += m_xml.text();
                return;
            }
            if (it->part == TPart::File) {
                Offer().file += m_xml.text();
                return;
            }
        }
        if (m_firstChild == TFirstChild::None || m_firstChild == TFirstChild::Done ||
            m_open.back().part != TPart::CFFile)
            return;
        // Blank text between elements is no node of its own, as an XML document reads it.
        if (m_firstChild == TFirstChild::Awaited && !m_xml.isCDATA() && m_xml.isWhitespace())
            return;
        m_fileName += m_xml.text();
        m_firstChild = m_xml.isCDATA() ? TFirstChild::Done : TFirstChild::Reading;
    }

    // Anything but text ends the first child node of a definition file's element.
    void EndFirstChild() {
        if (m_firstChild != TFirstChild::None)
            m_firstChild = TFirstChild::Done;
    }

    QString AddFile() {
        m_firstChild = TFirstChild::None;
        QStringList& files = m_description.m_files[m_languageName];
        if (files.contains(m_fileName))
            return {};
        if (++m_fileCount > m_limits.maxDefinitionFiles)
            return rsupddesclimitfiles(m_limits.maxDefinitionFiles);
        files.append(m_fileName);
        if (!m_description.m_sha256.contains(m_fileName))
            m_description.m_sha256.insert(m_fileName, m_fileSha256);
        return {};
    }

    TProgramOffer& Offer() { return m_description.m_programs[m_programName]; }

    QXmlStreamReader m_xml;
    const TDescriptionLimits& m_limits;
    TUpdateDescription& m_description;
    std::vector<TOpen> m_open;
    int m_elements = 0;
    int m_fileCount = 0;
    QString m_programName;
    QString m_languageName;
    QString m_fileName;
    QString m_fileSha256;
    TFirstChild m_firstChild = TFirstChild::None;
};

void TUpdateDescription::Clear() {
    m_bytes.clear();
    m_programs.clear();
    m_hasCustomFunctions = false;
    m_languages.clear();
    m_files.clear();
    m_sha256.clear();
}

bool TUpdateDescription::Parse(const QByteArray& bytes, const TDescriptionLimits& limits,
                               QString* failure) {
    Clear();
    QString problem;
    if (bytes.size() > limits.maxBytes) {
        problem = rsupddesclimitbytes(limits.maxBytes);
    } else {
        TDescriptionReader reader(bytes, limits, *this);
        problem = reader.Read();
    }
    if (problem.isEmpty()) {
        m_bytes = bytes;
        return true;
    }
    Clear();
    if (failure)
        *failure = problem;
    return false;
}

TProgramOffer TUpdateDescription::Program(const QString& name) const {
    return m_programs.value(name);
}

THttpResult FetchXMLDocument(const QString& url, const THttpSettings& settings,
                             const TDescriptionLimits& limits, TUpdateDescription& description) {
    THttpSettings bounded = settings;
    bounded.maxBodyBytes = limits.maxBytes;
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    THttpResult result = HttpGetToStream(url, bounded, buffer);
    if (!result.ok) {
        if (result.tooLarge)
            result.failure = rsupddesclimitbytes(limits.maxBytes);
        return result;
    }
    QString failure;
    if (!description.Parse(body, limits, &failure)) {
        result.ok = false;
        result.failure = failure;
    }
    return result;
}

bool ReadOfferedVersion(const TUpdateDescription& description, const QString& name,
                        quint32& version) {
    version = 0;
    const TProgramOffer offer = description.Program(name);
    if (!offer.present)
        return true;
    if (!offer.hasVersion)
        return false;
    bool ok = false;
    const QString text = offer.versionText.trimmed();
    const uint number = text.toUInt(&ok, 10);
    // toUInt accepts a leading plus sign; a version is digits only.
    if (!ok || text.startsWith(QLatin1Char('+')))
        return false;
    version = number;
    return true;
}

bool ReadOfferedFileName(const TUpdateDescription& description, const QString& name,
                         QString& fileName) {
    fileName.clear();
    const TProgramOffer offer = description.Program(name);
    if (!offer.present)
        return true;
    if (!offer.hasFile)
        return false;
    fileName = offer.file;
    return true;
}

bool ReadOfferedCFLanguages(const TUpdateDescription& description, QStringList& languages) {
    if (!description.HasCustomFunctions())
        return false;
    languages.append(description.Languages());
    return true;
}

bool ReadOfferedCFFiles(const TUpdateDescription& description, const QString& language,
                        QStringList& files) {
    if (!description.Languages().contains(language))
        return false;
    files.append(description.Files(language));
    return true;
}

QString ReadOfferedProgramSha256(const TUpdateDescription& description, const QString& name) {
    return description.Program(name).sha256;
}

QString ReadOfferedCFSha256(const TUpdateDescription& description, const QString& fileName) {
    return description.DefinitionSha256(fileName);
}
