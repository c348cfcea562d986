#pragma once

#include "support/simdevice.h"

#include "kelpsim/fault.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTime>

#include <gtest/gtest.h>

// Helpers shared by the KELPDump tests.

// 5 March 2024 14:07 names a dump KELP2N_2403051407.
inline QDateTime DumpMoment(int second = 0) {
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, second));
}
inline const QString kDumpName = QStringLiteral("KELP2N_2403051407");

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The file names in folder, sorted.
inline QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The program version the mains set, for captions and the about box.
class ProgramVersion {
public:
    ProgramVersion()
        : m_before(QCoreApplication::applicationVersion()) {
        QCoreApplication::setApplicationVersion(QStringLiteral(KELP_PROGRAM_VERSION));
    }
    ~ProgramVersion() { QCoreApplication::setApplicationVersion(m_before); }
    ProgramVersion(const ProgramVersion&) = delete;
    ProgramVersion& operator=(const ProgramVersion&) = delete;

private:
    QString m_before;
};

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_before(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (m_wasSet)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_before;
};
