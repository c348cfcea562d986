#pragma once

#include "support/simdevice.h"

#include "kelpsim/fault.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Helpers shared by the device link tests.

// A device of the given firmware, unpaced.
inline kelpsim::DeviceOptions Firmware(int major, int minor, int dives = 25) {
    kelpsim::DeviceOptions options = SimDevice::fastOptions(major, minor);
    options.dives = dives;
    return options;
}

// "n LastErr: 0 no error" for each n, the status line of a step that went well.
inline QString Ok(int number = 0) {
    const QString line = QStringLiteral("LastErr: 0 no error");
    return number > 0 ? QStringLiteral("%1 %2").arg(number).arg(line) : line;
}
