#pragma once

#include <QList>
#include <QString>

// One tab of the custom function layout: a title and the custom function numbers shown on it,
// in order. Positions count from 0.
class TCFTab {
public:
    // number: the tab's number given at creation, counted from 1; empty title and list.
    explicit TCFTab(int number = 1);

    int Number() const { return m_number; }
    QString Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }

    int Count() const { return static_cast<int>(m_cfNumbers.size()); }
    void Add(int number);
    // The number at position i; -1 for a position outside the tab.
    int Items(int i) const;
    // Removes position i; nothing for a position outside the tab.
    void Delete(int i);
    // A position holding number; -1 when none does.
    int IndexOf(int number) const;
    bool Contains(int number) const { return IndexOf(number) >= 0; }
    // Swap position i with its neighbour; the new position, or i when nothing moved.
    int MoveUp(int i);
    int MoveDown(int i);
    const QList<int>& CFNumbers() const { return m_cfNumbers; }

private:
    int m_number;
    QString m_title;
    QList<int> m_cfNumbers;
};
