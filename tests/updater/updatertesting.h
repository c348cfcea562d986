#pragma once

#include "support/files.h"
#include "support/httptestserver.h"
#include "support/tempenv.h"
#include "updater/updatesettings.h"
#include "updater/versionnumbers.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// One program entry of a test description.
struct OfferedProgram {
    OfferedProgram(QString name_, QString version_, QString file_, QString sha256_ = {})
        : name(std::move(name_))
        , version(std::move(version_))
        , file(std::move(file_))
        , sha256(std::move(sha256_)) {}
    QString name;
    QString version; // the element's text, e.g. "1002000"
    QString file;
    QString sha256; // attribute of "file" when not empty
};

// kelptools.xml with the programs and, per language, the definition files named.
inline QByteArray DescriptionXml(const std::vector<OfferedProgram>& programs,
                                 const std::vector<std::pair<QString, QStringList>>& cf = {}) {
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<kelptools>\n");
    for (const OfferedProgram& p : programs) {
        const QString sum =
            p.sha256.isEmpty() ? QString() : QStringLiteral(" sha256=\"%1\"").arg(p.sha256);
        xml += QStringLiteral("  <%1><en><version>%2</version><file%3>%4</file></en></%1>\n")
                   .arg(p.name, p.version, sum, p.file);
    }
    if (!cf.empty()) {
        xml += QStringLiteral("  <customfunctions>\n");
        for (const auto& [language, files] : cf) {
            xml += QStringLiteral("    <%1>").arg(language);
            for (int i = 0; i < files.size(); ++i)
                xml += QStringLiteral("<f%1>%2</f%1>").arg(i).arg(files.at(i));
            xml += QStringLiteral("</%1>\n").arg(language);
        }
        xml += QStringLiteral("  </customfunctions>\n");
    }
    xml += QStringLiteral("</kelptools>\n");
    return xml.toUtf8();
}

// A definition file the custom function list loads (one of the demo files).
inline QByteArray DefinitionFileBytes() {
    return FileBytes(QStringLiteral(KELP_SOURCE_DIR "/data/cf/cf_en_221.cfg"));
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A program file of the family: some code bytes around the version marker.
inline QByteArray ProgramBytes(const QString& version) {
    return QByteArray(300, '\x7f') + VersionMarker(version) + QByteArray(1, '\0') +
           QByteArray(200, '\x01');
}

// Fixture: a program folder, the update server double and settings pointing at both.
class UpdaterFixture : public ::testing::Test {
protected:
    TUpdateSettings Settings() const {
        TUpdateSettings settings;
        settings.baseUrl = server.baseUrl();
        settings.programFolder = folder.path() + QLatin1Char('/');
        settings.language = QStringLiteral("en");
        settings.http.transferTimeoutMs = 5000;
        settings.http.firstRetryMs = 0;
        settings.http.secondRetryMs = 0;
        return settings;
    }
    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }
    void Install(const QString& name, const QString& version) const {
        WriteBytes(InFolder(name), ProgramBytes(version));
    }
    void InstallDefinition(const QString& name) const {
        WriteBytes(InFolder(name), DefinitionFileBytes());
    }

    // The user's folders (definition files among them) lie in a temporary home.
    TempEnv env;
    QTemporaryDir folder;
    HttpTestServer server;
};
