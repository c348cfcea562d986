#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class TKELP_2N;

// The Info page (tsSetInfo): serial number, firmware, dive and custom function counts of the
// image, and what is known of the set file it belongs to. Nothing here can be edited.
class TInfoPage : public QWidget {
    Q_OBJECT

public:
    explicit TInfoPage(QWidget* parent = nullptr);

    QLineEdit* edtInfoSerialNumber;
    QLineEdit* edtInfoFirmwareVersion;
    QLineEdit* edtInfoTotalDives;
    QLineEdit* edtInfoNoOfCustomFunctions;

    QGroupBox* grpFileBox;
    QLabel* lblSetFileName;
    QLabel* lblSetFileComment;
    QLabel* lblSetFileDateTime;
    QLabel* lblSetFileUpdateDateTime;
    QLabel* lblSetFileVersion;
    QLabel* lblSetFirmwareVersion;

    // Disables the four edits.
    void PreparePage();
    void ShowInfoPage(const TKELP_2N& image);

private:
    QLineEdit* AddInfoEdit(const QString& objectName);
    QLabel* AddValueLabel(const QString& objectName);
    void ShowSetFile(const TKELP_2N& image);
};
