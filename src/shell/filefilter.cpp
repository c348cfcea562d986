/*
 * Turns the family's description|pattern filter text into Qt file dialog entries, one "description
 * (patterns)" entry per pair.
 */
#include "shell/filefilter.h"

#include <QRegularExpression>

QStringList QtFileFilters(const QString& filter) {
    if (!filter.contains(QLatin1Char('|')))
        return {filter};
    const QStringList parts = filter.split(QLatin1Char('|'));
    static const QRegularExpression trailingList(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList filters;
    // Walks the parts two at a time, so an odd last part (a description without patterns) is
    // dropped: "A|*.a|B" gives only "A (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingList);
        // Empty patterns from ";;" or a trailing ";" are skipped.
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        filters.append(
            QStringLiteral("%1 (%2)").arg(description.trimmed(), patterns.join(QLatin1Char(' '))));
    }
    return filters;
}
