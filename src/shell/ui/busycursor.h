#pragma once

#include <Qt>

// Shows a cursor over the whole program for the time of a blocking command, also when the
// command ends with an exception: the hourglass by default, the normal arrow for a message
// shown in the middle of a busy command. Nested cursors restore in reverse order.
class TBusyCursor {
public:
    explicit TBusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};
