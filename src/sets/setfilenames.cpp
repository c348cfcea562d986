#include "sets/setfilenames.h"

#include "shell/constants.h"

namespace {

// Two digits each for year, month, day, hour and minute; seconds are not part of the name.
QString TenDigitStamp(const QDateTime& dateTime) {
    return dateTime.toString(QStringLiteral("yyMMddHHmm"));
}

} // namespace

QString MakeSetFileName(const QDateTime& dateTime) {
    return QStringLiteral("KELP") + TenDigitStamp(dateTime);
}

QString MakeBinaryFileName(const Clock& clock) {
    return TenDigitStamp(clock.now());
}

QString CompleteSetFileName(const QString& fileName) {
    const QString extension(kelp::SetFileExtension);
    if (fileName.endsWith(extension, Qt::CaseInsensitive))
        return fileName;
    if (fileName.endsWith(QLatin1Char('.')))
        return fileName + extension;
    return fileName + QLatin1Char('.') + extension;
}
