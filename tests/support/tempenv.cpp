/*
 * Builds a home tree inside a QTemporaryDir and points the user-folder environment variables at
 * it. The first prior state of each variable is remembered, so the destructor can put back its
 * value or unset it.
 */
#include "support/tempenv.h"

#include <QDir>
#include <QStandardPaths>

TempEnv::TempEnv() {
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("appdata"));
    root.mkpath(QStringLiteral("home/Documents"));
    root.mkpath(QStringLiteral("home/.config"));
    root.mkpath(QStringLiteral("home/.local/share"));
    set("APPDATA", root.filePath(QStringLiteral("appdata")).toUtf8());
    set("HOME", root.filePath(QStringLiteral("home")).toUtf8());
    set("XDG_CONFIG_HOME", root.filePath(QStringLiteral("home/.config")).toUtf8());
    set("XDG_DATA_HOME", root.filePath(QStringLiteral("home/.local/share")).toUtf8());
    set("XDG_DOCUMENTS_DIR", root.filePath(QStringLiteral("home/Documents")).toUtf8());
    // Test mode is switched off so QStandardPaths resolves the usual locations, which now follow
    // the variables just set.
    QStandardPaths::setTestModeEnabled(false);
}

TempEnv::~TempEnv() {
    for (const auto& [name, old] : m_saved) {
        if (old.first)
            qputenv(name.constData(), old.second);
        else
            qunsetenv(name.constData());
    }
}

QString TempEnv::appData() const {
    return QDir(m_dir.path()).filePath(QStringLiteral("appdata"));
}

void TempEnv::set(const char* name, const QByteArray& value) {
    // Only the first set() of a name saves its state, so setting a variable twice still restores
    // the value it had before the object.
    if (!m_saved.count(name))
        m_saved[name] = {qEnvironmentVariableIsSet(name), qgetenv(name)};
    qputenv(name, value);
}
