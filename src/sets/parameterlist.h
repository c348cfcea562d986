#pragma once

#include <QStringList>

class TCFList;
class TKELP_2N;

// The two parameter lists of an image, appended to lines (an empty line is an empty string).
// cfList supplies the custom function titles (a number beyond its entries has none). Only
// reads the image; rows whose bytes are missing or invalid show a marker (sets/reportformat.h)
// and the rest of the report still prints.

// The List: one line per setting as the user reads it, the firmware-dependent view and
// diluent rows, and the GetCFCount custom function lines.
void BuildParameterList(const TCFList& cfList, const TKELP_2N& image, QStringList& lines);

// The Technical List: every setting with its value and the raw bytes behind it with their
// positions in decimal, hex and binary, and all 96 custom functions.
void BuildTechnicalParameterList(const TCFList& cfList, const TKELP_2N& image, QStringList& lines);
