#pragma once

#include "devicelink/devicecommands.h"

#include <QString>
#include <QStringList>

#include <functional>

class TKELP_2N;
class TSerialSession;

// Progress of a bank write: bank 0..2 and the position just sent (5..256).
using BankProgressFn = std::function<void(int bank, int position)>;

struct WriteResult {
    bool ok = false;         // every bank written and every echo matched
    bool hasBank2 = false;   // the device's firmware has bank 2 (known after the preliminary read)
    int firmwareVersion = 0; // the device's, from the preliminary read; 0 when that failed
};

// Writes the settings banks of `image` to the device on `port`.
//
// Reads the device first (no profile), keeps the device's battery and temperature statistics
// unless overwriteAll, reconciles the custom functions beyond the image's count with the
// device's, then sends banks 0, 1 and (firmware above 2.21) 2, positions 5-256, checking the
// echo of every byte. `image` itself is not changed: the adjustments go into a copy. Every
// step is appended to log. Device problems never throw; they end in ok == false.
WriteResult WriteToDevice(const TKELP_2N& image, const QString& port, bool overwriteAll,
                          QStringList& log, const BankProgressFn& progress = {});

// The adjustments the write makes to its copy of the image after the preliminary read:
// statistics kept (unless overwriteAll), custom functions created or cleared, bank 0
// position 93 taken from the device. Exposed for tests and for showing what would change.
void PrepareWriteImage(TKELP_2N& writeImage, const TKELP_2N& deviceImage, bool overwriteAll,
                       QStringList& log);

// Sends one bank with per-byte echo check; false when the device did not accept the command
// or echoed a different byte.
bool WriteBank(TSerialSession& session, const TKELP_2N& image, int bank, QStringList& log,
               const BankProgressFn& progress);
