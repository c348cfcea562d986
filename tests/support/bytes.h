#pragma once

#include <QByteArray>

// A 16-bit number as the device and the set files store it: low byte first.
inline QByteArray Word(int value) {
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value & 0xFF);
    bytes[1] = static_cast<char>((value >> 8) & 0xFF);
    return bytes;
}
