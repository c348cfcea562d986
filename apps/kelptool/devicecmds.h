/*
 * Declares kelptool's device subcommands, each returning the exit code: 0 on success, 1 on
 * failure, 2 on wrong usage.
 */
#pragma once

#include <QStringList>

// kelptool's device subcommands.
int RunPorts(const QStringList& arguments);
int RunRead(const QStringList& arguments);
int RunWrite(const QStringList& arguments);
int RunClock(const QStringList& arguments);
int RunResetDeco(const QStringList& arguments);
