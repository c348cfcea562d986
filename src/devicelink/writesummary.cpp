/*
 * Turns a failed WriteResult into plain lines for the user. WriteFailureSummary tells a write that
 * sent nothing from one that broke off; for the latter, BankLine describes each bank the device
 * has, and AddWayBack adds the backup's path and a kelptool command line whose words ShellWord
 * quotes.
 */
#include "devicelink/writesummary.h"

#include "devicelink/texts.h"
#include "devicelink/transferhelp.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString BankLine(int bank, const BankWrite& write) {
    switch (write.state) {
    case BankWrite::State::Complete:
        return rswritebankcomplete().arg(bank);
    case BankWrite::State::NotWritten:
        return rswritebanknotwritten().arg(bank);
    case BankWrite::State::Partly:
        break;
    }
    const int p = write.stoppedAt;
    // A failure at the first position means no byte of the bank was confirmed, and one at the last
    // means all but the last were. Otherwise, for stoppedAt 100, positions up to 99 are confirmed,
    // 100 is uncertain and 101 onward were not sent.
    if (p <= DeviceSizes::FirstWrittenPosition)
        return rswritebankpartlyfirst().arg(bank).arg(DeviceSizes::FirstWrittenPosition);
    if (p >= DeviceSizes::Bank)
        return rswritebankpartlylast().arg(bank).arg(DeviceSizes::Bank - 1).arg(DeviceSizes::Bank);
    return rswritebankpartly().arg(bank).arg(p - 1).arg(p).arg(p + 1);
}

void AddWayBack(const WriteResult& result, const QString& port, QStringList& lines) {
    if (!result.backupFile.isEmpty()) {
        lines.append(rswritebackupat());
        lines.append(QStringLiteral("  ") + result.backupFile);
        lines.append(rswriterestore());
        lines.append(QStringLiteral("  kelptool write --port %1 --set %2")
                         .arg(ShellWord(port), ShellWord(result.backupFile)));
    } else if (!result.backupAsked) {
        lines.append(rswritenobackup());
    }
}

} // namespace

QString ShellWord(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:@%+=,-]+$"));
    if (plain.match(text).hasMatch())
        return text;
    QString quoted = text;
    // Each quote becomes '\'' , which closes the quote, adds an escaped quote and reopens, so it's
    // turns into 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QStringList WriteFailureSummary(const WriteResult& result, const QString& port) {
    if (result.ok)
        return {};
    QStringList lines;
    const int bankCount = result.hasBank2 ? 3 : 2;
    // Only the banks this firmware has are looked at.
    const bool sentAnything = std::any_of(
        result.banks.begin(), result.banks.begin() + bankCount,
        [](const BankWrite& bank) { return bank.state != BankWrite::State::NotWritten; });
    if (!sentAnything) {
        lines.append(rswritenothing());
        const QString problem = LinkFailureText(port, result.failure);
        if (!problem.isEmpty())
            lines.append(problem);
        return lines;
    }
    lines.append(rswritebrokeoff());
    for (int bank = 0; bank < bankCount; ++bank)
        lines.append(QStringLiteral("  ") + BankLine(bank, result.banks[bank]));
    AddWayBack(result, port, lines);
    return lines;
}
