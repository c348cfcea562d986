/*
 * Runs an update in two calls that share one object: Check reads the installed program versions
 * and definition files, fetches and parses the description, and compares each of the four
 * programs. When a program is newer and the installation is not package-managed, Check also
 * fetches and verifies the description's signature. Download then uses what Check left behind (the
 * rows, the download list and the parsed description) to fetch definition files and newer
 * programs. Each call restarts the run deadline that Http gives to every request, and every step
 * is appended to one log. After the first server time-out, Fetch asks the server for nothing more.
 */
#include "updater/updater.h"

#include "devicemodel/kelperror.h"
#include "devicemodel/loadfile.h"
#include "devicemodel/settingstext.h"
#include "shell/cffiles.h"
#include "shell/constants.h"
#include "shell/initext.h"
#include "shell/installation.h"
#include "updater/definitioncheck.h"
#include "updater/downloadnames.h"
#include "updater/programfile.h"
#include "updater/programinstall.h"
#include "updater/texts.h"
#include "updater/updatesignature.h"
#include "updater/versionnumbers.h"

#include <QBuffer>
#include <QDir>

#include <algorithm>
#include <utility>

namespace {

// A signature file is 64 bytes or their base64 text.
constexpr qint64 MaxSignatureBytes = 1024;

// The name users know a program of the family by.
QString ProgramTitle(const QString& name) {
    if (name == kelp::ProgramKELPConfig)
        return QStringLiteral("KELPConfig");
    if (name == kelp::ProgramKELPDump)
        return QStringLiteral("KELPDump");
    if (name == kelp::ProgramKELPProfile)
        return QStringLiteral("KELPProfile");
    // Any other name is shown as it stands.
    return name;
}

// Empty when the file at path matches sha256 or the description gives none.
QString SumProblem(const QString& path, const QString& sha256) {
    // An empty digest means the description gives none, so only then is nothing compared; a
    // malformed digest is reported as a problem rather than skipped.
    if (sha256.isEmpty())
        return {};
    if (!IsSha256Text(sha256))
        return rsupdsha256invalid(sha256);
    const QString sum = FileSha256Text(path);
    // The comparison ignores case, so an upper-case digest in the description matches the computed
    // text; the message shows the expected digest lowercased.
    if (sum.compare(sha256, Qt::CaseInsensitive) != 0)
        return rsupdsha256mismatch(sum, sha256.toLower());
    return {};
}

} // namespace

// The signature starts out as not checked, so ProgramRefusal refuses every program until
// CheckSignature has verified it. The rows are named in the order of the row enum: kelpconfig,
// kelpdump, kelpprofile, kelptupd.
TUpdater::TUpdater(TUpdateSettings settings)
    : m_settings(std::move(settings))
    , m_signatureProblem(rsupdsignaturenotchecked()) {
    const QLatin1StringView names[ProgramCount] = {kelp::ProgramKELPConfig, kelp::ProgramKELPDump,
                                                   kelp::ProgramKELPProfile, kelp::ProgramUpdater};
    for (int i = 0; i < ProgramCount; ++i)
        m_programs.at(i).name = names[i];
}

// Finds the row by its base name. For a name that none of the four rows carries, it returns the
// first row, kelpconfig.
TProgramState& TUpdater::ProgramNamed(QLatin1StringView name) {
    for (TProgramState& program : m_programs) {
        if (program.name == name)
            return program;
    }
    return m_programs.front();
}

// Only DecidePrograms sets update. This is therefore false before Check and stays false for a
// package-managed installation.
bool TUpdater::NeedUpdateKELPTools() const {
    for (const TProgramState& program : m_programs) {
        if (program.update)
            return true;
    }
    return false;
}

QString TUpdater::ProgramRefusal() const {
    return m_signatureProblem.isEmpty() ? QString() : rsupdunsigned(m_signatureProblem);
}

void TUpdater::StartRun() {
    // Check and Download each restart this deadline, so each gets the full updateDeadlineMs
    // instead of sharing one.
    m_runEnd = QDeadlineTimer(m_settings.updateDeadlineMs, Qt::PreciseTimer);
}

THttpSettings TUpdater::Http(qint64 maxBodyBytes) const {
    // Every request gets the run's end, so however many files are fetched, the run ends by
    // m_runEnd. The body limit is the smaller of the configured limit and the caller's, for
    // example 1024 for a signature even when the settings allow megabytes.
    THttpSettings http = m_settings.http;
    http.updateDeadline = m_runEnd;
    http.updateDeadlineMs = m_settings.updateDeadlineMs;
    http.maxBodyBytes = std::min(http.maxBodyBytes, maxBodyBytes);
    return http;
}

void TUpdater::Stop(const QString& reason) {
    // Only the first reason is kept and logged; later time-outs leave it unchanged.
    if (!m_stopReason.isEmpty())
        return;
    m_stopReason = reason;
    m_log.append(rsupdstopped(reason));
}

bool TUpdater::Check() {
    // The deadline must start before the first request. The installed state is read before the
    // fetch, so its texts are filled even when the description cannot be fetched.
    StartRun();
    ReadInstalledPrograms();
    ReadInstalledDefinitions();
    const QString url = m_settings.baseUrl + kelp::UpdateDescriptionFile;
    const THttpResult fetched =
        FetchXMLDocument(url, Http(m_settings.limits.maxBytes), m_settings.limits, m_description);
    if (!fetched.ok) {
        m_log.append(url + QStringLiteral(": ") + fetched.failure);
        // Only a time-out stops the run; any other failure just ends this check with false.
        if (fetched.timedOut)
            Stop(fetched.failure);
        m_log.append(QStringLiteral("Cannot fetch XML!"));
        m_log.append(QStringLiteral("Check your internet connection settings."));
        return false;
    }
    // Every row is compared before DecidePrograms, because it needs all the newer flags to decide
    // whether to fetch the signature.
    for (const QLatin1StringView name : {kelp::ProgramKELPConfig, kelp::ProgramKELPProfile,
                                         kelp::ProgramKELPDump, kelp::ProgramUpdater})
        CompareProgram(ProgramNamed(name));
    DecidePrograms();
    CompareDefinitions();
    return true;
}

void TUpdater::ReadInstalledPrograms() {
    for (TProgramState& program : m_programs) {
        // The version is read from the program file itself in the program folder; when it cannot
        // be read, the text says it is not available.
        const bool known = FileVersionNumber(QDir(m_settings.programFolder).filePath(program.name),
                                             program.installed);
        program.installedText = known ? VersionNumberText(program.installed) : rsupdnotavailable();
    }
}

void TUpdater::ReadInstalledDefinitions() {
    // The log gets the highest firmware number of each installed language, then each installed
    // file with its index. The summary text is the highest version for the user's language
    // followed by the language code.
    FindCFFiles(CFSearchPath(m_settings.programFolder), m_installedCF);
    QStringList languages;
    GetCFLanguages(m_installedCF, languages);
    for (const QString& language : std::as_const(languages))
        m_log.append(language + QLatin1Char(' ') +
                     QString::number(GetHighestCFFirmware(m_installedCF, language)));
    for (int i = 0; i < m_installedCF.size(); ++i)
        m_log.append(QString::number(i) + QLatin1Char(' ') + m_installedCF.at(i));
    m_installedCFText = FirmwareNumberText(HighestCFVersion(m_installedCF, m_settings.language)) +
                        m_settings.language;
}

void TUpdater::CompareProgram(TProgramState& program) {
    // A version that cannot be read offers nothing: updating to an unknown version could
    // replace a newer program with an older one.
    if (!ReadOfferedVersion(m_description, program.name, program.offered)) {
        m_log.append(QStringLiteral("Cannot fetch ") + program.name + QStringLiteral(" version"));
        program.offered = 0;
        program.newer = false;
        program.offeredText = rsupdnotavailable();
        return;
    }
    // The comparison is strict, so an equal version is not newer. Example: installed 1002003
    // (1.2.3) against offered 1003000 (1.3.0) is newer.
    program.newer = program.offered > program.installed;
    program.offeredText = VersionNumberText(program.offered);
}

// Only a signed description may install programs; its signature is fetched only when a newer
// program is offered.
void TUpdater::CheckSignature() {
    // The signature is buffered in memory, capped at MaxSignatureBytes through Http. It is
    // verified against the exact bytes Parse read, so any change to those bytes after signing
    // makes the check fail.
    const QString url = m_settings.baseUrl + UpdateSignatureFile();
    QByteArray signature;
    QBuffer buffer(&signature);
    buffer.open(QIODevice::WriteOnly);
    const THttpResult fetched = HttpGetToStream(url, Http(MaxSignatureBytes), buffer);
    if (!fetched.ok) {
        // A failed fetch also leaves a problem text, so ProgramRefusal refuses programs just as it
        // does for a bad signature.
        m_signatureProblem = UpdateSignatureFile() + QStringLiteral(": ") + fetched.failure;
        if (fetched.timedOut)
            Stop(fetched.failure);
    } else {
        m_signatureProblem =
            UpdateSignatureProblem(m_description.Bytes(), signature, m_settings.publicKey);
    }
    m_log.append(m_signatureProblem.isEmpty() ? rsupdsigned() : rsupdunsigned(m_signatureProblem));
}

void TUpdater::DecidePrograms() {
    if (m_settings.packageManaged) {
        DecidePackagedPrograms();
        return;
    }
    // The signature is fetched only when some row is newer. Otherwise m_signatureProblem keeps
    // saying not checked, which affects no row because none is newer.
    bool anyNewer = false;
    for (const TProgramState& program : m_programs)
        anyNewer = anyNewer || program.newer;
    if (anyNewer)
        CheckSignature();
    const bool installable = ProgramRefusal().isEmpty();
    for (TProgramState& program : m_programs) {
        if (program.offeredText.isEmpty())
            continue;
        // A newer program that may not be installed gets its own result text, so the user sees it
        // is offered but refused.
        program.update = program.newer && installable;
        program.resultText = program.update ? rsupdyes() : rsupdno();
        if (program.newer && !installable)
            program.resultText = rsupdnotsigned();
    }
}

// The package manager owns the program files: nothing is downloaded, so no signature is needed,
// and only the programs this installation has are worth a word (kelptupd has no job there).
void TUpdater::DecidePackagedPrograms() {
    for (TProgramState& program : m_programs) {
        if (program.offeredText.isEmpty())
            continue;
        // A program this installation lacks (installed 0) is not counted as newer, so
        // PackageManagerNotes leaves it out. update stays false because this updater installs
        // nothing here.
        program.newer = program.newer && program.installed != 0;
        program.update = false;
        program.resultText = program.newer ? rsupdpackagemanager() : rsupdno();
    }
    m_log.append(PackageManagerNotes());
}

QStringList TUpdater::PackageManagerNotes() const {
    QStringList notes;
    // Outside package management, newer programs are downloaded instead, so there are no notes.
    if (!m_settings.packageManaged)
        return notes;
    for (const TProgramState& program : m_programs) {
        if (program.newer)
            notes.append(rsupdpackageavailable(ProgramTitle(program.name), program.offeredText));
    }
    return notes;
}

void TUpdater::CompareDefinitions() {
    const QString& language = m_settings.language;
    // The offered text starts at firmware 0 for the user's language. CompareLanguage replaces it
    // only when that language is among the offers.
    m_offeredCFText = FirmwareNumberText(0) + language;
    int offeredHighest = 0;
    QStringList languages;
    // When "customfunctions" is missing, languages stays empty, no language is compared and
    // offeredHighest stays 0.
    if (!ReadOfferedCFLanguages(m_description, languages))
        m_log.append(QStringLiteral("Cannot fetch ") + language + QStringLiteral(" cfs!"));
    for (int i = 0; i < languages.size(); ++i)
        CompareLanguage(i, languages.at(i), offeredHighest);
    // Later assignments override earlier ones. The result is "necessary" when the user's language
    // offers a higher version than is installed, and "recommended" whenever any file is to be
    // downloaded.
    m_cfResultText = rsupdcfnotnecessary();
    if (HighestCFVersion(m_installedCF, language) < offeredHighest)
        m_cfResultText = rsupdcfnecessary();
    if (!m_downloadList.isEmpty())
        m_cfResultText = rsupdcfrecommended();
}

void TUpdater::CompareLanguage(int index, const QString& language, int& offeredHighest) {
    m_log.append(QStringLiteral("XML Language: %1 ").arg(index) + language);
    QStringList files;
    // The languages come from the description itself; a language with no files leaves files empty.
    ReadOfferedCFFiles(m_description, language, files);
    const QString count = QString::number(m_installedCF.size());
    for (int j = 0; j < files.size(); ++j) {
        const QString& file = files.at(j);
        m_log.append(QStringLiteral("XML: ") + language + QStringLiteral(" No: %1 ").arg(j) + file);
        // FindInList writes to the log as it searches; a non-negative position means the file is
        // already installed and needs no download.
        const int position = FindInList(file, m_installedCF, m_log);
        const QString at = QStringLiteral(" Pos: %1 AllCF:").arg(position) + count;
        m_log.append(QStringLiteral("Searching: ") + file + QStringLiteral(" found in") + at);
        if (position >= 0)
            continue;
        // The name becomes a file in the program folder: only a definition file's name will do.
        if (!IsDefinitionFileName(file)) {
            m_log.append(QStringLiteral("Refusing: \"") + file +
                         QStringLiteral("\" is not the name of a definition file"));
            continue;
        }
        m_log.append(QStringLiteral("Appending: ") + file + at);
        // A file offered in several languages is fetched once.
        if (!m_downloadList.contains(file))
            m_downloadList.append(file);
    }
    // The comparison of the result uses the offer of the user's own language.
    if (language.trimmed() == m_settings.language.trimmed()) {
        // The highest version counts all files the user's language offers, installed ones
        // included; CompareDefinitions then compares it with the installed highest.
        offeredHighest = HighestCFVersion(files, m_settings.language);
        m_offeredCFText = FirmwareNumberText(offeredHighest) + m_settings.language;
    }
}

bool TUpdater::Download(bool reloadAllCF, bool onlyCF) {
    StartRun();
    // With reloadAllCF, every installed file is fetched again by name, including files the
    // description does not list. Otherwise only the list built by Check is fetched.
    bool ok = DownloadFiles(reloadAllCF ? m_installedCF : m_downloadList);
    if (onlyCF)
        return ok;
    // Programs are handled in this order, kelptupd first; a refused or failed program does not
    // stop the others.
    for (const QLatin1StringView name : {kelp::ProgramUpdater, kelp::ProgramKELPProfile,
                                         kelp::ProgramKELPDump, kelp::ProgramKELPConfig}) {
        const TProgramState& program = ProgramNamed(name);
        // Package-managed rows are never downloaded, even when newer.
        if (!program.newer || m_settings.packageManaged)
            continue;
        // Offered, but this update may not install it: reported instead.
        const QString refusal = ProgramRefusal();
        if (!refusal.isEmpty()) {
            m_log.append(rsupdprogramrefused(program.name, program.offeredText, refusal));
            ok = false;
            continue;
        }
        if (!DownloadProgram(program))
            ok = false;
    }
    return ok;
}

bool TUpdater::DownloadFiles(const QStringList& files) {
    m_log.append(AsteriskLine());
    m_log.append(QStringLiteral("* Downloadlist                  *"));
    m_log.append(AsteriskLine());
    bool ok = true;
    // Every file is tried even after a failure; once a time-out has stopped the run, Fetch skips
    // the rest itself.
    for (const QString& file : files) {
        if (!DownloadFile(file))
            ok = false;
    }
    m_log.append(AsteriskLine());
    return ok;
}

bool TUpdater::DownloadFile(const QString& file) {
    const QString folder = m_settings.DefinitionFolder();
    m_log.append(QStringLiteral("Downloading: ") + file + QStringLiteral(" To ") + folder + file);
    // The name is checked again here because reloadAllCF passes installed names that
    // CompareLanguage never checked.
    if (!IsDefinitionFileName(file)) {
        m_log.append(QStringLiteral("Error: refused file name \"") + file + QLatin1Char('"'));
        return false;
    }
    const QString sha256 = ReadOfferedCFSha256(m_description, file);
    // The check runs on the downloaded file at path. It compares the digest first, then loads the
    // file under MaxIniFileSize and lets DefinitionFileProblem judge it against its name. A
    // KelpError from loading becomes the problem text instead of escaping.
    const TDownloadCheck check = [&file, &sha256](const QString& path) {
        QString problem = SumProblem(path, sha256);
        if (!problem.isEmpty())
            return problem;
        try {
            return DefinitionFileProblem(file, LoadFileChecked(path, MaxIniFileSize));
        } catch (const KelpError& error) {
            return error.message();
        }
    };
    // The user's folder for definition files may not exist yet.
    if (!QDir().mkpath(folder)) {
        m_log.append(rsupdcannotmakefolder(folder));
        return false;
    }
    if (!Fetch(file, QDir(folder).filePath(file), MaxIniFileSize, check))
        return false;
    // Only files that passed their check and were fetched are counted.
    ++m_cfDownloaded;
    return true;
}

// The download goes straight to <name>.bin: whatever file name the description gives, it can
// only ever become the program it was offered for.
bool TUpdater::DownloadProgram(const TProgramState& program) {
    QString fileName;
    if (!ReadOfferedFileName(m_description, program.name, fileName)) {
        m_log.append(QStringLiteral("Error: cannot fetch filename for ") + program.name +
                     QStringLiteral(" from xml"));
        return false;
    }
    // The name is part of the download's address below the server's folder.
    if (!IsSafeFileName(fileName)) {
        m_log.append(QStringLiteral("Error: refused file name \"") + fileName +
                     QStringLiteral("\" for ") + program.name);
        return false;
    }
    const QString sha256 = ReadOfferedProgramSha256(m_description, program.name);
    // Unlike a definition file, a program must come with a digest that IsSha256Text accepts;
    // otherwise the program is refused.
    if (!IsSha256Text(sha256)) {
        m_log.append(
            rsupdprogramrefused(program.name, program.offeredText, rsupdnosha256(program.name)));
        return false;
    }
    const quint32 version = program.offered;
    // The digest is checked first, and only a matching file goes to ProgramFileProblem, which is
    // given the offered version to compare against.
    const TDownloadCheck check = [&sha256, version](const QString& path) {
        const QString problem = SumProblem(path, sha256);
        return problem.isEmpty() ? ProgramFileProblem(path, version) : problem;
    };
    const QString bin =
        QDir(m_settings.programFolder).filePath(program.name + QStringLiteral(".bin"));
    // A program may be as large as the configured body limit, unlike the fixed caps that apply to
    // the signature and to definition files.
    if (!Fetch(fileName, bin, m_settings.http.maxBodyBytes, check))
        return false;
    // A program that cannot take its name yet waits as .bin for its next start.
    ReplaceProgram(m_settings.programFolder, program.name, m_log);
    return true;
}

// Fetches file from the server into target (at most maxBytes); the body must pass check before
// it takes the name. After a server time-out nothing more is fetched.
bool TUpdater::Fetch(const QString& file, const QString& target, qint64 maxBytes,
                     const TDownloadCheck& check) {
    // After Stop, each remaining download is logged as skipped and counted as failed.
    if (!m_stopReason.isEmpty()) {
        m_log.append(rsupdskipped(file));
        return false;
    }
    const THttpResult fetched =
        HttpGetToFile(m_settings.baseUrl + file, target, Http(maxBytes), check);
    if (fetched.ok)
        return true;
    m_log.append(QStringLiteral("Error: cannot fetch ") + file + QStringLiteral(" from ") +
                 m_settings.baseUrl);
    m_log.append(QStringLiteral("  ") + fetched.failure);
    // A time-out here stops every later fetch of the run.
    if (fetched.timedOut)
        Stop(fetched.failure);
    return false;
}
