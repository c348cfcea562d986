#pragma once

#include <QString>
#include <QStringList>

class TKELP_2N;

// kelptool's configuration set subcommands.
int RunInfo(const QStringList& arguments);
int RunConvert(const QStringList& arguments);

// Saves the image as a new set file stamped now; prints the file written and returns its
// name. Throws KelpError when the file cannot be written.
QString SaveImageAsSet(TKELP_2N& image, const QString& fileName, int firmwareVersion,
                       const QString& comment);
