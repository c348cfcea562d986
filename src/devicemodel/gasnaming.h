#pragma once

#include <QString>

// Short gas names for the reports and the depth figures shown next to each gas. Depths are
// whole metres, cut towards zero.

// "TX18/45", "Air", "Oxygen" or "EAN32".
QString GasName(int o2, int he);
// Maximum operating depth at that ppO2 (bar); 0 for a gas without oxygen.
int GasMOD(double ppO2, int o2);
// The depth END and EAD are figured at: the change depth when set, otherwise the MOD.
int GasReferenceDepth(int changeDepth, int mod);
// Equivalent narcotic depth and equivalent air depth at that depth.
int GasEND(int depth, int o2, int he);
int GasEAD(int depth, int o2, int he);
