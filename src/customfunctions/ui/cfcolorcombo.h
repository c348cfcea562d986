#pragma once

#include <QComboBox>

// The value control of a colour custom function: a combo box whose items are the colour list
// (decimal colour codes), each drawn with its colour swatch, the closed field as well. Only a
// listed code can be picked. The wheel changes the colour only while the box has the focus,
// so wheeling over a page scrolls past it.
class TCFColorCombo : public QComboBox {
    Q_OBJECT

public:
    // colours: the colour list as a model, which the boxes of all pages share (not owned).
    TCFColorCombo(QAbstractItemModel* colours, QWidget* parent = nullptr);

    // Selects the item of code v; none when v is no listed code.
    void SetColourCode(int v);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_listPrepared = false;
};
