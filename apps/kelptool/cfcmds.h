#pragma once

#include <QStringList>

// kelptool cf: which definition file and layout a firmware gets, and what they describe.
int RunCf(const QStringList& arguments);
