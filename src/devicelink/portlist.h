#pragma once

#include <QString>
#include <QStringList>

// The port list rule shared by every device dialog, KELPDump and kelptool.
//
// The offered names are the platform's serial ports plus the names in the environment
// variable KELP_EXTRA_PORTS (separated by ':' on Unix, ';' on Windows; this is how a virtual
// device appears), each once, sorted without regard to letter case (COM10 before COM3).
// On Unix the full device path is offered (/dev/ttyUSB0), as users know it.
QStringList AvailablePortNames();

// Sorts and de-duplicates names as the rule says.
QStringList SortedPortNames(QStringList names);

// The entry to select: the one equal to the stored port with surrounding blanks removed,
// otherwise the first; -1 for an empty list.
int SelectedPortIndex(const QStringList& ports, const QString& storedPort);

// Empty when the port can be opened; otherwise one sentence that says why not and what to
// do (a missing port, missing permission — on Linux the user must be in the dialout group —
// or a port in use). Opens and closes the port once.
QString PortOpenProblem(const QString& port);
