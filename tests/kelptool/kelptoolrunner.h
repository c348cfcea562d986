/*
 * Gives kelptool tests a fixture with a fresh temporary folder. SetUp checks that the program
 * exists, Write and Read move bytes into and out of the folder, and Kelptool runs the program
 * there and collects its exit code and UTF-8 output in a ToolRun.
 */
#pragma once

// Runs the kelptool program as users do; the program is built beside the tests.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct ToolRun {
    // Stays -1 when the program does not finish within the wait.
    int exitCode = -1;
    QString out;
    QString err;
};

// Fixture: a temporary working folder and a way to run kelptool in it.
class KelptoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(Program()))
            GTEST_FAIL() << "build the kelptool target first: " << Program().toStdString();
    }

    static QString Program() { return QStringLiteral(KELP_BINARY_DIR "/bin/kelptool"); }

    ToolRun Kelptool(
        const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.setProcessEnvironment(environment);
        process.start(Program(), arguments);
        ToolRun run;
        // After 60 seconds the run comes back with exit code -1 and empty output.
        if (!process.waitForFinished(60000))
            return run;
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        // A failed ASSERT returns only from this helper, but the failure still marks the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        // A missing file and an empty file both give an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};
