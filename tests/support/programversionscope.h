#pragma once

#include <QCoreApplication>
#include <QString>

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
