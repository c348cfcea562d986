#pragma once

#include <QString>

// "R " + major.minor.revision of the running program's version, which each main sets from its
// CMake project version (QCoreApplication::setApplicationVersion(KELP_PROGRAM_VERSION)).
// Version 1.1.0.1 gives "R 1.1.0".
QString ProgramVersionText();

// The same for a given version text major.minor.revision.build; missing or non-numeric parts
// count as 0.
QString ProgramVersionText(const QString& version);
