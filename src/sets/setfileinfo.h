#pragma once

#include <QDate>
#include <QString>
#include <QTime>

class TKELP_2N_Com;

// What the Info page and `kelptool info` show about the set an image belongs to.
struct TSetFileInfo {
    bool saved = false;      // the image has a set file name
    QString fileName;        // full path, or "not yet saved"
    QString comment;         // trimmed; empty when not saved
    QString created;         // e.g. "31.12.2014 15:30:05"; empty when not saved
    QString updated;         // same format; empty when not saved
    QString fileVersion;     // version / 100 with one decimal, e.g. "1.1"
    QString firmwareVersion; // the header's firmware version, e.g. "250"
};

TSetFileInfo DescribeSetFile(const TKELP_2N_Com& image);

// "DD.MM.YYYY hh:nn:ss", the format of the save dialog and the Info page.
QString SetFileDateTimeText(const QDate& date, const QTime& time);

// The created and updated stamps of the header in that format. Stored bytes that are no valid
// date or time (a month of 13) are shown as the bytes themselves, marked invalid, rather than
// failing the whole page.
QString CreatedText(const TKELP_2N_Com& image);
QString UpdatedText(const TKELP_2N_Com& image);
