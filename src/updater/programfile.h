#pragma once

#include <QString>

// Whether a downloaded file is a program of the family that may replace an installed one.

// Empty when the file at path is an executable for this computer (an ELF program or shared
// object of the same class, byte order and machine as the running program) that carries the
// family's version marker with exactly the version offered; otherwise why not.
QString ProgramFileProblem(const QString& path, quint32 offered);

// Lower-case hexadecimal SHA-256 of the file at path; empty when it cannot be read.
QString FileSha256Text(const QString& path);
