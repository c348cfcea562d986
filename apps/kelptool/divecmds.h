#pragma once

#include <QString>
#include <QStringList>

class TKELP_2N;

// kelptool's dive subcommands.
int RunExtract(const QStringList& arguments);
int RunDives(const QStringList& arguments);

// Extracts the dives of image into the device's folder below profilesFolder and prints the
// files written and the summary; returns the exit code. Shared with `read --extract`.
int ExtractAndReport(const TKELP_2N& image, const QString& profilesFolder);
