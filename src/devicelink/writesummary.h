#pragma once

#include "devicelink/writeout.h"

#include <QString>
#include <QStringList>

// What a user needs first after a write that failed, in plain words, before the transfer log:
// what the dive computer holds now, bank by bank (written completely, partly up to which byte,
// or not at all); where its settings from before the write were kept (the backup set) and how
// to put them back, in KELPConfig and with kelptool, or that no backup was made. A write that
// sent nothing says so, with the line's problem when there was one (see transferhelp.h).
// port: the port of the write, for the command line shown. Empty for a write that succeeded.
QStringList WriteFailureSummary(const WriteResult& result, const QString& port);

// A path or port as one word of a shell command line: quoted when it needs to be.
QString ShellWord(const QString& text);
