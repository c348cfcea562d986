#pragma once

#include "devicelink/portentry.h"

#include <QComboBox>
#include <QList>

// The port list of the device dialogs: each entry shows the port with what the system knows
// about it ("/dev/ttyUSB0 — FT232R USB UART (FTDI), serial A5XK3RJ"), while the port's name
// alone is what the dialogs store and open. A text wider than the box is shortened in the
// middle, so the start of the path and the end of the description stay readable; the whole
// text is the tooltip, and the open list is as wide as its longest entry needs (up to the
// screen's width).
class TPortComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TPortComboBox(QWidget* parent = nullptr);

    // Replaces the entries and selects `index` (-1 for none).
    void SetPorts(const QList<TPortEntry>& ports, int index);
    const QList<TPortEntry>& Ports() const { return m_ports; }
    // The chosen port's name; empty when nothing is chosen.
    QString Port() const;
    // The index of the port with this name; -1 when it is not in the list.
    int IndexOfPort(const QString& name) const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateToolTip();

    QList<TPortEntry> m_ports;
};
