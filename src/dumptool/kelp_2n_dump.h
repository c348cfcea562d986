#pragma once

#include "devicemodel/kelp_2n.h"
#include "dumptool/dumpmap.h"

#include <QString>

// KELPDump's memory image: it fills its maps block by block straight from the device, each
// block in a serial session of its own and without a transfer log, and writes them
// uninterpreted as bank files. Every read resizes its map to what arrived.
class TKELP_2N_Dump : public TKELP_2N {
public:
    explicit TKELP_2N_Dump(const Clock& clock = systemClock())
        : TKELP_2N(clock) {}

    TBlockRead ReadFingerprint(const QString& port);
    TBlockRead ReadBank0(const QString& port);
    TBlockRead ReadBank1(const QString& port);
    TBlockRead ReadBank2(const QString& port);
    // size is the status-and-profile length of the device's firmware.
    TBlockRead ReadProfile(const QString& port, int size);

    // Each writes its map as it is (also short or empty); throws FileCreateError.
    void SaveBank0File(const QString& fileName) const;
    void SaveBank1File(const QString& fileName) const;
    void SaveBank2File(const QString& fileName) const;
    void SaveProfileFile(const QString& fileName) const;
};
