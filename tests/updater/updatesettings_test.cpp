/*
 * Checks that TUpdateSettings::FromConfiguration gives the built-in defaults for an untouched
 * configuration. Once the configuration file is written, the proxy, language, base URL and time
 * limits come from it, and the limits are defaulted or capped as the table shows. KELP_UPDATE_URL
 * wins over any base URL in the configuration.
 */
#include "updater/updatesettings.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/constants.h"
#include "shell/paths.h"
#include "support/scopedenv.h"
#include "support/tempenv.h"
#include "updater/updatesignature.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using UpdateSettings = TempEnvTest;

TEST_F(UpdateSettings, ComeFromTheConfigurationFile) {
    // The variable is pinned for the first part because, as the last check shows, it overrides
    // whatever base URL the configuration holds.
    const ScopedEnv noUrl("KELP_UPDATE_URL", QByteArray());
    const QString config = GetConfigFileName();
    TUpdateSettings settings = TUpdateSettings::FromConfiguration(config);
    EXPECT_EQ(settings.baseUrl, QString(kelp::DefaultUpdateBaseURL));
    EXPECT_TRUE(settings.baseUrl.startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(settings.baseUrl.endsWith(kelp::UpdateFolderPath));
    EXPECT_EQ(settings.language, QStringLiteral("en"));
    EXPECT_FALSE(settings.http.useProxy);
    EXPECT_EQ(settings.programFolder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    // The defaults are 30 s for a silent transfer, 5 minutes per request and 30 minutes for the
    // whole update.
    EXPECT_EQ(settings.http.transferTimeoutMs, 30000);
    EXPECT_EQ(settings.http.requestDeadlineMs, 300000);
    EXPECT_EQ(settings.updateDeadlineMs, 1800000);
    // The programs trust the key they were built with.
    EXPECT_EQ(settings.publicKey, BuiltInUpdatePublicKey());
    EXPECT_TRUE(settings.publicKey.startsWith("-----BEGIN PUBLIC KEY-----"));

    // Each key is written once and a single FromConfiguration call must pick up all five changes
    // together.
    WriteConfigInteger(config, ConfigKey::UseProxy, 1);
    WriteConfigString(config, ConfigKey::ProxyHost, QStringLiteral("proxy.lan"));
    WriteConfigString(config, ConfigKey::ProxyPort, QStringLiteral("3128"));
    WriteConfigString(config, ConfigKey::CFLang, QStringLiteral("de"));
    // The whole base is configured; a missing final "/" is added.
    WriteConfigString(config, ConfigKey::UpdateURL,
                      QStringLiteral("http://mirror.lan/download/kelptools/autoupd"));
    settings = TUpdateSettings::FromConfiguration(config);
    EXPECT_TRUE(settings.http.useProxy);
    EXPECT_EQ(settings.http.proxyHost, QStringLiteral("proxy.lan"));
    EXPECT_EQ(settings.http.proxyPort, QStringLiteral("3128"));
    EXPECT_EQ(settings.language, QStringLiteral("de"));
    EXPECT_EQ(settings.baseUrl, QStringLiteral("http://mirror.lan/download/kelptools/autoupd/"));

    // Time limits in seconds; what is no positive number gives the default, a day at most.
    const struct {
        const char* request;
        const char* update;
        int requestMs;
        int updateMs;
    } limits[] = {{"60", "600", 60000, 600000},
                  {"0", "-5", 300000, 1800000},
                  {"soon", "", 300000, 1800000},
                  {"999999", "86400", 86400000, 86400000}};
    // Each row writes both keys by section and key name and expects milliseconds. "60" gives
    // 60000. "0", "-5", "soon" and "" fall back to 300000 and 1800000. "999999" is cut to
    // 86400000, while "86400" is exactly that day.
    for (const auto& l : limits) {
        WriteConfigString(config, QString(ConfigKey::RequestDeadline.section),
                          QString(ConfigKey::RequestDeadline.key), QString::fromLatin1(l.request));
        WriteConfigString(config, QString(ConfigKey::UpdateDeadline.section),
                          QString(ConfigKey::UpdateDeadline.key), QString::fromLatin1(l.update));
        settings = TUpdateSettings::FromConfiguration(config);
        // The streamed text names the row whose value failed.
        EXPECT_EQ(settings.http.requestDeadlineMs, l.requestMs) << l.request;
        EXPECT_EQ(settings.updateDeadlineMs, l.updateMs) << l.update;
    }

    // The variable is set after the configuration gained a mirror URL, and it still replaces that
    // URL.
    const ScopedEnv url("KELP_UPDATE_URL", "http://127.0.0.1:8080/download/kelptools/autoupd/");
    EXPECT_EQ(TUpdateSettings::FromConfiguration(config).baseUrl,
              QStringLiteral("http://127.0.0.1:8080/download/kelptools/autoupd/"));
}

} // namespace
