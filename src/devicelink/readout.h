#pragma once

#include "devicelink/devicecommands.h"
#include "devicelink/linkfailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TKELP_2N_Com;
class TKELP2NMap;
class TSerialSession;

// Reads the fingerprint, the settings banks and, when asked, the status-and-profile memory
// into the image. Appends every step to log (never clears it) and reports fixed progress
// positions from 1 to 100. True when every requested block arrived complete. The banks take
// what arrived even on failure; the profile is replaced only when everything succeeded.
// Header and file name of the image stay as they are. Device problems never throw. failure,
// when given, tells whether the port could not be opened or the device did not answer at all.
bool ReadFromDevice(TKELP_2N_Com& image, const QString& port, bool withProfile, QStringList& log,
                    const ProgressFn& progress = {}, LinkFailure* failure = nullptr);

// The read-out's steps; one object per transfer.
class TReadOut {
public:
    TReadOut(TKELP_2N_Com& image, QStringList& log, const ProgressFn& progress);
    bool Run(const QString& port, bool withProfile);
    // After Run: whether the port could not be opened or nothing answered the first command.
    LinkFailure Failure() const { return m_failure; }

private:
    enum class Order { A, B };
    struct Block {
        quint8 command;
        int expected;
        Order order;
        int sendTimeoutMs;
        std::function<void(int)> received = {}; // bytes of the answer so far
    };

    QByteArray ReadBlock(TSerialSession& session, const Block& block,
                         const std::function<void()>& afterSend = {});
    QByteArray ReadOrderA(TSerialSession& session, const Block& block,
                          const std::function<void()>& afterSend);
    QByteArray ReadOrderB(TSerialSession& session, const Block& block,
                          const std::function<void()>& afterSend);
    void FinishBlock(TSerialSession& session, const QByteArray& data, const Block& block,
                     bool checkPortError);
    void ReadBankBlock(TSerialSession& session, const QString& title, quint8 command,
                       TKELP2NMap& bank, Order order, int afterReceive, int afterCopy);
    void ReadProfileBlock(TSerialSession& session, int firmware);
    void Progress(int position) const;

    TKELP_2N_Com& m_image;
    QStringList& m_log;
    const ProgressFn& m_progress;
    bool m_result = true;
    LinkFailure m_failure = LinkFailure::None;
};

// Copies bytes into a map, giving it exactly their length.
void AssignBytes(TKELP2NMap& map, const QByteArray& bytes);
