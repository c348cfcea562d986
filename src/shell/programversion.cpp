/*
 * Formats the program's version as "R major.minor.revision".
 */
#include "shell/programversion.h"

#include <QCoreApplication>
#include <QStringList>

QString ProgramVersionText() {
    return ProgramVersionText(QCoreApplication::applicationVersion());
}

QString ProgramVersionText(const QString& version) {
    const QStringList parts = version.split(QLatin1Char('.'));
    QStringList shown;
    // Exactly three parts are shown: "2.7" gives "R 2.7.0", and "3.x.1.9" gives "R 3.0.1" because
    // toInt yields 0 for non-numbers.
    for (int i = 0; i < 3; ++i)
        shown.append(QString::number(i < parts.size() ? parts.at(i).trimmed().toInt() : 0));
    return QStringLiteral("R ") + shown.join(QLatin1Char('.'));
}
