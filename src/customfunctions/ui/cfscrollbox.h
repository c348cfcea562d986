#pragma once

#include <QScrollArea>

// The scroll box of a custom function page. Moving the focus with Tab leaves the scrolling to
// the page's focus rule (TCFPages::CFGotFocus, which keeps the whole group in view) instead of
// the scroll area's own, which would move a little further to show the control with a margin.
class TCFScrollBox : public QScrollArea {
    Q_OBJECT

public:
    explicit TCFScrollBox(QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};
