/*
 * Formats a byte as two upper-case hex digits for transfer logs.
 */
#include "devicelink/devicecommands.h"

QString HexByte(int value) {
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}
