#pragma once

#include <QObject>

class QKeyEvent;

// The key filters of the statistic fields: installed on a line edit, it drops typed
// characters the field does not take. Keys without text (arrows, Delete, Backspace) and
// shortcuts (Ctrl+V) pass, as they do not insert a typed character.
class TKeyFilter : public QObject {
    Q_OBJECT

public:
    enum class Kind { Integer, Float };

    TKeyFilter(Kind kind, QObject* parent);

    // True when the key may reach the field: the digits (and backspace).
    static bool edtIntegerKeyPress(const QKeyEvent& key);
    // True when the key may reach the field: digits, signs, separators (and backspace).
    static bool edtFloatKeyPress(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Kind m_kind;
};
