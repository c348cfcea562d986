#pragma once

#include <QString>

class TKELP_2N_Com;

// The default set: banks 0 to 2 as the raw bank files kelp2def.bb0, .bb1 and .bb2 in a folder
// (the application data folder). It has no header. Loading it is the image's LoadDefaultSet.

// folder/kelp2def.bb<bank> for bank 0 to 2.
QString DefaultSetFileName(const QString& folder, int bank);

// True when folder holds kelp2def.bb0, i.e. a default set would load.
bool DefaultSetExists(const QString& folder);

// Writes the image's banks 0, 1 and 2 as the default set, replacing existing files. The three
// files are one group: when one cannot be written (FileCreateError naming it), none is, and
// an existing default set stays as it was.
void SaveDefaultSet(const TKELP_2N_Com& image, const QString& folder);
