#pragma once

// Running the built or installed programs as users and scripts start them: without a display,
// in a home of their own.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The five programs of the family.
inline const QStringList& FamilyPrograms() {
    static const QStringList programs = {QStringLiteral("kelpconfig"), QStringLiteral("kelpdump"),
                                         QStringLiteral("kelptool"), QStringLiteral("kelptupd"),
                                         QStringLiteral("kelpsim")};
    return programs;
}

inline QString BuiltProgram(const QString& name) {
    return QStringLiteral(KELP_BINARY_DIR "/bin/") + name;
}

// An environment without any display or platform choice, with HOME, APPDATA and the XDG
// folders in home, so nothing the user has changes what the programs find.
inline QProcessEnvironment NoDisplayEnvironment(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("APPDATA"), home + QStringLiteral("/appdata"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    return environment;
}

inline ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        run.err = QStringLiteral("did not end");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The long options ("--port") a help text names, each once.
inline QStringList LongOptions(const QString& help) {
    QStringList options;
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z0-9][a-z0-9-]*"));
    for (const QRegularExpressionMatch& match : option.globalMatch(help)) {
        if (!options.contains(match.captured()))
            options.append(match.captured());
    }
    return options;
}

// A temporary home for the programs' runs.
class ProgramTestBase : public ::testing::Test {
protected:
    QString Home() const { return m_home.path(); }
    QProcessEnvironment Environment() const { return NoDisplayEnvironment(Home()); }

    QTemporaryDir m_home;
};
