#pragma once

#include <QtGlobal>

// The device shows its custom text in a font whose codes 0x20-0x7E are ASCII and whose codes
// 127-142 are sixteen accented letters and signs. These map single Windows-1252 bytes to and
// from that font.

// Control codes become a space; the sixteen letters get their font codes; Windows-1252 codes
// 127-142, which the font would show as one of those letters, become '?'. Others are unchanged.
quint8 toDeviceFontCode(quint8 ansi);

// Font codes 127-142 back to their Windows-1252 letters; other codes unchanged.
quint8 fromDeviceFontCode(quint8 code);
