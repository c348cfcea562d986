#pragma once

#include "updater/httpget.h"
#include "updater/updatedescription.h"

#include <QString>

// Everything the updater needs to know before it asks the server.
struct TUpdateSettings {
    // The server's base URL, path included, ending with "/"; the description and every
    // download are fetched from it + file name.
    QString baseUrl;
    // Where the programs and the definition files live, with a trailing delimiter.
    QString programFolder;
    // Language code of the definition files the user reads ("CFLANG").
    QString language;
    THttpSettings http;
    // How long the check, and the downloads, may take in all.
    int updateDeadlineMs = 1800 * 1000;
    TDescriptionLimits limits;
    // The key the description's signature must verify with (PEM): the built-in one.
    QByteArray publicKey;
    // The programs belong to a package manager: a newer program is only reported, and new
    // definition files go to userCFFolder instead of the program folder.
    bool packageManaged = false;
    // The user's folder for definition files (with a trailing delimiter).
    QString userCFFolder;

    // Where downloaded definition files go.
    QString DefinitionFolder() const { return packageManaged ? userCFFolder : programFolder; }

    // The settings of the configuration file configFile: proxy ("UseProxy", "ProxyHost",
    // "ProxyPort"), time limits ("RequestDeadline", "UpdateDeadline"), language and server
    // ("UpdateURL", overridden by the environment variable KELP_UPDATE_URL); the program
    // folder is the running program's folder, the public key the built-in one; whether the
    // programs are package-managed comes from the build.
    static TUpdateSettings FromConfiguration(const QString& configFile);
};

// The base URL from KELP_UPDATE_URL, else the configuration file's "UpdateURL", else the
// family's server; a final "/" is added when missing.
QString UpdateBaseURL(const QString& configFile);
