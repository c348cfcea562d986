/*
 * Adds 15-bit custom function words, version numbers, paired-byte report lines and ring stepping
 * on top of TBinMap's checked accessors.
 */
#include "devicemodel/kelp2nmap.h"

int TKELP2NMap::GetWord15(int pos) const {
    return GetWord(pos) & 0x7FFF;
}

void TKELP2NMap::SetWord15(int pos, int value, bool withHighByte) {
    SetWord(pos, withHighByte ? value : (value & 0xFF));
}

int TKELP2NMap::GetVersion() const {
    return GetByte(1) * 100 + GetByte(2);
}

QString TKELP2NMap::TwoByteText(int pos, int kind) const {
    CheckRange(pos, 2);
    return ByteText(pos, kind) + QLatin1Char(' ') + ByteText(pos + 1, kind);
}

// Wraps only once: with ringStart 100 and Size 500, pos 498 plus delta 5 gives 102.
int TKELP2NMap::RingPos(int ringStart, int pos, int delta) const {
    const int next = pos + delta;
    if (next <= Size())
        return next;
    return ringStart + (next - Size()) - 1;
}
