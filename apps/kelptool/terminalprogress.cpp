/*
 * Keeps a single rewritable progress line on a text stream. By default it is active only when
 * standard error is a terminal. Show builds the text, skips text already shown, and pads over
 * leftovers of a longer line. Clear blanks the line and is also called by the destructor. ForRead
 * and ForWrite turn a transfer's progress positions into block names and byte counts, returning
 * empty functions when inactive.
 */
#include "terminalprogress.h"

#include "toolsupport.h"

#include "devicemodel/kelp_2n_com.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
// On Windows the POSIX names map to the underscored C runtime calls.
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {

// The bytes of a bank that a write sends, counted from FirstWrittenPosition to the bank's last
// position inclusive.
constexpr int kBankData = DeviceSizes::Bank - DeviceSizes::FirstWrittenPosition + 1; // 252

struct ReadStep {
    QString block;
    qint64 bytes;
    qint64 total;
};

// Where the read-out is at a progress position: the positions are those of its steps.
ReadStep ReadStepAt(int position, const TKELP_2N_Com& image) {
    const auto bank = [](int number, bool received) {
        return ReadStep{QStringLiteral("EEPROM Bank%1").arg(number),
                        received ? DeviceSizes::Bank : 0, DeviceSizes::Bank};
    };
    // The read's positions fall into stages: below 7 opening, 7-9 fingerprint, 10-49 bank 0 (shown
    // received from 30), 50-69 bank 1, 70-82 bank 2, then the profile.
    if (position < 7)
        return {QStringLiteral("Opening the port"), 0, 0};
    if (position < 10)
        return {QStringLiteral("Fingerprint"), DeviceSizes::Fingerprint, DeviceSizes::Fingerprint};
    if (position < 50)
        return bank(0, position >= 30);
    if (position < 70)
        return bank(1, true);
    if (position < 83)
        return bank(2, true);
    // A fingerprint shorter than two bytes gives firmware 0 to ProfileLength.
    const int firmware = image.Fingerprint().Size() >= 2 ? image.Fingerprint().GetVersion() : 0;
    const qint64 total = DeviceFirmware::ProfileLength(firmware);
    // Position 85 or below gives 0 bytes, 86 gives total/4, 88 gives 3*total/4, and 89 or above
    // gives the whole total. Multiplying before dividing keeps each quarter in integer arithmetic.
    const qint64 bytes = position >= 90 ? total : qMax(0, position - 85) * total / 4;
    return {QStringLiteral("Status and Profile"), bytes, total};
}

} // namespace

TTerminalProgress::TTerminalProgress()
    : TTerminalProgress(Err(), isatty(fileno(stderr)) != 0) {}

TTerminalProgress::TTerminalProgress(QTextStream& stream, bool active)
    : m_stream(stream)
    , m_active(active) {}

TTerminalProgress::~TTerminalProgress() {
    Clear();
}

void TTerminalProgress::Show(int percent, const QString& block, qint64 bytes, qint64 total) {
    if (!m_active)
        return;
    QString text = QStringLiteral("%1 %  %2").arg(percent, 4).arg(block);
    if (total > 0)
        text += QStringLiteral("  %1 of %2 bytes").arg(bytes).arg(total);
    if (text == m_shown)
        return;
    // Blanks cover the rest of a longer line shown before.
    const qsizetype rest = qMax<qsizetype>(0, m_shown.size() - text.size());
    m_stream << '\r' << text << QString(rest, QLatin1Char(' '));
    m_stream.flush();
    m_shown = text;
}

void TTerminalProgress::Clear() {
    if (!m_active || m_shown.isEmpty())
        return;
    m_stream << '\r' << QString(m_shown.size(), QLatin1Char(' ')) << '\r';
    m_stream.flush();
    m_shown.clear();
}

ProgressFn TTerminalProgress::ForRead(const TKELP_2N_Com& image) {
    if (!m_active)
        return {};
    // The callback captures this and image by reference, so both must outlive the returned
    // function.
    return [this, &image](int position) {
        const ReadStep step = ReadStepAt(position, image);
        Show(position, step.block, step.bytes, step.total);
    };
}

BankProgressFn TTerminalProgress::ForWrite() {
    if (!m_active)
        return {};
    return [this](int bank, int position) {
        // sent is 1 at FirstWrittenPosition. With kBankData at 252, sent 126 shows 50 %.
        const int sent = position - DeviceSizes::FirstWrittenPosition + 1;
        Show(100 * sent / kBankData, QStringLiteral("Writing EEPROM Bank%1").arg(bank), sent,
             kBankData);
    };
}
