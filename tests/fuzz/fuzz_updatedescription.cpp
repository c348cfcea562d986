// The update description kelptools.xml comes from a server: any bytes are parsed or refused,
// every offered version, file and digest is read without fault, and a name the updater
// accepts as a download can only ever name a file inside the program folder.
#include "fuzzsupport.h"

#include "updater/downloadnames.h"
#include "updater/updatedescription.h"
#include "updater/versionnumbers.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>

namespace {

const QDir ProgramFolder(QStringLiteral("/kelp/programs"));

void CheckOfferedName(const QString& name, const QString& program) {
    if (!IsSafeFileName(name))
        return;
    const QString path = QDir::cleanPath(ProgramFolder.filePath(name));
    FUZZ_CHECK(QFileInfo(path).absolutePath() == ProgramFolder.absolutePath(),
               "a safe download name stays in the program folder");
    FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')),
               "a safe download name has no folder");
    if (!program.isEmpty())
        IsProgramFileName(name, program);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TheScratch();
    const QByteArray bytes = fuzz::Bytes(data, size);
    // The bytes as a name of their own, as a hostile description could give it.
    CheckOfferedName(QString::fromUtf8(bytes), QStringLiteral("kelpdump"));

    QDomDocument document;
    if (!document.setContent(bytes))
        return 0;
    for (const char* program : {"kelpconfig", "kelpdump", "kelpprofile", "kelptupd"}) {
        const QString name = QString::fromLatin1(program);
        quint32 version = 0;
        if (ReadOfferedVersion(document, name, version))
            VersionNumberText(version);
        QString file;
        if (ReadOfferedFileName(document, name, file))
            CheckOfferedName(file, name);
        const QString digest = ReadOfferedProgramSha256(document, name);
        FUZZ_CHECK(!IsSha256Text(digest) || digest.size() == 64, "a digest has 64 digits");
    }
    QStringList languages;
    ReadOfferedCFLanguages(document, languages);
    for (const QString& language : languages) {
        QStringList files;
        ReadOfferedCFFiles(document, language, files);
        for (const QString& file : files) {
            CheckOfferedName(file, QString());
            FUZZ_CHECK(!IsDefinitionFileName(file) || IsSafeFileName(file),
                       "a definition file name is a safe name");
            ReadOfferedCFSha256(document, file);
        }
        HighestCFVersion(files, language);
    }
    return 0;
}
