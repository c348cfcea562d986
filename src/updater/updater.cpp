#include "updater/updater.h"

#include "shell/cffiles.h"
#include "shell/constants.h"
#include "shell/installation.h"
#include "updater/definitioncheck.h"
#include "updater/downloadnames.h"
#include "updater/programinstall.h"
#include "updater/texts.h"
#include "updater/updatedescription.h"
#include "updater/versionnumbers.h"

#include <QDir>

#include <utility>

namespace {

QString SumProblem(const QByteArray& body, const QString& sha256) {
    if (sha256.isEmpty())
        return {};
    if (!IsSha256Text(sha256))
        return QStringLiteral("the description's sha256 \"%1\" is not 64 hexadecimal digits; "
                              "download discarded")
            .arg(sha256);
    if (Sha256Text(body).compare(sha256, Qt::CaseInsensitive) != 0)
        return QStringLiteral("sha256 %1 does not match the description's %2; download discarded")
            .arg(Sha256Text(body), sha256.toLower());
    return {};
}

} // namespace

TUpdater::TUpdater(TUpdateSettings settings)
    : m_settings(std::move(settings)) {
    const QLatin1StringView names[ProgramCount] = {kelp::ProgramKELPConfig, kelp::ProgramKELPDump,
                                                   kelp::ProgramKELPProfile, kelp::ProgramUpdater};
    for (int i = 0; i < ProgramCount; ++i)
        m_programs.at(i).name = names[i];
}

TProgramState& TUpdater::ProgramNamed(QLatin1StringView name) {
    for (TProgramState& program : m_programs) {
        if (program.name == name)
            return program;
    }
    return m_programs.front();
}

bool TUpdater::NeedUpdateKELPTools() const {
    for (const TProgramState& program : m_programs) {
        if (program.update)
            return true;
    }
    return false;
}

bool TUpdater::Check() {
    ReadInstalledPrograms();
    ReadInstalledDefinitions();
    QString failure;
    const QString url = m_settings.baseUrl + kelp::UpdateDescriptionFile;
    if (!FetchXMLDocument(url, m_settings.http, m_description, &failure)) {
        m_log.append(url + QStringLiteral(": ") + failure);
        m_log.append(QStringLiteral("Cannot fetch XML!"));
        m_log.append(QStringLiteral("Check your internet connection settings."));
        return false;
    }
    for (const QLatin1StringView name : {kelp::ProgramKELPConfig, kelp::ProgramKELPProfile,
                                         kelp::ProgramKELPDump, kelp::ProgramUpdater})
        CompareProgram(ProgramNamed(name));
    CompareDefinitions();
    return true;
}

void TUpdater::ReadInstalledPrograms() {
    for (TProgramState& program : m_programs) {
        const bool known = FileVersionNumber(QDir(m_settings.programFolder).filePath(program.name),
                                             program.installed);
        program.installedText = known ? VersionNumberText(program.installed) : rsupdnotavailable();
    }
}

void TUpdater::ReadInstalledDefinitions() {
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
        program.update = false;
        program.offeredText = rsupdnotavailable();
        program.resultText = rsupdno();
        return;
    }
    program.update = program.offered > program.installed;
    program.resultText = program.update ? rsupdyes() : rsupdno();
    program.offeredText = VersionNumberText(program.offered);
}

void TUpdater::CompareDefinitions() {
    const QString& language = m_settings.language;
    m_offeredCFText = FirmwareNumberText(0) + language;
    int offeredHighest = 0;
    QStringList languages;
    if (!ReadOfferedCFLanguages(m_description, languages))
        m_log.append(QStringLiteral("Cannot fetch ") + language + QStringLiteral(" cfs!"));
    for (int i = 0; i < languages.size(); ++i)
        CompareLanguage(i, languages.at(i), offeredHighest);
    m_cfResultText = rsupdcfnotnecessary();
    if (HighestCFVersion(m_installedCF, language) < offeredHighest)
        m_cfResultText = rsupdcfnecessary();
    if (!m_downloadList.isEmpty())
        m_cfResultText = rsupdcfrecommended();
}

void TUpdater::CompareLanguage(int index, const QString& language, int& offeredHighest) {
    m_log.append(QStringLiteral("XML Language: %1 ").arg(index) + language);
    QStringList files;
    ReadOfferedCFFiles(m_description, language, files);
    const QString count = QString::number(m_installedCF.size());
    for (int j = 0; j < files.size(); ++j) {
        const QString& file = files.at(j);
        m_log.append(QStringLiteral("XML: ") + language + QStringLiteral(" No: %1 ").arg(j) + file);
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
        m_downloadList.append(file);
    }
    // The comparison of the result uses the offer of the user's own language.
    if (language.trimmed() == m_settings.language.trimmed()) {
        offeredHighest = HighestCFVersion(files, m_settings.language);
        m_offeredCFText = FirmwareNumberText(offeredHighest) + m_settings.language;
    }
}

bool TUpdater::Download(bool reloadAllCF, bool onlyCF) {
    bool ok = DownloadFiles(reloadAllCF ? m_installedCF : m_downloadList);
    if (onlyCF)
        return ok;
    for (const QLatin1StringView name : {kelp::ProgramUpdater, kelp::ProgramKELPProfile,
                                         kelp::ProgramKELPDump, kelp::ProgramKELPConfig}) {
        const TProgramState& program = ProgramNamed(name);
        if (program.update && !DownloadProgram(program))
            ok = false;
    }
    return ok;
}

bool TUpdater::DownloadFiles(const QStringList& files) {
    m_log.append(AsteriskLine());
    m_log.append(QStringLiteral("* Downloadlist                  *"));
    m_log.append(AsteriskLine());
    bool ok = true;
    for (const QString& file : files) {
        if (!DownloadFile(file))
            ok = false;
    }
    m_log.append(AsteriskLine());
    return ok;
}

bool TUpdater::DownloadFile(const QString& file) {
    m_log.append(QStringLiteral("Downloading: ") + file + QStringLiteral(" To ") +
                 m_settings.programFolder + file);
    if (!IsDefinitionFileName(file)) {
        m_log.append(QStringLiteral("Error: refused file name \"") + file + QLatin1Char('"'));
        return false;
    }
    const TDownloadCheck parses = [&file](const QByteArray& body) {
        return DefinitionFileProblem(file, body);
    };
    if (!Fetch(file, ReadOfferedCFSha256(m_description, file), parses))
        return false;
    ++m_cfDownloaded;
    return true;
}

bool TUpdater::DownloadProgram(const TProgramState& program) {
    QString fileName;
    if (!ReadOfferedFileName(m_description, program.name, fileName)) {
        m_log.append(QStringLiteral("Error: cannot fetch filename for ") + program.name +
                     QStringLiteral(" from xml"));
        return false;
    }
    if (!IsSafeFileName(fileName) || IsProgramFileName(fileName, program.name)) {
        m_log.append(QStringLiteral("Error: refused file name \"") + fileName +
                     QStringLiteral("\" for ") + program.name);
        return false;
    }
    if (!Fetch(fileName, ReadOfferedProgramSha256(m_description, program.name), {}))
        return false;
    InstallDownloadedProgram(m_settings.programFolder, program.name, fileName, m_log);
    return true;
}

// Fetches file into the program folder; the body must match sha256 (when the description
// gives one) and pass check before it takes the file's name.
bool TUpdater::Fetch(const QString& file, const QString& sha256, const TDownloadCheck& check) {
    const TDownloadCheck verify = [&sha256, &check](const QByteArray& body) {
        QString problem = SumProblem(body, sha256);
        if (problem.isEmpty() && check)
            problem = check(body);
        return problem;
    };
    QString failure;
    if (HttpGetToFile(m_settings.baseUrl + file, QDir(m_settings.programFolder).filePath(file),
                      m_settings.http, verify, &failure))
        return true;
    m_log.append(QStringLiteral("Error: cannot fetch ") + file + QStringLiteral(" from ") +
                 m_settings.baseUrl);
    m_log.append(QStringLiteral("  ") + failure);
    return false;
}
