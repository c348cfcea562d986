#pragma once

#include <QByteArray>
#include <QString>

// Empty when data, downloaded as the definition file fileName (cf_ll_fff.cfg), loads as a
// custom function definition file of that language and version with at least one function;
// otherwise the reason. A definition file that does not load must not replace a good one.
QString DefinitionFileProblem(const QString& fileName, const QByteArray& data);
