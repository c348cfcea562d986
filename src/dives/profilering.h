#pragma once

#include "devicemodel/kelp2nmap.h"

// The profile ring of the status-and-profile memory: positions 267 to Size of the map, in
// which the device logs its dives one record after the other and continues at 267 after the
// end. A record starts with the marker FA FA and its format byte, has FB FB after its header
// and ends with FD FD.
//
// The ring only reads the map it was given, which must outlive it. Every read goes through
// the ring, so no operation reads outside the map: a marker pair whose first byte is the last
// byte of the map continues at 267, as the device writes it (a record may break anywhere,
// also inside a marker). A map without ring bytes (shorter than 267) holds no dive.
class TProfileRing {
public:
    static constexpr int StartMarker = 0xFA;
    static constexpr int HeaderEndMarker = 0xFB;
    static constexpr int EndMarker = 0xFD;
    static constexpr int ShortHeaderFormat = 0x20; // 45-byte header
    static constexpr int LongHeaderFormat = 0x21;  // 55-byte header

    explicit TProfileRing(const TKELP2NMap& profile);

    const TKELP2NMap& Profile() const { return m_profile; }
    int Size() const { return m_profile.Size(); }
    bool HasRing() const;

    // pos + delta, continuing at 267 after running past the end of the map (delta >= 0).
    int RingAdd(int pos, int delta) const;
    // pos - 1; the position before 267 is Size.
    int RingPrevious(int pos) const;

    // The pair at pos and the ring position after it; false for positions outside the map.
    bool IsStartMarker(int pos) const;
    bool IsHeaderEndMarker(int pos) const;
    bool IsEndMarker(int pos) const;
    // 45 or 55 by the format byte at pos, 0 for any other byte (no dive).
    int HeaderLength(int pos) const;
    // A start marker, a known format byte, and the header end marker after that header.
    bool IsDiveStart(int pos) const;

    // The first dive start from `from` (at least 267) up to Size, without wrapping; 0 when
    // there is none.
    int FindDiveStart(int from) const;
    // Walks one turn of the ring from `from` (267 when below the ring): the position of the
    // first end marker, -1 when a start marker comes first, 0 when there is neither.
    int FindDiveEnd(int from) const;

private:
    // The byte at pos with positions past the end continuing in the ring; -1 outside the map.
    int ByteAt(int pos) const;
    int Next(int pos) const;
    bool IsPair(int pos, int marker) const;
    int RingLength() const;

    const TKELP2NMap& m_profile;
};
