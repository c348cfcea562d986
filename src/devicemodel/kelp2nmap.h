#pragma once

#include "devicemodel/binmap.h"

// The byte map of the KELP banks, fingerprint and status-and-profile memory: adds the device's
// 15-bit words (custom function values, whose bit 15 the firmware uses as a flag), the
// version bytes and positions in the profile ring.
class TKELP2NMap : public TBinMap {
public:
    explicit TKELP2NMap(int size = 0, const QString& name = {})
        : TBinMap(size, name) {}

    // Little-endian word at pos with bit 15 ignored (0..32767).
    int GetWord15(int pos) const;
    // Low byte at pos; bits 8-15 at pos + 1 with withHighByte, otherwise 0 there.
    void SetWord15(int pos, int value, bool withHighByte);
    // Byte 1 * 100 + byte 2.
    int GetVersion() const;
    // ByteText of pos and of pos + 1, separated by a space.
    QString TwoByteText(int pos, int kind) const;
    // pos + delta, continuing at ringStart after running past the end of the map. Positions
    // only; nothing is read.
    int RingPos(int ringStart, int pos, int delta) const;
};
