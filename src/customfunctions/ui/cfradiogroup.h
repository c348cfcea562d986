#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons in one column, one per item, of which at most one is
// selected; ItemIndex -1 means none (the state of a fresh group, and of a value that matches
// no item).
class TCFRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TCFRadioGroup(QWidget* parent = nullptr);

    // Replaces the items; the texts are shown as written (an "&" is no shortcut).
    void SetItems(const QStringList& items);
    int Count() const;
    QRadioButton* Button(int index) const;

    // The selected item from 0, -1 when none.
    int ItemIndex() const;
    // Selects an item without raising Click; -1 (or any index outside the items) selects none.
    void SetItemIndex(int index);

signals:
    // The user selected an item (by mouse or keyboard).
    void Click();

private:
    QButtonGroup* m_buttons;
};
