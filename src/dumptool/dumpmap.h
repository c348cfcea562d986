#pragma once

#include <QString>
#include <QtGlobal>

class TKELP2NMap;

// The outcome of one block read.
struct TBlockRead {
    int count = 0;         // bytes received (and now in the map)
    bool complete = false; // count equals the size asked for
    bool opened = false;   // the port could be opened; false means nothing was sent
};

// Reads one block of the dive computer into map in a serial session of its own: open the
// port, let the device settle, send the command byte and collect up to size bytes. The map
// takes exactly the bytes that arrived (none when the port could not be opened or the device
// stayed silent). Device problems never throw; the result says what arrived. Blocks for the
// protocol's waits (at least 500 ms, up to about 9 s when the device is silent).
TBlockRead ReadBlock(TKELP2NMap& map, quint8 command, const QString& port, int size);

// The firmware version of a fingerprint as the user knows it: byte 1, a dot and byte 2 with
// two digits (2 and 50 give "2.50", 1 and 5 give "1.05"). The map needs at least two bytes.
QString GetVersionText(const TKELP2NMap& map);
