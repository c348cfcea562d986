#pragma once

#include <QString>
#include <QStringList>

// The family's file dialog filters are written as description|pattern pairs, several patterns
// separated by ";" ("KELP settings files|*.kelp"). Qt's dialogs take one "description
// (patterns)" entry per filter, patterns separated by blanks. Returns those entries; a text
// without "|" is a bare pattern and stays as it is. A description that already ends in a
// parenthesised list of patterns gets the list of its pair instead, so that the patterns Qt
// reads are exactly the pair's ("(*.bb0, *.bb1)" would otherwise match "*.bb0," literally).
QStringList QtFileFilters(const QString& filter);
