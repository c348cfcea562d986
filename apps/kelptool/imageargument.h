#pragma once

#include <QString>

class TKELP_2N;

// IMAGE arguments of kelptool's commands: a path ending in ".kelp" (any case) is a
// configuration set file; anything else names a binary set, either by its base name (BASE.bb0
// and BASE.bb1 required, BASE.bb2 and BASE.bsp read when present) or by one of its members
// (dump.bsp stands for dump).
bool IsSetFileArgument(const QString& argument);

// The base name a binary set argument stands for: the argument without a ".bb0", ".bb1",
// ".bb2" or ".bsp" ending (any case), else the argument itself.
QString BinarySetArgumentBase(const QString& argument);

// Loads the argument into image (a set file fills header and banks, a binary set the banks it
// has and the profile). Throws KelpError whose message names the file and, when a member is
// missing, says what IMAGE may be.
void LoadImageArgument(TKELP_2N& image, const QString& argument);
