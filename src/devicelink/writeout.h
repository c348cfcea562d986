#pragma once

#include "devicelink/devicecommands.h"
#include "devicelink/linkfailure.h"
#include "devicemodel/kelp_2n.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TSerialSession;

// Progress of a bank write: bank 0..2 and the position just sent (5..256).
using BankProgressFn = std::function<void(int bank, int position)>;

struct WriteOptions {
    bool overwriteAll = false;    // also send the image's battery and temperature statistics
    bool backup = true;           // keep the device's settings as a set file before sending
    QString settingsFolder;       // the backups go below it (see writebackup.h)
    const Clock* clock = nullptr; // stamps the backup; the system clock when null
};

// How far the write of one bank got, which is what the device holds afterwards.
struct BankWrite {
    enum class State {
        NotWritten, // no data byte was sent: the bank holds what it held
        Partly,     // positions 5 to stoppedAt - 1 were echoed correctly; stoppedAt was sent
                    // but its echo was wrong or missing; the positions after it were not sent
        Complete,   // positions 5 to 256 were echoed correctly
    };
    State state = State::NotWritten;
    int stoppedAt = 0; // Partly: the position whose echo failed
};

struct WriteResult {
    bool ok = false;         // every bank written and every echo matched
    bool hasBank2 = false;   // the device's firmware has bank 2 (known after the preliminary read)
    int firmwareVersion = 0; // the device's, from the preliminary read; 0 when that failed
    QString backupFile;      // the backup written before the first bank; empty when none
    bool backupAsked = true; // WriteOptions::backup: false when the caller wanted none
    LinkFailure failure = LinkFailure::None; // of the preliminary read
    std::array<BankWrite, 3> banks{};        // bank 0, 1, 2
};

// What a write would send, worked out without sending anything.
struct WritePreparation {
    TKELP_2N device;         // the device's memory as the preliminary read brought it
    TKELP_2N write;          // the image with the adjustments, as it would be sent
    QStringList adjustments; // the lines PrepareWriteImage logged
    int firmwareVersion = 0; // the device's
    bool hasBank2 = false;
};

// The write up to the point where it would send: the preliminary read (no profile), the check
// that the image's banks are complete and PrepareWriteImage. Every step goes into log. False
// when the device could not be read or the image cannot be written. Never throws for device
// problems; `image` is not changed.
bool PrepareWrite(const TKELP_2N& image, const QString& port, bool overwriteAll,
                  WritePreparation& preparation, QStringList& log, LinkFailure* failure = nullptr);

// Writes the settings banks of `image` to the device on `port`.
//
// Reads the device first (no profile), keeps the device's battery and temperature statistics
// unless overwriteAll, reconciles the custom functions beyond the image's count with the
// device's, then (unless told not to) saves what the device held as a backup set file below
// the settings folder and removes backups beyond the newest KeptWriteBackups, and only then
// sends banks 0, 1 and (firmware above 2.21) 2, positions 5-256, checking the echo of every
// byte. A backup that cannot be written stops the write before anything is sent. `image`
// itself is not changed: the adjustments go into a copy. Every step is appended to log.
// Device and backup problems never throw; they end in ok == false.
WriteResult WriteToDevice(const TKELP_2N& image, const QString& port, const WriteOptions& options,
                          QStringList& log, const BankProgressFn& progress = {});

// The adjustments the write makes to its copy of the image after the preliminary read:
// statistics kept (unless overwriteAll), custom functions created or cleared, bank 0
// position 93 taken from the device. Exposed for tests and for showing what would change.
void PrepareWriteImage(TKELP_2N& writeImage, const TKELP_2N& deviceImage, bool overwriteAll,
                       QStringList& log);

// Sends one bank with per-byte echo check; false when the device did not accept the command,
// echoed a different byte or sent no echo. outcome, when given, tells how far the bank got.
bool WriteBank(TSerialSession& session, const TKELP_2N& image, int bank, QStringList& log,
               const BankProgressFn& progress, BankWrite* outcome = nullptr);
