/*
 * Holds the port entries as a combo box whose item text is each entry's description and whose item
 * data is the bare port name; Port and IndexOfPort work on that data, never on the shown text.
 * Painting shortens the closed box's text in the middle to fit the field, and the popup is widened
 * to fit its longest entry, limited by the screen.
 */
#include "devicelink/ui/portcombobox.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
// Wide enough for "/dev/ttyUSB0 — FT232R USB UART (FTDI)" before the middle is shortened.
constexpr int kShownCharacters = 36;
// Pixels left free of the screen's available width when the popup is widened.
constexpr int kScreenMargin = 40;
} // namespace

TPortComboBox::TPortComboBox(QWidget* parent)
    : QComboBox(parent) {
    setEditable(false);
    // The box's width hint is taken from 36 characters rather than from the longest entry, so a
    // long port description cannot widen the dialog.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kShownCharacters);
    view()->setTextElideMode(Qt::ElideMiddle);
    connect(this, &QComboBox::currentIndexChanged, this, &TPortComboBox::UpdateToolTip);
}

void TPortComboBox::SetPorts(const QList<TPortEntry>& ports, int index) {
    // Signals stay blocked while the list is rebuilt, so currentIndexChanged is not emitted; that
    // is why the tooltip is updated explicitly below.
    const QSignalBlocker quiet(this);
    m_ports = ports;
    clear();
    for (int i = 0; i < ports.size(); ++i) {
        const QString text = ports[i].DisplayText();
        addItem(text, ports[i].name);
        // Each entry in the open list gets its full text as its tooltip.
        setItemData(i, text, Qt::ToolTipRole);
    }
    setCurrentIndex(index);
    UpdateToolTip();
    update();
}

QString TPortComboBox::Port() const {
    // With no entry chosen (index -1), the result is empty.
    return currentIndex() >= 0 ? currentData().toString() : QString();
}

int TPortComboBox::IndexOfPort(const QString& name) const {
    // findData matches the item data, which is the port name, so a name matches whatever
    // description is shown beside it.
    return findData(name);
}

void TPortComboBox::showPopup() {
    // The open list shows whole entries where the screen allows.
    int wanted = qMax(width(), view()->sizeHintForColumn(0) + 2 * view()->frameWidth() +
                                   style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (const QScreen* shown = screen())
        wanted = qMin(wanted, shown->availableGeometry().width() - kScreenMargin);
    view()->setMinimumWidth(wanted);
    QComboBox::showPopup();
}

void TPortComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame and button are drawn without the label, which is drawn next with the shortened
    // text.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Elision fits the text to the edit field's width, keeping both its start and its end.
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void TPortComboBox::UpdateToolTip() {
    setToolTip(currentIndex() >= 0 ? currentText() : QString());
}
