/*
 * Drops typed characters a numeric field refuses. IsTypedCharacter decides whether a key inserts
 * text at all; Keeps then checks each character of that text against the field's predicate.
 */
#include "kelpconfig/ui/keyfilter.h"

#include "devicemodel/settingstext.h"

#include <QKeyEvent>

namespace {

// Only keys that would insert a character are filtered.
bool IsTypedCharacter(const QKeyEvent& key) {
    // A key held with Ctrl, Meta or Alt is a shortcut, so Ctrl+V passes unfiltered.
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
        return false;
    const QString text = key.text();
    // Backspace and similar keys carry a control character, which isPrint rejects, so they pass.
    return !text.isEmpty() && text.at(0).isPrint();
}

bool Keeps(const QKeyEvent& key, bool (*accepts)(QChar)) {
    if (!IsTypedCharacter(key))
        return true;
    const QString text = key.text();
    // One refused character drops the whole key event.
    for (QChar c : text) {
        if (!accepts(c))
            return false;
    }
    return true;
}

} // namespace

TKeyFilter::TKeyFilter(Kind kind, QObject* parent)
    : QObject(parent)
    , m_kind(kind) {}

bool TKeyFilter::edtIntegerKeyPress(const QKeyEvent& key) {
    return Keeps(key, &IsIntegerKey);
}

bool TKeyFilter::edtFloatKeyPress(const QKeyEvent& key) {
    return Keeps(key, &IsFloatKey);
}

bool TKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool keep = m_kind == Kind::Integer ? edtIntegerKeyPress(key) : edtFloatKeyPress(key);
        if (!keep)
            return true;
    }
    return QObject::eventFilter(watched, event);
}
