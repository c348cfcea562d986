#pragma once

#include "devicemodel/kelperror.h"

#include <QCoreApplication>
#include <QString>

// A file whose version word is neither of the two set file versions this program knows. The
// caller tells the user that the file is not a KELP settings file and which version it found;
// the image it was to be loaded into has not changed.
class UnknownSetVersionError : public FormatError {
public:
    UnknownSetVersionError(const QString& fileName, int version)
        : FormatError(QCoreApplication::translate(
                          "KelpTexts", "\"%1\" is not a KELP settings file (file version %2; "
                                       "versions 100 and 110 are known)")
                          .arg(fileName)
                          .arg(version))
        , m_fileName(fileName)
        , m_version(version) {}

    QString fileName() const { return m_fileName; }
    int version() const { return m_version; }

private:
    QString m_fileName;
    int m_version;
};
