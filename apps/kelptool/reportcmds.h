#pragma once

#include <QStringList>

// kelptool's text reports: the lines the list window shows, one per output line.

// list [--technical] IMAGE: the List or the Technical List.
int RunList(const QStringList& arguments);
// dump [--profile] IMAGE: the three banks, or the status-and-profile memory, in hex.
int RunDump(const QStringList& arguments);
// diff / compare IMAGE FILE.kelp: the settings side by side, what differs or everything.
int RunDiff(const QStringList& arguments);
int RunCompare(const QStringList& arguments);
// dump-diff / dump-compare IMAGE FILE.kelp: the bank bytes side by side.
int RunDumpDiff(const QStringList& arguments);
int RunDumpCompare(const QStringList& arguments);
