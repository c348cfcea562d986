/*
 * Carries out a full read-out from a KELP: ReadFromDevice builds one TReadOut, runs it and hands
 * back the failure kind. Run opens and configures the session and reads the fingerprint, stopping
 * when the firmware version is unknown. It then reads banks 0 and 1, bank 2 where the firmware has
 * one, and the profile when asked. Each block goes through ReadBlock, which picks one of two
 * send-and-receive sequences, and then through FinishBlock, which clears m_result on a short
 * block. The log and the progress callback are held by reference and must outlive the object.
 */
#include "devicelink/readout.h"

#include "devicelink/serialsession.h"
#include "devicemodel/kelp_2n_com.h"

#include <QThread>

namespace {

// Order A blocks wait at most 1 s for pending output to leave, and order B blocks 5 s. Both wait
// up to 2.5 s for the first byte of the answer.
constexpr int kOrderASendTimeoutMs = 1000;
constexpr int kOrderBSendTimeoutMs = 5000;
constexpr int kDataTimeoutMs = 2500;

// Returns 0 when the fingerprint holds fewer than two bytes.
int FirmwareOf(const TKELP2NMap& fingerprint) {
    return fingerprint.Size() >= 2 ? fingerprint.GetVersion() : 0;
}

} // namespace

bool ReadFromDevice(TKELP_2N_Com& image, const QString& port, bool withProfile, QStringList& log,
                    const ProgressFn& progress, LinkFailure* failure) {
    TReadOut readOut(image, log, progress);
    const bool ok = readOut.Run(port, withProfile);
    if (failure)
        *failure = readOut.Failure();
    return ok;
}

void AssignBytes(TKELP2NMap& map, const QByteArray& bytes) {
    // Map positions are one-based: bytes[0] goes to position 1, so three bytes fill positions 1 to
    // 3.
    map.SetSize(static_cast<int>(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i)
        map.SetByte(i + 1, static_cast<quint8>(bytes[i]));
}

TReadOut::TReadOut(TKELP_2N_Com& image, QStringList& log, const ProgressFn& progress)
    : m_image(image)
    , m_log(log)
    , m_progress(progress) {}

bool TReadOut::Run(const QString& port, bool withProfile) {
    Progress(1);
    m_log.append(QStringLiteral("Port: ") + port);
    TSerialSession session(port);
    Progress(2);
    const bool opened = session.Open();
    // The settling wait happens even when opening failed. The fingerprint block then fails at
    // CanSend because the port is not open, and the log still shows its steps.
    QThread::msleep(TSerialSession::SettleMs);
    Progress(5);
    // A failed Configure does not stop the read-out; its error shows in the status line logged
    // next.
    if (opened)
        session.Configure();
    m_log.append(session.StatusLine());

    m_log.append(QStringLiteral("MD2 Fingerprint ----------- "));
    const Block fingerprint{DeviceCommand::Fingerprint, DeviceSizes::Fingerprint, Order::A,
                            kOrderASendTimeoutMs};
    const QByteArray print = ReadBlock(session, fingerprint);
    FinishBlock(session, print, fingerprint, true);
    AssignBytes(m_image.Fingerprint(), print);
    const int firmware = FirmwareOf(m_image.Fingerprint());
    m_log.append(QStringLiteral("Firmware: %1").arg(firmware));
    Progress(7);
    // A port that did not open is reported as PortProblem even though its fingerprint is empty
    // too. A device that sent only part of the fingerprint leaves Failure at None.
    if (!opened)
        m_failure = LinkFailure::PortProblem;
    else if (print.isEmpty())
        m_failure = LinkFailure::NoAnswer;
    if (print.size() < 2) {
        // Without the two version bytes neither bank 2 nor the profile length is known, and a
        // device that did not answer the first command will not answer the next ones either.
        m_log.append(QStringLiteral("Read-out stopped: the fingerprint brought %1 of %2 bytes, "
                                    "so the firmware version is unknown")
                         .arg(print.size())
                         .arg(DeviceSizes::Fingerprint));
        return false;
    }

    m_log.append(session.StatusLine());
    // Bank 0 uses order A, and the later blocks use order B with its longer send time-out. The
    // last two numbers are the progress positions after receiving and after copying.
    ReadBankBlock(session, QStringLiteral("EEPROM Bank0 ----------- "), DeviceCommand::ReadBank0,
                  m_image.Bank0(), Order::A, 30, 40);
    ReadBankBlock(session, QStringLiteral("EEPROM Bank1 ----------- "), DeviceCommand::ReadBank1,
                  m_image.Bank1(), Order::B, 50, 60);
    if (DeviceFirmware::HasBank2(firmware))
        ReadBankBlock(session, QStringLiteral("EEPROM Bank2 ----------- "),
                      DeviceCommand::ReadBank2, m_image.Bank2(), Order::B, 70, 80);
    // The profile length comes from the firmware version, so the profile is read only with a known
    // version.
    if (withProfile && firmware > 0)
        ReadProfileBlock(session, firmware);
    session.Close();
    // False when any block came short or, for the fingerprint and the banks, left a port error.
    return m_result;
}

void TReadOut::ReadBankBlock(TSerialSession& session, const QString& title, quint8 command,
                             TKELP2NMap& bank, Order order, int afterReceive, int afterCopy) {
    m_log.append(title);
    const Block block{command, DeviceSizes::Bank, order,
                      order == Order::A ? kOrderASendTimeoutMs : kOrderBSendTimeoutMs};
    // Bank 0 is the only block whose progress moves when the command has gone out.
    const bool isBank0 = command == DeviceCommand::ReadBank0;
    // For bank 0 the positions are 10 after sending, 30 after receiving, 35 after sizing and 40
    // after copying.
    const QByteArray data = ReadBlock(session, block, [&] {
        if (isBank0)
            Progress(10);
    });
    Progress(afterReceive);
    FinishBlock(session, data, block, true);
    bank.SetSize(static_cast<int>(data.size()));
    if (isBank0)
        Progress(35);
    AssignBytes(bank, data);
    Progress(afterCopy);
}

void TReadOut::ReadProfileBlock(TSerialSession& session, int firmware) {
    const int expected = DeviceFirmware::ProfileLength(firmware);
    m_log.append(QStringLiteral("Status and Profile ----------- "));
    m_log.append(QStringLiteral("Setting Blocksize to: %1").arg(expected));
    Progress(83);
    // The profile takes nine tenths of a full read-out at wire speed; the positions between 85
    // and 90 follow its bytes so that a progress bar keeps moving.
    int shown = 85;
    const auto received = [&](int bytes) {
        // Maps the bytes so far to 85..89: with 1000 expected, 500 bytes give 85 + 2000 / 1000 =
        // 87. Only a change is reported, so the callback is not called for every chunk.
        const int position = 85 + 4 * bytes / expected;
        if (position != shown) {
            shown = position;
            Progress(position);
        }
    };
    const Block block{DeviceCommand::ReadProfile, expected, Order::B, kOrderBSendTimeoutMs,
                      received};
    const QByteArray data = ReadBlock(session, block, [&] { Progress(85); });
    // Port errors are not counted against m_result for the profile; the check below decides
    // whether the profile is kept.
    FinishBlock(session, data, block, false);
    // A profile is only worth keeping when the whole read-out is consistent.
    if (session.HasError() || !m_result)
        return;
    m_image.Profile().SetSize(static_cast<int>(data.size()));
    Progress(90);
    AssignBytes(m_image.Profile(), data);
    Progress(100);
}

QByteArray TReadOut::ReadBlock(TSerialSession& session, const Block& block,
                               const std::function<void()>& afterSend) {
    return block.order == Order::A ? ReadOrderA(session, block, afterSend)
                                   : ReadOrderB(session, block, afterSend);
}

QByteArray TReadOut::ReadOrderA(TSerialSession& session, const Block& block,
                                const std::function<void()>& afterSend) {
    // Order A checks the output before logging its first status line. The numbered lines then
    // follow the output check, the send, the wait for data and the receive.
    if (!session.CanSend(block.sendTimeoutMs))
        return {};
    m_log.append(session.StatusLine(1));
    session.SendByte(block.command);
    if (afterSend)
        afterSend();
    m_log.append(session.StatusLine(2));
    if (!session.CanRead(kDataTimeoutMs))
        return {};
    m_log.append(session.StatusLine(3));
    const QByteArray data = session.Receive(block.expected);
    m_log.append(session.StatusLine(4));
    return data;
}

QByteArray TReadOut::ReadOrderB(TSerialSession& session, const Block& block,
                                const std::function<void()>& afterSend) {
    // Order B logs its first status line before the output check, so its fourth line comes before
    // the receive. Its receive passes the block's progress callback.
    m_log.append(session.StatusLine(1));
    if (!session.CanSend(block.sendTimeoutMs))
        return {};
    m_log.append(session.StatusLine(2));
    session.SendByte(block.command);
    if (afterSend)
        afterSend();
    m_log.append(session.StatusLine(3));
    if (!session.CanRead(kDataTimeoutMs))
        return {};
    m_log.append(session.StatusLine(4));
    return session.Receive(block.expected, TSerialSession::SilenceMs, block.received);
}

void TReadOut::FinishBlock(TSerialSession& session, const QByteArray& data, const Block& block,
                           bool checkPortError) {
    // A length mismatch in either direction fails the read-out; with checkPortError, an error left
    // by the last receive also does.
    if (data.size() != block.expected || (checkPortError && session.HasError()))
        m_result = false;
    if (block.command == DeviceCommand::ReadProfile)
        m_log.append(QStringLiteral("Bytesread: %1 (%2)").arg(data.size()).arg(block.expected));
    else
        m_log.append(QStringLiteral("Bytesread: %1").arg(data.size()));
    // The fifth numbered status line closes each block's log.
    m_log.append(session.StatusLine(5));
}

void TReadOut::Progress(int position) const {
    // Progress does nothing without a callback.
    if (m_progress)
        m_progress(position);
}
