#pragma once

#include "devicelink/devicecommands.h"
#include "devicelink/writeout.h"

#include <QString>
#include <QTextStream>

class TKELP_2N_Com;

// One progress line on standard error that a transfer keeps rewriting (carriage return, no
// line feed) while standard error is a terminal: percent, block and bytes. When standard error
// is a pipe or a file nothing is written, so scripts and log files stay clean. The line is
// cleared when the object goes, so that what follows starts on a clean line.
class TTerminalProgress {
public:
    // Active exactly when standard error is a terminal.
    TTerminalProgress();
    // For other streams; active as told.
    TTerminalProgress(QTextStream& stream, bool active);
    ~TTerminalProgress();
    TTerminalProgress(const TTerminalProgress&) = delete;
    TTerminalProgress& operator=(const TTerminalProgress&) = delete;

    bool Active() const { return m_active; }

    // Rewrites the line as "  42 %  EEPROM Bank1  112 of 252 bytes"; an unchanged text is not
    // written again.
    void Show(int percent, const QString& block, qint64 bytes, qint64 total);
    // Blanks the line and returns the cursor to its start.
    void Clear();

    // The read-out's progress (its positions 1-100 are the percent). The block and its bytes
    // follow from the position; the profile's length from the fingerprint in `image`, which the
    // read-out fills before it asks for the profile. The profile's bytes are shown at the
    // resolution of the positions, a quarter of the profile.
    ProgressFn ForRead(const TKELP_2N_Com& image);
    // The write's progress: the bank being sent, its percent and its bytes (positions 5-256).
    BankProgressFn ForWrite();

private:
    QTextStream& m_stream;
    bool m_active;
    QString m_shown;
};
