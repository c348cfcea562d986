#pragma once

#include "updater/updatedescription.h"
#include "updater/updatesettings.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <array>

// One program of the family as the check sees it.
struct TProgramState {
    QString name; // base name: kelpconfig, kelpdump, kelpprofile, kelptupd
    quint32 installed = 0;
    quint32 offered = 0;
    bool newer = false;    // the offered version is higher than the installed one
    bool update = false;   // newer, and this update may install it
    QString installedText; // version text, or "n.a" when it cannot be read
    QString offeredText;   // empty until the description was read
    QString resultText;    // "Yes" / "No" / "not signed"; empty until the description was read
};

// The update check and the downloads: compares what the program folder holds with the server's
// description kelptools.xml, then fetches what is newer or missing. Every step is written to
// the log, which the caller shows when something failed. Used by the update dialog and by
// kelptool; it shows nothing itself.
//
// The server may be hostile: the description is read under limits, every request has a silence
// limit and deadlines, the first server time-out stops the rest of the run, and a program is
// installed only when the description is signed with the built-in key and the download is the
// offered version of that program for this computer with the description's sha256.
class TUpdater {
public:
    static constexpr int ProgramCount = 4;
    // Order of the rows: kelpconfig, kelpdump, kelpprofile, kelptupd.
    enum { KELPConfig, KELPDump, KELPProfile, KELPTUpd };

    explicit TUpdater(TUpdateSettings settings);

    // Reads the installed versions and definition files, fetches the description (and, when it
    // offers a newer program, its signature) and compares. False when the description could
    // not be fetched; the offers then stay empty.
    bool Check();
    // Downloads the definition files (every installed one again when reloadAllCF, else those
    // that are offered but not installed), then, unless onlyCF, each newer program, and
    // installs it. False when anything failed or a newer program may not be installed; the
    // other downloads still ran, unless a server time-out stopped the run.
    bool Download(bool reloadAllCF, bool onlyCF);

    // True when any program's update flag is set.
    bool NeedUpdateKELPTools() const;
    // Why the newer programs offered may not be installed by this update (the description is not
    // signed); empty when they may. The one place that decides whether an offered program is
    // downloaded or only reported.
    QString ProgramRefusal() const;
    // A package-managed installation: one sentence per newer program of the installation, that
    // it is available from the package manager. Empty otherwise.
    QStringList PackageManagerNotes() const;
    // Number of definition files written by Download.
    int DefinitionFilesDownloaded() const { return m_cfDownloaded; }

    const TProgramState& Program(int row) const { return m_programs.at(row); }
    QString InstalledCFText() const { return m_installedCFText; }
    QString OfferedCFText() const { return m_offeredCFText; }
    QString CFResultText() const { return m_cfResultText; }
    const QStringList& InstalledCFFiles() const { return m_installedCF; }
    const QStringList& DownloadList() const { return m_downloadList; }
    const QStringList& Log() const { return m_log; }
    const TUpdateSettings& Settings() const { return m_settings; }

private:
    void StartRun();
    THttpSettings Http(qint64 maxBodyBytes) const;
    void Stop(const QString& reason);
    void ReadInstalledPrograms();
    void ReadInstalledDefinitions();
    void CompareProgram(TProgramState& program);
    void CheckSignature();
    void DecidePrograms();
    void DecidePackagedPrograms();
    void CompareDefinitions();
    void CompareLanguage(int index, const QString& language, int& offeredHighest);
    bool DownloadFiles(const QStringList& files);
    bool DownloadFile(const QString& file);
    bool DownloadProgram(const TProgramState& program);
    bool Fetch(const QString& file, const QString& target, qint64 maxBytes,
               const TDownloadCheck& check);
    TProgramState& ProgramNamed(QLatin1StringView name);

    TUpdateSettings m_settings;
    std::array<TProgramState, ProgramCount> m_programs;
    TUpdateDescription m_description;
    // Empty when the description's signature was checked and holds; until it was checked, it
    // says so.
    QString m_signatureProblem;
    // The end of the check or of the downloads, whichever runs.
    QDeadlineTimer m_runEnd;
    // Set by the first server time-out: nothing more is asked of the server.
    QString m_stopReason;
    QStringList m_installedCF;
    QStringList m_downloadList;
    QStringList m_log;
    QString m_installedCFText;
    QString m_offeredCFText;
    QString m_cfResultText;
    int m_cfDownloaded = 0;
};
