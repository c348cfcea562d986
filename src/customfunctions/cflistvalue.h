#pragma once

#include <QString>

// One entry of a custom function's value list: a raw value and the text shown for it.
struct TCFListValue {
    int value = 0;
    QString text;
};
