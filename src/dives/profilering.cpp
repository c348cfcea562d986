/*
 * Walks a profile map with 1-based positions: those below ProfileRingStart are read once, those
 * from it to the map's end form a ring wrapping back to ProfileRingStart. Marker tests read byte
 * pairs through ByteAt and Next, so a pair may straddle the wrap. FindDiveStart scans forward to
 * the map's end; FindDiveEnd goes at most one turn, returning -1 at a start marker.
 */
#include "dives/profilering.h"

#include "devicemodel/kelpconstants.h"

#include <algorithm>

namespace {

constexpr int RingStart = kelp::ProfileRingStart;

} // namespace

TProfileRing::TProfileRing(const TKELP2NMap& profile)
    : m_profile(profile) {}

bool TProfileRing::HasRing() const {
    return Size() >= RingStart;
}

int TProfileRing::RingLength() const {
    return Size() - RingStart + 1;
}

int TProfileRing::RingAdd(int pos, int delta) const {
    const int next = pos + delta;
    if (next <= Size() || !HasRing())
        return next;
    // The device's records are far shorter than the ring, but a position more than one turn
    // ahead still lands in the ring.
    return RingStart + (next - Size() - 1) % RingLength();
}

int TProfileRing::RingPrevious(int pos) const {
    const int previous = pos - 1;
    // Stepping back from RingStart lands on Size(), the ring's last position.
    if (previous < RingStart)
        return Size() + pos - RingStart;
    return previous;
}

int TProfileRing::ByteAt(int pos) const {
    if (pos < 1)
        return -1;
    if (pos > Size()) {
        if (!HasRing())
            return -1;
        pos = RingAdd(RingStart, pos - RingStart);
    }
    return static_cast<quint8>(m_profile.Data().at(pos - 1));
}

int TProfileRing::Next(int pos) const {
    return pos >= RingStart ? RingAdd(pos, 1) : pos + 1;
}

bool TProfileRing::IsPair(int pos, int marker) const {
    return ByteAt(pos) == marker && ByteAt(Next(pos)) == marker;
}

bool TProfileRing::IsStartMarker(int pos) const {
    return IsPair(pos, StartMarker);
}

bool TProfileRing::IsHeaderEndMarker(int pos) const {
    return IsPair(pos, HeaderEndMarker);
}

bool TProfileRing::IsEndMarker(int pos) const {
    return IsPair(pos, EndMarker);
}

int TProfileRing::HeaderLength(int pos) const {
    switch (ByteAt(pos)) {
    case ShortHeaderFormat:
        return 45;
    case LongHeaderFormat:
        return 55;
    default:
        return 0;
    }
}

bool TProfileRing::IsDiveStart(int pos) const {
    if (!IsStartMarker(pos))
        return false;
    const int headerLength = HeaderLength(RingAdd(pos, 2));
    return headerLength != 0 && IsHeaderEndMarker(RingAdd(pos, headerLength));
}

int TProfileRing::FindDiveStart(int from) const {
    for (int p = std::max(from, RingStart); p <= Size(); ++p) {
        if (IsDiveStart(p))
            return p;
    }
    return 0;
}

int TProfileRing::FindDiveEnd(int from) const {
    if (!HasRing())
        return 0;
    int p = from < RingStart ? RingStart : RingAdd(RingStart, from - RingStart);
    // Stopping at the position before p checks every ring position once.
    const int stop = RingPrevious(p);
    while (p != stop) {
        if (IsEndMarker(p))
            return p;
        if (IsStartMarker(p))
            return -1;
        p = RingAdd(p, 1);
    }
    return 0;
}
