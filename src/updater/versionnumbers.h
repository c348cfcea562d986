#pragma once

#include <QString>
#include <QStringList>

// Version numbers of the updater: major * 1000000 + minor * 1000 + revision (1.1.0 is 1001000).

// Over the names longer than 8 characters whose characters 4-5 equal language (cf_ll_fff.cfg):
// the digits among characters 7-9 read as one number; the largest, 0 when there is none.
int HighestCFVersion(const QStringList& files, const QString& language);

// The version of an installed program file, read without running it: every program of the
// family carries the marker "KELPTOOLS-VERSION:" followed by major.minor.revision.build
// (build ignored). False, with version 0, when the file is missing or has no such marker.
bool FileVersionNumber(const QString& fileName, quint32& version);

// The version marker's text that a program file carries for versionText ("1.1.0.1"); what the
// build compiles into every program.
QByteArray VersionMarker(const QString& versionText);

// major.minor.revision in decimal: 1001001 gives "1.1.1", 1000000 "1.0.0".
QString VersionNumberText(quint32 version);
