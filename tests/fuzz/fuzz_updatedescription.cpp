// The update description kelptools.xml comes from a server: any bytes are read or refused in
// one line under the limits, the offers are merged by name (each language and each of its files
// once, within the limits), every offered version, file and digest is read without fault, a
// name the updater accepts as a download can only ever name a file inside the program folder,
// and no bytes pass for signed with a signature that was not made for them.
#include "fuzzsupport.h"

#include "updater/downloadnames.h"
#include "updater/updatedescription.h"
#include "updater/updatesignature.h"
#include "updater/versionnumbers.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const QDir ProgramFolder(QStringLiteral("/kelp/programs"));

void CheckOfferedName(const QString& name) {
    if (!IsSafeFileName(name))
        return;
    const QString path = QDir::cleanPath(ProgramFolder.filePath(name));
    FUZZ_CHECK(QFileInfo(path).absolutePath() == ProgramFolder.absolutePath(),
               "a safe download name stays in the program folder");
    FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')),
               "a safe download name has no folder");
}

// Small limits, so that inputs of a few kilobytes reach every one of them.
TDescriptionLimits Limits() {
    TDescriptionLimits limits;
    limits.maxBytes = 8192;
    limits.maxElements = 300;
    limits.maxDepth = 8;
    limits.maxLanguages = 6;
    limits.maxDefinitionFiles = 24;
    return limits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TheScratch();
    const QByteArray bytes = fuzz::Bytes(data, size);
    // The bytes as a name of their own, as a hostile description could give it.
    CheckOfferedName(QString::fromUtf8(bytes));
    // A signature is never one for bytes it was not made for (here: the input's own start).
    // Reading the key and checking cost more than the rest of a run: every 64th input.
    static unsigned count = 0;
    if (count++ % 64 == 0) {
        FUZZ_CHECK(
            !UpdateSignatureProblem(bytes, bytes.left(64), BuiltInUpdatePublicKey()).isEmpty(),
            "no signature passes that was not made with the key");
    }

    const TDescriptionLimits limits = Limits();
    TUpdateDescription description;
    QString failure;
    if (!description.Parse(bytes, limits, &failure)) {
        FUZZ_CHECK(!failure.isEmpty() && !failure.contains(QLatin1Char('\n')),
                   "a refusal is one line");
        FUZZ_CHECK(description.Languages().isEmpty() && description.Bytes().isEmpty(),
                   "a refused description holds nothing");
        return 0;
    }
    FUZZ_CHECK(description.Bytes() == bytes, "the signed bytes are the bytes read");
    for (const char* program : {"kelpconfig", "kelpdump", "kelpprofile", "kelptupd"}) {
        const QString name = QString::fromLatin1(program);
        quint32 version = 0;
        if (ReadOfferedVersion(description, name, version))
            VersionNumberText(version);
        QString file;
        if (ReadOfferedFileName(description, name, file))
            CheckOfferedName(file);
        const QString digest = ReadOfferedProgramSha256(description, name);
        FUZZ_CHECK(!IsSha256Text(digest) || digest.size() == 64, "a digest has 64 digits");
    }
    QStringList languages;
    ReadOfferedCFLanguages(description, languages);
    FUZZ_CHECK(languages.size() <= limits.maxLanguages, "no more languages than the limit");
    FUZZ_CHECK(QSet<QString>(languages.begin(), languages.end()).size() == languages.size(),
               "each language once");
    qsizetype offers = 0;
    for (const QString& language : languages) {
        QStringList files;
        FUZZ_CHECK(ReadOfferedCFFiles(description, language, files), "a language has its files");
        FUZZ_CHECK(QSet<QString>(files.begin(), files.end()).size() == files.size(),
                   "each file once per language");
        offers += files.size();
        for (const QString& file : files) {
            CheckOfferedName(file);
            FUZZ_CHECK(!IsDefinitionFileName(file) || IsSafeFileName(file),
                       "a definition file name is a safe name");
            ReadOfferedCFSha256(description, file);
        }
        HighestCFVersion(files, language);
    }
    FUZZ_CHECK(offers <= limits.maxDefinitionFiles, "no more definition files than the limit");
    return 0;
}
