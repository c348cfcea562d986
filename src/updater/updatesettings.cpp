#include "updater/updatesettings.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"

#include <QCoreApplication>

QString UpdateBaseURL(const QString& configFile) {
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
    return settings;
}
