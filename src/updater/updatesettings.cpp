/*
 * Builds the updater's settings from the configuration file, the environment, the running
 * program's folder and the build. These cover the server URL, proxy, language, time limits,
 * built-in public key, package management and the user's definition folder.
 */
#include "updater/updatesettings.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/installation.h"
#include "shell/paths.h"
#include "updater/updatesignature.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A time limit of the configuration file in milliseconds; at most a day.
int DeadlineMs(const QString& configFile, const ConfigIntegerKey& key) {
    // A missing or non-positive value takes the key's default. The seconds are capped at one day
    // before conversion, so 90000 gives 86400000 ms and the result fits in an int.
    int seconds = ReadConfigInteger(configFile, key);
    if (seconds <= 0)
        seconds = key.defaultValue;
    return std::min(seconds, 24 * 3600) * 1000;
}

} // namespace

QString UpdateBaseURL(const QString& configFile) {
    // The environment variable wins over the configuration file. A trailing "/" is added so file
    // names can be appended directly; for example, "srv/kelp" becomes "srv/kelp/".
    QString url = qEnvironmentVariable("KELP_UPDATE_URL").trimmed();
    if (url.isEmpty())
        url = ReadConfigString(configFile, ConfigKey::UpdateURL).trimmed();
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

TUpdateSettings TUpdateSettings::FromConfiguration(const QString& configFile) {
    TUpdateSettings settings;
    settings.baseUrl = UpdateBaseURL(configFile);
    settings.programFolder = IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath());
    settings.language = ReadConfigString(configFile, ConfigKey::CFLang);
    settings.http.useProxy = ReadConfigInteger(configFile, ConfigKey::UseProxy) != 0;
    settings.http.proxyHost = ReadConfigString(configFile, ConfigKey::ProxyHost);
    settings.http.proxyPort = ReadConfigString(configFile, ConfigKey::ProxyPort);
    settings.http.requestDeadlineMs = DeadlineMs(configFile, ConfigKey::RequestDeadline);
    settings.updateDeadlineMs = DeadlineMs(configFile, ConfigKey::UpdateDeadline);
    settings.publicKey = BuiltInUpdatePublicKey();
    settings.packageManaged = IsPackageManaged();
    settings.userCFFolder = GetUserCFFolder();
    return settings;
}
