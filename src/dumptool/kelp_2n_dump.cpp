/*
 * Each Read method hands ReadBlock one of the image's maps, together with the device command for
 * that block and its size, and ReadBlock replaces the map's contents with the bytes that arrived.
 * Each Save method writes one map unchanged.
 */
#include "dumptool/kelp_2n_dump.h"

#include "devicelink/devicecommands.h"

TBlockRead TKELP_2N_Dump::ReadFingerprint(const QString& port) {
    return ReadBlock(Fingerprint(), DeviceCommand::Fingerprint, port, DeviceSizes::Fingerprint);
}

TBlockRead TKELP_2N_Dump::ReadBank0(const QString& port) {
    return ReadBlock(Bank0(), DeviceCommand::ReadBank0, port, DeviceSizes::Bank);
}

TBlockRead TKELP_2N_Dump::ReadBank1(const QString& port) {
    return ReadBlock(Bank1(), DeviceCommand::ReadBank1, port, DeviceSizes::Bank);
}

TBlockRead TKELP_2N_Dump::ReadBank2(const QString& port) {
    return ReadBlock(Bank2(), DeviceCommand::ReadBank2, port, DeviceSizes::Bank);
}

// Only the profile takes its size from the caller, because that length depends on the firmware
// (see DumpProfileLength).
TBlockRead TKELP_2N_Dump::ReadProfile(const QString& port, int size) {
    return ReadBlock(Profile(), DeviceCommand::ReadProfile, port, size);
}

void TKELP_2N_Dump::SaveBank0File(const QString& fileName) const {
    Bank0().SaveToFile(fileName);
}

void TKELP_2N_Dump::SaveBank1File(const QString& fileName) const {
    Bank1().SaveToFile(fileName);
}

void TKELP_2N_Dump::SaveBank2File(const QString& fileName) const {
    Bank2().SaveToFile(fileName);
}

void TKELP_2N_Dump::SaveProfileFile(const QString& fileName) const {
    Profile().SaveToFile(fileName);
}
