#pragma once

#include "support/files.h"
#include "support/httptestserver.h"
#include "support/tempenv.h"
#include "updater/updatesettings.h"
#include "updater/updatesignature.h"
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

// The ELF header of the test program itself: that of a program for this machine.
inline QByteArray OwnElfHeader() {
    QFile self(QStringLiteral("/proc/self/exe"));
    return self.open(QIODevice::ReadOnly) ? self.read(64) : QByteArray();
}

// A program file of the family for this machine: an ELF header, some code bytes and the
// version marker.
inline QByteArray ProgramBytes(const QString& version) {
    return OwnElfHeader() + QByteArray(300, '\x7f') + VersionMarker(version) + QByteArray(1, '\0') +
           QByteArray(200, '\x01');
}

// A key of the tests' own (tests/data/keys): "test-update.pem" is the public key the tests'
// updaters trust, "test-update-private.pem" its private half, "other-private.pem" a key they
// do not trust.
inline QByteArray TestKey(const QString& name) {
    return FileBytes(QStringLiteral(KELP_SOURCE_DIR "/tests/data/keys/") + name);
}

inline QByteArray TestSignature(const QByteArray& description,
                                const QString& key = QStringLiteral("test-update-private.pem")) {
    return SignUpdateDescription(description, TestKey(key));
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
        settings.http.requestDeadlineMs = 20000;
        settings.updateDeadlineMs = 60000;
        settings.http.firstRetryMs = 0;
        settings.http.secondRetryMs = 0;
        settings.publicKey = TestKey(QStringLiteral("test-update.pem"));
        return settings;
    }
    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }
    void Install(const QString& name, const QString& version) const {
        WriteBytes(InFolder(name), ProgramBytes(version));
    }
    void InstallDefinition(const QString& name) const {
        WriteBytes(InFolder(name), DefinitionFileBytes());
    }
    // Serves the description and its signature made with the tests' key.
    void ServeDescription(const QByteArray& xml) {
        server.serve(QStringLiteral("kelptools.xml"), xml);
        server.serve(QStringLiteral("kelptools.xml.sig"), TestSignature(xml));
    }
    static void SetTimeLimits(TUpdateSettings& settings, int silenceMs, int requestMs,
                              int updateMs) {
        settings.http.transferTimeoutMs = silenceMs;
        settings.http.requestDeadlineMs = requestMs;
        settings.updateDeadlineMs = updateMs;
    }

    // The user's folders (definition files among them) lie in a temporary home.
    TempEnv env;
    QTemporaryDir folder;
    HttpTestServer server;
};
