/*
 * Returns the computer's local time and one process-wide SystemClock instance.
 */
#include "devicemodel/clock.h"

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}
