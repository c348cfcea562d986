#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

// A temporary folder that stands in for the user's home: APPDATA, HOME, XDG_CONFIG_HOME and
// XDG_DATA_HOME point into it while the object lives, so configuration files and user folders of a
// test never touch the real ones. The previous values come back on destruction.
class TempEnv {
public:
    TempEnv();
    ~TempEnv();
    TempEnv(const TempEnv&) = delete;
    TempEnv& operator=(const TempEnv&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString appData() const; // the APPDATA value, without KELPTools

private:
    void set(const char* name, const QByteArray& value);

    QTemporaryDir m_dir;
    std::map<QByteArray, std::pair<bool, QByteArray>> m_saved;
};

// Fixture for tests that read or write user files.
class TempEnvTest : public ::testing::Test {
protected:
    TempEnv env;
};
