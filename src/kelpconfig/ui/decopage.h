#pragma once

#include <QWidget>

class QComboBox;
class TKELP_2N;

// The Deco Model page (tsSetDecompression): the decompression model of the device.
class TDecoPage : public QWidget {
    Q_OBJECT

public:
    // working: the image every change is stored into; it outlives the page.
    TDecoPage(TKELP_2N& working, QWidget* parent = nullptr);

    QComboBox* cmbDecoMode;

    // Refills the list with the modes a device of that firmware offers (pSCR-GF from 2.23)
    // and selects the first.
    void PreparePage(int referenceFirmware);
    // Selects the stored mode; a mode the list lacks leaves none selected.
    void ShowDecoPage(const TKELP_2N& image);

public slots:
    void cmbDecoModeChange();

private:
    TKELP_2N& m_working;
};
