#pragma once

#include "sets/comparemode.h"

#include <QStringList>

class TKELP_2N_Com;

// Bytes 1 to 256 of banks 0, 1 and 2 of the working image and of a set file side by side in
// decimal, hex and binary, each bank under its heading, appended to lines; in difference mode
// only positions whose bytes differ. The status-and-profile memory is not compared. A position
// beyond a shorter bank shows "---" for that side and differs from any byte.
void BuildByteComparison(const TKELP_2N_Com& working, const TKELP_2N_Com& file, CompareMode mode,
                         QStringList& lines);
