/*
 * Checks names from the update description before they become paths, and supplies the updater's
 * log helpers and SHA-256 text. A definition name must pass both the character check and the
 * cf_ll_fff.cfg pattern. FindInList writes each comparison into the caller's log.
 */
#include "updater/downloadnames.h"

#include "shell/constants.h"

#include <QCryptographicHash>
#include <QRegularExpression>

bool IsSafeFileName(const QString& name) {
    // Any "..", even inside a name such as a..b, is refused. The loop below refuses slashes,
    // backslashes, colons, spaces and all non-ASCII characters.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                             (u >= '0' && u <= '9') || u == '.' || u == '-' || u == '_';
        if (!allowed)
            return false;
    }
    return true;
}

bool IsDefinitionFileName(const QString& name) {
    // Unescaped dots are wildcards, and the anchored, case-insensitive match must cover the whole
    // name: CF_DE_123.CFG passes, while cf_de_123.cfg.bak does not.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("cf_.._...\\.cfg")),
        QRegularExpression::CaseInsensitiveOption);
    return IsSafeFileName(name) && pattern.match(name).hasMatch();
}

bool IsFamilyProgram(const QString& name) {
    for (const QLatin1StringView program : {kelp::ProgramKELPConfig, kelp::ProgramKELPDump,
                                            kelp::ProgramKELPProfile, kelp::ProgramUpdater}) {
        if (name == program)
            return true;
    }
    return false;
}

QString AsteriskLine() {
    return QString(33, QLatin1Char('*'));
}

int FindInList(const QString& name, const QStringList& list, QStringList& log) {
    // Both count lines carry the same number. The loop stops at the first match, so with
    // duplicates the lowest index is returned and no later entry is logged.
    const QString count = QString::number(list.size());
    log.append(AsteriskLine());
    log.append(QStringLiteral("Count in SL: ") + count);
    log.append(QStringLiteral("Count: ") + count);
    int found = -1;
    for (int i = 0; i < list.size() && found < 0; ++i) {
        const QString pair = QStringLiteral(" [%1] with [%2]").arg(list.at(i), name);
        log.append(QStringLiteral("Checking %1of%2").arg(i).arg(count) + pair);
        if (list.at(i) == name) {
            log.append(QStringLiteral("FOUND %1").arg(i) + pair);
            found = i;
        }
    }
    log.append(AsteriskLine());
    return found;
}

QString Sha256Text(const QByteArray& data) {
    // toHex() writes two lower-case digits per byte, 64 in all.
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

bool IsSha256Text(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{64}")));
    return pattern.match(text).hasMatch();
}
