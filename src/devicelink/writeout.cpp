/*
 * Carries a settings write to the dive computer from the preliminary read to the last echoed byte.
 * WriteToDevice calls PrepareWrite, which reads the device, checks that the image's banks are
 * complete and lets PrepareWriteImage adjust a copy; then BackUpDevice saves and prunes the
 * backups; only then does a serial session send each bank through WriteBank. Each stage runs only
 * when the one before succeeded, so a failed read, an incomplete image or a failed backup ends
 * before any byte reaches the device, and the first bank that fails stops the rest.
 */
#include "devicelink/writeout.h"

#include "devicelink/readout.h"
#include "devicelink/serialsession.h"
#include "devicelink/writebackup.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"

#include <QFileInfo>

namespace {

// Used for the port becoming ready and for the command's acknowledgement; each data byte's echo
// gets the shorter kEchoTimeoutMs.
constexpr int kStepTimeoutMs = 4500;
constexpr int kEchoTimeoutMs = 1000;
constexpr int kStatisticsFirst = 41; // bank 0 positions 41-64: battery and temperature history
constexpr int kStatisticsLast = 64;
constexpr int kCFCountPosition = 93;
// Indexed by bank number, so WriteBank may only be given banks 0 to 2.
constexpr quint8 kWriteCommands[3] = {DeviceCommand::WriteBank0, DeviceCommand::WriteBank1,
                                      DeviceCommand::WriteBank2};

// Only complete banks can be written: the device takes positions 5-256 of each.
bool BanksComplete(const TKELP_2N& image, int bankCount, QStringList& log) {
    for (int bank = 0; bank < bankCount; ++bank) {
        const int size = image.Bank(bank).Size();
        // Stops at the first bank of the wrong size; banks after it are not checked.
        if (size != DeviceSizes::Bank) {
            log.append(QStringLiteral("Bank%1 holds %2 bytes instead of %3; nothing was written")
                           .arg(bank)
                           .arg(size)
                           .arg(DeviceSizes::Bank));
            return false;
        }
    }
    return true;
}

void ReconcileCustomFunctions(TKELP_2N& writeImage, const TKELP_2N& deviceImage, QStringList& log) {
    const int firmware = deviceImage.Fingerprint().GetVersion();
    const bool hasBank2 = DeviceFirmware::HasBank2(firmware);
    // 96 custom functions are handled with bank 2 and 64 without; with bank 2 the value that
    // clears a function is the device's own CF95, without it 0.
    const int handled = hasBank2 ? 96 : 64;
    const int clearing = hasBank2 ? deviceImage.GetCFActual(95) : 0;
    const int written = writeImage.GetCFCount();
    const int onDevice = deviceImage.GetCFCount();
    if (written < onDevice) {
        // The device knows functions the image does not: keep the device's own values.
        for (int i = written; i < handled; ++i) {
            const int actual = deviceImage.GetCFActual(i);
            const int deflt = deviceImage.GetCFDefault(i);
            log.append(QStringLiteral("Creating CF%1 with %2 D: %3").arg(i).arg(actual).arg(deflt));
            writeImage.SetCFActual(i, actual, true);
            writeImage.SetCFDefault(i, deflt, true);
        }
        return;
    }
    // Otherwise each function from the device's count up to handled - 1 is reset to the clearing
    // value, actual and default alike. Example: without bank 2, a device count of 40 and an image
    // count of 45 set CF40 to CF63 to 0.
    for (int i = onDevice; i < handled; ++i) {
        log.append(QStringLiteral("Clearing CF%1 with %2").arg(i).arg(clearing));
        writeImage.SetCFActual(i, clearing, true);
        writeImage.SetCFDefault(i, clearing, true);
    }
}

} // namespace

void PrepareWriteImage(TKELP_2N& writeImage, const TKELP_2N& deviceImage, bool overwriteAll,
                       QStringList& log) {
    if (!overwriteAll) {
        // The battery and temperature history the device collected replaces the image's, byte for
        // byte.
        for (int p = kStatisticsFirst; p <= kStatisticsLast; ++p)
            writeImage.Bank0().SetByte(p, deviceImage.Bank0().GetByte(p));
        log.append(QStringLiteral("Overwriting data done"));
    }
    ReconcileCustomFunctions(writeImage, deviceImage, log);
    // The count byte always comes from the device, whatever the image held, and only after the
    // reconciliation above.
    writeImage.Bank0().SetByte(kCFCountPosition, deviceImage.Bank0().GetByte(kCFCountPosition));
}

bool WriteBank(TSerialSession& session, const TKELP_2N& image, int bank, QStringList& log,
               const BankProgressFn& progress, BankWrite* outcome) {
    BankWrite ignored;
    // Callers that pass no outcome take the same path: the result goes into a local that is then
    // dropped.
    BankWrite& result = outcome ? *outcome : ignored;
    // Reset first, so every return before the first data byte reports the bank as NotWritten.
    result = BankWrite{};
    log.append(QStringLiteral("Writing EEPROM Bank%1 ----------- ").arg(bank));
    log.append(session.StatusLine(1));
    if (!session.CanSend(kStepTimeoutMs)) {
        log.append(QStringLiteral("Bank%1 not written: the port cannot send").arg(bank));
        return false;
    }
    log.append(session.StatusLine(2));
    session.SendByte(kWriteCommands[bank]);
    log.append(session.StatusLine(3));
    // Only the arrival of a byte is checked; its value is not compared with anything.
    const int ack = session.ReceiveByte(kStepTimeoutMs);
    log.append(session.StatusLine(4));
    if (ack < 0) {
        // Sending data the device did not agree to take would only produce echo errors.
        log.append(
            QStringLiteral("Bank%1 not written: no acknowledgement from the device").arg(bank));
        return false;
    }
    if (!session.CanSend(kStepTimeoutMs)) {
        log.append(QStringLiteral("Bank%1 not written: the port cannot send").arg(bank));
        return false;
    }
    log.append(session.StatusLine(5));
    const TKELP2NMap& map = image.Bank(bank);
    for (int p = DeviceSizes::FirstWrittenPosition; p <= DeviceSizes::Bank; ++p) {
        // Called before each byte is sent, so the position reported is the one in flight.
        if (progress)
            progress(bank, p);
        const int sent = map.GetByte(p);
        session.SendByte(static_cast<quint8>(sent));
        const int received = session.ReceiveByte(kEchoTimeoutMs);
        // A missing echo reads as 00, as the log shows it; but a 00 that was sent is not
        // confirmed by silence: a line that went down would otherwise "confirm" every zero.
        const int echo = qMax(received, 0);
        // received < 0 is a timeout; it fails the byte even when 0 was sent and echo, clamped to
        // 0, equals sent.
        if (echo != sent || received < 0) {
            log.append(QStringLiteral("ERROR Bank%1 Byte%2 Send:%3 <> Recieved: %4")
                           .arg(bank)
                           .arg(p)
                           .arg(HexByte(sent), received < 0 && sent == 0 ? QStringLiteral("nothing")
                                                                         : HexByte(echo)));
            // Earlier positions were confirmed and later ones never sent, so only the position
            // recorded here is uncertain.
            result = {BankWrite::State::Partly, p};
            return false;
        }
    }
    result = {BankWrite::State::Complete, 0};
    return true;
}

bool PrepareWrite(const TKELP_2N& image, const QString& port, bool overwriteAll,
                  WritePreparation& preparation, QStringList& log, LinkFailure* failure) {
    if (!ReadFromDevice(preparation.device, port, false, log, {}, failure))
        return false;
    // Stored before the bank check, so a caller sees the firmware even when the image is refused.
    const int firmware = preparation.device.Fingerprint().GetVersion();
    preparation.firmwareVersion = firmware;
    preparation.hasBank2 = DeviceFirmware::HasBank2(firmware);
    // The adjustments go into this copy, so the caller's image stays as it was.
    preparation.write.CopyFrom(image);
    if (!BanksComplete(preparation.write, preparation.hasBank2 ? 3 : 2, log))
        return false;
    // Cleared so that a WritePreparation used again holds only this run's lines.
    preparation.adjustments.clear();
    PrepareWriteImage(preparation.write, preparation.device, overwriteAll, preparation.adjustments);
    log.append(preparation.adjustments);
    return true;
}

namespace {

// Keeps what the device holds before anything is sent; false (with the reason in the log)
// when that is not possible, and then nothing may be sent.
bool BackUpDevice(const WritePreparation& preparation, const WriteOptions& options,
                  QStringList& log, QString& backupFile) {
    const Clock& clock = options.clock ? *options.clock : systemClock();
    try {
        backupFile = SaveWriteBackup(preparation.device, preparation.firmwareVersion,
                                     options.settingsFolder, clock.now());
    } catch (const KelpError& error) {
        log.append(error.message());
        log.append(QStringLiteral("Nothing was written to the device"));
        return false;
    }
    log.append(QStringLiteral("Backup of the device's settings: ") + backupFile);
    const QString folder = QFileInfo(backupFile).absolutePath();
    // Backups that cannot be removed are only logged; they do not stop the write.
    for (const QString& old : PruneWriteBackups(folder, backupFile))
        log.append(QStringLiteral("Cannot remove the old backup ") + old);
    return true;
}

} // namespace

WriteResult WriteToDevice(const TKELP_2N& image, const QString& port, const WriteOptions& options,
                          QStringList& log, const BankProgressFn& progress) {
    WriteResult result;
    result.backupAsked = options.backup;
    WritePreparation preparation;
    const bool prepared =
        PrepareWrite(image, port, options.overwriteAll, preparation, log, &result.failure);
    // Copied before checking prepared, so a failed preparation still reports what the read
    // learned.
    result.firmwareVersion = preparation.firmwareVersion;
    result.hasBank2 = preparation.hasBank2;
    if (!prepared)
        return result;
    if (options.backup && !BackUpDevice(preparation, options, log, result.backupFile))
        return result;

    const int bankCount = result.hasBank2 ? 3 : 2;
    TSerialSession session(port);
    session.OpenAndConfigure();
    // Starts true so the loop runs; the first failed bank makes it false, and the banks after it
    // keep NotWritten.
    result.ok = true;
    for (int bank = 0; bank < bankCount && result.ok; ++bank)
        result.ok = WriteBank(session, preparation.write, bank, log, progress, &result.banks[bank]);
    session.Close();
    return result;
}
