#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TKELP_2N;

// Texts shown for the coded settings of the device. Lookups outside a table give an empty
// text, so a report of a damaged bank still prints.

QStringList DateFormatNames();
QString DateFormatNames(int index);
// Indexed by the salinity index (stored byte - 100).
QStringList SalinityNames();
QString SalinityNames(int index);
// All seven modes, indexed by the deco mode byte.
QStringList DecoModeNames();
QString DecoModeNames(int index);
// The modes a device of that firmware version offers: pSCR-GF only above 2.22.
QStringList OfferedDecoModeNames(int firmwareVersion);

// One entry of a last-selected-view list.
struct ViewEntry {
    QString text;
    int code;
};

// The views of a deco mode in display order; empty for an unknown mode.
QList<ViewEntry> SurfaceViews(int decoMode);
QList<ViewEntry> DiveViews(int decoMode);
// Dive views that the device only shows when a custom function enables them. Reads custom
// functions 50-69 (RangeError on a short bank 1 or 2).
bool IsDiveViewAvailable(int code, const TKELP_2N& image);
// DiveViews(decoMode) without the views the image's custom functions disable.
QList<ViewEntry> OfferedDiveViews(int decoMode, const TKELP_2N& image);
// Index of the entry with that code, else 0 (the first entry); -1 for an empty list.
int ViewIndexOf(const QList<ViewEntry>& views, int code);
