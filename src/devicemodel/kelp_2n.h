#pragma once

#include "devicemodel/kelp_2n_com.h"

#include <QDate>
#include <QString>

// The memory image with every named setting of the KELP 2N/2C as typed accessors and report
// renderers. Positions are fixed: on a bank shorter than 256 bytes or a status-and-profile
// memory shorter than 267 bytes an accessor of a missing position throws RangeError.
//
// Gas numbers are 1-5 (6 for the Actual composition of the sixth gas), diluent numbers 1-5;
// for another number getters return 0 or false, setters do nothing and renderers give an
// empty line. isDefault selects the Default composition, otherwise the Actual one. Setpoint
// indexes are 0-2 and custom function indexes 0-95; others throw RangeError. kind is the
// display kind of TBinMap.
class TKELP_2N : public TKELP_2N_Com {
public:
    explicit TKELP_2N(const Clock& clock = systemClock());

    int GetSerialNumber() const;
    int GetTotalDives() const;

    // Percentages; setters keep values within 0-100.
    int GetGasO2(int gas, bool isDefault) const;
    void SetGasO2(int gas, bool isDefault, int value);
    int GetGasHe(int gas, bool isDefault) const;
    void SetGasHe(int gas, bool isDefault, int value);

    double GetSalinity() const; // density in kg/l
    int GetSalinityIndex() const;
    void SetSalinityIndex(int index);

    bool IsGasActive(int gas) const;
    int GetGasActiveFlags() const; // bit g - 1 for gas g
    void SetGasActive(int gas, bool active);

    // Metres; the setter keeps values within 0-120.
    int GetChangeDepth(int gas) const;
    void SetChangeDepth(int gas, int value);

    bool IsFirstGas(int gas) const;
    int GetFirstGas() const;
    void SetFirstGas(int gas);

    int GetDecoMode() const;
    void SetDecoMode(int mode);

    int GetUseO2Sensor() const; // the stored byte
    void SetUseO2Sensor(bool use);

    double GetSetPoint(int index) const; // bar
    void SetSetPoint(int index, double bar);

    bool GetDebugMode() const;
    void SetDebugMode(bool on);

    double GetLowestBatteryVoltage() const; // V
    int GetLowestBatteryVoltageMV() const;
    void SetLowestBatteryVoltageMV(int millivolts);
    QDate GetLBVSeenOn() const;
    void SetLBVSeenOn(const QDate& date);
    double GetLBVSeenAt() const; // degrees Celsius
    int GetLBVSeenAtRaw() const; // tenths of a degree
    void SetLBVSeenAtRaw(int tenths);
    QDate GetLastCompleteCharge() const;
    void SetLastCompleteCharge(const QDate& date);
    int GetTotalChargeCycles() const;
    void SetTotalChargeCycles(int cycles);
    int GetTotalCompleteChargeCycles() const;
    void SetTotalCompleteChargeCycles(int cycles);

    // Tenths of a degree Celsius.
    int GetTempExtrMin() const;
    void SetTempExtrMin(int tenths);
    int GetTempExtrMax() const;
    void SetTempExtrMax(int tenths);
    QDate GetTempExtrMinOn() const;
    void SetTempExtrMinOn(const QDate& date);
    QDate GetTempExtrMaxOn() const;
    void SetTempExtrMaxOn(const QDate& date);

    bool GetShowCustomText() const;
    void SetShowCustomText(bool show);
    QString GetCustomText() const;
    // At most 25 characters; a shorter text gets the "}" terminator and the bytes after it
    // keep their values.
    void SetCustomText(const QString& text);

    bool GetDimOLED() const;
    void SetDimOLED(bool dim);
    int GetDateFormat() const;
    void SetDateFormat(int format);
    // Custom functions the firmware uses.
    int GetCFCount() const;
    int GetLSVSurface() const;
    void SetLSVSurface(int view);
    int GetLSVDive() const;
    void SetLSVDive(int view);

    // The layout depends on the firmware version: below 2.60 only the Actual composition
    // exists (isDefault true reads 0 and writes nothing). Setters keep values within 0-100.
    int GetDiluentO2(int diluent, bool isDefault) const;
    void SetDiluentO2(int diluent, bool isDefault, int value);
    int GetDiluentHe(int diluent, bool isDefault) const;
    void SetDiluentHe(int diluent, bool isDefault, int value);
    bool IsFirstDiluent(int diluent) const;
    int GetFirstDiluent() const;
    void SetFirstDiluent(int diluent);

    // 15-bit custom function words; withHighByte false stores 0 as the high byte.
    int GetCFDefault(int index) const;
    void SetCFDefault(int index, int value, bool withHighByte);
    int GetCFActual(int index) const;
    void SetCFActual(int index, int value, bool withHighByte);

    int GetFirmwareVersion() const;         // of Bank1, e.g. 250
    QString GetFirmwareVersionText() const; // e.g. "2.50"
    int GetCurrentBatteryVoltageMV() const;
    int GetProfileFirmwareVersion() const;

    // Banks 0 and 1 back to 256 bytes with the values of a cleared device (firmware 2.50).
    void ClearSettings();

    // One line each for the technical reports.
    QString SerialNumberText(int kind) const;
    QString TotalDivesText(int kind) const;
    QString GasO2Text(int gas, bool isDefault, int kind) const;
    QString GasHeText(int gas, bool isDefault, int kind) const;
    QString SalinityText(int kind) const;
    QString GasActiveText(int kind) const;
    QString ChangeDepthText(int gas, int kind) const;
    QString FirstGasText(int kind) const;
    QString DecoModeText(int kind) const;
    QString UseO2SensorText(int kind) const;
    QString SetPointText(int index, int kind) const;
    QString DebugModeText(int kind) const;
    QString LowestBatteryVoltageText(int kind) const;
    QString LBVSeenOnText(int kind) const;
    QString LBVSeenAtText(int kind) const;
    QString LastCompleteChargeText(int kind) const;
    QString TotalChargeCyclesText(int kind) const;
    QString TotalCompleteChargeCyclesText(int kind) const;
    QString TempExtrMinText(int kind) const;
    QString TempExtrMaxText(int kind) const;
    QString TempExtrMinOnText(int kind) const;
    QString TempExtrMaxOnText(int kind) const;
    QString ShowCustomTextText(int kind) const;
    QString CustomTextText(int kind) const;
    QString DimOLEDText(int kind) const;
    QString DateFormatText(int kind) const;
    QString CFCountText(int kind) const;
    QString LSVSurfaceText(int kind) const;
    QString LSVDiveText(int kind) const;
    QString DiluentO2Text(int diluent, bool isDefault, int kind) const;
    QString DiluentHeText(int diluent, bool isDefault, int kind) const;
    QString FirstDiluentText(int kind) const;
    QString CFDefaultText(int index, int kind) const;
    QString CFActualText(int index, int kind) const;
    QString FirmwareVersionText(int kind) const;
    QString CurrentBatteryVoltageText(int kind) const;

private:
    // Bank 0 position of a gas or diluent byte; 0 when that composition does not exist.
    static int GasPos(int gas, bool isDefault, bool helium);
    int DiluentPos(int diluent, bool isDefault, bool helium) const;
    int FirstDiluentPos() const;
    static int CheckedSetPointPos(int index);
    // Bank and position of the Default word of a custom function.
    TKELP2NMap& CFBank(int index);
    const TKELP2NMap& CFBank(int index) const;
    static int CFPos(int index);
};
