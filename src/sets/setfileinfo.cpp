/*
 * Turns the header of an image into the texts of TSetFileInfo. DescribeSetFile fills the file and
 * firmware versions for every image, and fills the name, comment and stamps only once the image
 * has a set file name. The stamp texts go through StampText, which falls back to the raw header
 * bytes when the stored date or time cannot be converted.
 */
#include "sets/setfileinfo.h"

#include "devicemodel/kelp_2n_com.h"
#include "devicemodel/kelperror.h"
#include "sets/texts.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// 0-based header offsets of the created and updated stamps (date, then time).
constexpr int CreatedOffset = 5;
constexpr int UpdatedOffset = 11;
constexpr int StampSize = 6;

// Reads the stamp through the two given getters. A ConversionError from either one turns the six
// bytes at offset into decimal numbers joined by spaces and marked invalid, so one bad stamp never
// fails the whole description.
QString StampText(const TKELP_2N_Com& image, int offset, QDate (TKELP_2N_Com::*date)() const,
                  QTime (TKELP_2N_Com::*time)() const) {
    try {
        return SetFileDateTimeText((image.*date)(), (image.*time)());
    } catch (const ConversionError&) {
        const QByteArray bytes = image.Header().Data().mid(offset, StampSize);
        QStringList parts;
        for (char b : bytes)
            parts << QString::number(static_cast<quint8>(b));
        return QCoreApplication::translate("KelpTexts", "invalid (stored %1)")
            .arg(parts.join(QLatin1Char(' ')));
    }
}

} // namespace

QString SetFileDateTimeText(const QDate& date, const QTime& time) {
    return date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
           time.toString(QStringLiteral("HH:mm:ss"));
}

QString CreatedText(const TKELP_2N_Com& image) {
    return StampText(image, CreatedOffset, &TKELP_2N_Com::GetCreatedDate,
                     &TKELP_2N_Com::GetCreatedTime);
}

QString UpdatedText(const TKELP_2N_Com& image) {
    return StampText(image, UpdatedOffset, &TKELP_2N_Com::GetUpdatedDate,
                     &TKELP_2N_Com::GetUpdatedTime);
}

TSetFileInfo DescribeSetFile(const TKELP_2N_Com& image) {
    TSetFileInfo info;
    info.saved = !image.GetFileName().isEmpty();
    // A stored version of 110 becomes 1.1, shown with one decimal and the current locale's decimal
    // separator.
    info.fileVersion = QLocale().toString(image.GetFileVersion() / 100.0, 'f', 1);
    info.firmwareVersion = QString::number(image.GetHeaderFirmwareVersion());
    if (!info.saved) {
        info.fileName = rsmsgnotyetsaved();
        return info;
    }
    info.fileName = image.GetFileName();
    info.comment = image.GetComment();
    info.created = CreatedText(image);
    info.updated = UpdatedText(image);
    return info;
}
