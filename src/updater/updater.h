#pragma once

#include "updater/updatesettings.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <array>

// One program of the family as the check sees it.
struct TProgramState {
    QString name; // base name: kelpconfig, kelpdump, kelpprofile, kelptupd
    quint32 installed = 0;
    quint32 offered = 0;
    bool update = false;   // the offered version is higher than the installed one
    QString installedText; // version text, or "n.a" when it cannot be read
    QString offeredText;   // empty until the description was read
    QString resultText;    // "Yes" / "No"; empty until the description was read
};

// The update check and the downloads: compares what the program folder holds with the server's
// description kelptools.xml, then fetches what is newer or missing. Every step is written to
// the log, which the caller shows when something failed. Used by the update dialog and by
// kelptool; it shows nothing itself.
class TUpdater {
public:
    static constexpr int ProgramCount = 4;
    // Order of the rows: kelpconfig, kelpdump, kelpprofile, kelptupd.
    enum { KELPConfig, KELPDump, KELPProfile, KELPTUpd };

    explicit TUpdater(TUpdateSettings settings);

    // Reads the installed versions and definition files, fetches the description and compares.
    // False when the description could not be fetched; the offers then stay empty.
    bool Check();
    // Downloads the definition files (every installed one again when reloadAllCF, else those
    // that are offered but not installed), then, unless onlyCF, each program whose update flag
    // is set, and installs it. False when anything failed; the other downloads still ran.
    bool Download(bool reloadAllCF, bool onlyCF);

    // True when any program's update flag is set.
    bool NeedUpdateKELPTools() const;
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
    void ReadInstalledPrograms();
    void ReadInstalledDefinitions();
    void CompareProgram(TProgramState& program);
    void CompareDefinitions();
    void CompareLanguage(int index, const QString& language, int& offeredHighest);
    bool DownloadFiles(const QStringList& files);
    bool DownloadFile(const QString& file);
    bool DownloadProgram(const TProgramState& program);
    bool Fetch(const QString& file, const QString& sha256, const TDownloadCheck& check);
    TProgramState& ProgramNamed(QLatin1StringView name);

    TUpdateSettings m_settings;
    std::array<TProgramState, ProgramCount> m_programs;
    QDomDocument m_description;
    QStringList m_installedCF;
    QStringList m_downloadList;
    QStringList m_log;
    QString m_installedCFText;
    QString m_offeredCFText;
    QString m_cfResultText;
    int m_cfDownloaded = 0;
};
