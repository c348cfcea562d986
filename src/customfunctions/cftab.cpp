/*
 * Keeps one tab's function numbers in display order; every method taking a position checks its
 * range first and leaves the list unchanged when the position lies outside it.
 */
#include "customfunctions/cftab.h"

TCFTab::TCFTab(int number)
    : m_number(number) {}

void TCFTab::Add(int number) {
    m_cfNumbers.append(number);
}

int TCFTab::Items(int i) const {
    return i >= 0 && i < Count() ? m_cfNumbers[i] : -1;
}

void TCFTab::Delete(int i) {
    if (i >= 0 && i < Count())
        m_cfNumbers.removeAt(i);
}

int TCFTab::IndexOf(int number) const {
    return static_cast<int>(m_cfNumbers.indexOf(number));
}

int TCFTab::MoveUp(int i) {
    if (i <= 0 || i >= Count())
        return i;
    m_cfNumbers.swapItemsAt(i, i - 1);
    return i - 1;
}

// The last position cannot move down: with three numbers, MoveDown(2) returns 2, while MoveDown(1)
// swaps positions 1 and 2 and returns 2.
int TCFTab::MoveDown(int i) {
    if (i < 0 || i >= Count() - 1)
        return i;
    m_cfNumbers.swapItemsAt(i, i + 1);
    return i + 1;
}
