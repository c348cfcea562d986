/*
 * Wraps the radio buttons in a QButtonGroup whose button ids are the item positions. ItemIndex and
 * SetItemIndex therefore work through ids and the group's exclusivity. Only a user's click reaches
 * Click.
 */
#include "customfunctions/ui/cfradiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TCFRadioGroup::TCFRadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , m_buttons(new QButtonGroup(this)) {
    new QVBoxLayout(this);
    // idClicked comes from a click on a button, not from setChecked, so SetItemIndex raises no
    // Click.
    connect(m_buttons, &QButtonGroup::idClicked, this, &TCFRadioGroup::Click);
}

void TCFRadioGroup::SetItems(const QStringList& items) {
    for (QAbstractButton* button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        QString text = items[i];
        // replace changes the copy, doubling each "&" so that it shows as written.
        auto* button = new QRadioButton(text.replace(QLatin1Char('&'), QLatin1String("&&")), this);
        // The id is the item's position: with items A, B, C, checking B gives checkedId 1.
        m_buttons->addButton(button, static_cast<int>(i));
        layout()->addWidget(button);
    }
}

int TCFRadioGroup::Count() const {
    return static_cast<int>(m_buttons->buttons().size());
}

QRadioButton* TCFRadioGroup::Button(int index) const {
    return qobject_cast<QRadioButton*>(m_buttons->button(index));
}

int TCFRadioGroup::ItemIndex() const {
    return m_buttons->checkedId();
}

void TCFRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = m_buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    if (QAbstractButton* checked = m_buttons->checkedButton()) {
        m_buttons->setExclusive(false);
        checked->setChecked(false);
        m_buttons->setExclusive(true);
    }
}
