#pragma once

#include <QStringList>

class TBinMap;
class TKELP_2N_Com;

// Hex dumps of an image, appended to lines: each line is the 1-based position of its first
// byte in five digits, then up to ten bytes as " " and two upper-case hex digits.

// Positions first to last of map; last is cut to the map's size, first raised to 1.
void DumpMap(const TBinMap& map, int first, int last, QStringList& lines);

// Banks 0, 1 and 2, each whole under its heading ("EEPROM Bank0"...); no title, no "Done".
void BuildSettingsDump(const TKELP_2N_Com& image, QStringList& lines);

// The whole status-and-profile memory under the heading "Status and Profile".
void BuildProfileDump(const TKELP_2N_Com& image, QStringList& lines);
