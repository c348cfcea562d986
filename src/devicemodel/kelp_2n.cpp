/*
 * Gives every device setting a named reader, writer and report line by mapping it to fixed 1-based
 * positions in bank 0, bank 1, the custom function banks or the status-and-profile map. Each
 * access goes through the TKELP2NMap accessors, so a position beyond a short map throws RangeError
 * there. Gas, diluent and custom function positions are computed from their number. The diluent
 * layout and the custom function count depend on the firmware version read from bank 1, so bank 1
 * must hold its data before diluents are used. ClearSettings rebuilds banks 0 and 1 to the
 * contents of a cleared device.
 */
#include "devicemodel/kelp_2n.h"

#include "devicemodel/codepage.h"
#include "devicemodel/devicefont.h"
#include "devicemodel/kelpconstants.h"
#include "devicemodel/kelperror.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Bank 0 positions.
constexpr int SerialNumberPos = 1;
// The serial number is the word at 1-2 and the total dives the word at 3-4; gases 1-5 then take
// four bytes each, from 5 to 24.
constexpr int TotalDivesPos = 3;
// Gas 6 O2 is at 25 and its helium at 26, right after gas 5's last byte at 24.
constexpr int Gas6O2Pos = 25;
constexpr int SalinityPos = 27;
// GasActivePos doubles as ChangeDepthBase: the change depths of gases 1-5 sit at 29-33, and
// because gas numbers start at 1 the flag byte is never read as a depth.
constexpr int GasActivePos = 28;
constexpr int ChangeDepthBase = 28; // + gas
constexpr int FirstGasPos = 34;
constexpr int DecoModePos = 35;
constexpr int UseO2SensorPos = 36;
// Setpoints 0-2 occupy 37-39, between the O2 sensor byte at 36 and the debug mode byte at 40.
constexpr int SetPointPos = 37; // + index
constexpr int DebugModePos = 40;
// Word at 41-42; the date after it takes the three bytes 43-45.
constexpr int LowestBatteryVoltagePos = 41;
constexpr int LBVSeenOnPos = 43;
// Signed word in tenths at 46-47, followed by a date at 48-50.
constexpr int LBVSeenAtPos = 46;
constexpr int LastCompleteChargePos = 48;
constexpr int TotalChargeCyclesPos = 51;
constexpr int TotalCompleteChargeCyclesPos = 53;
// Each extreme is a signed word in tenths followed by its three-byte date: the minimum at 55-56
// and 57-59, the maximum at 60-61 and 62-64.
constexpr int TempExtrMinPos = 55;
constexpr int TempExtrMinOnPos = 57;
constexpr int TempExtrMaxPos = 60;
constexpr int TempExtrMaxOnPos = 62;
constexpr int ShowCustomTextPos = 65;
constexpr int CustomTextPos = 66;
constexpr int DimOLEDPos = 91;
constexpr int DateFormatPos = 92;
// Holds the number of custom functions minus one; GetCFCount adds the one back.
constexpr int CFCountPos = 93;
constexpr int LSVSurfacePos = 94;
constexpr int LSVDivePos = 95;
// The first diluent byte moves with the layout: 107 after the old two-byte diluents at 97-106, and
// 117 in the four-byte layout, whose diluents take 96-115.
constexpr int FirstDiluentOldPos = 107;
constexpr int FirstDiluentNewPos = 117;

// Bank 1 positions.
constexpr int FirmwareMajorPos = 2;
constexpr int FirmwareMinorPos = 3;

// Status-and-profile positions.
constexpr int CurrentBatteryVoltagePos = 263;
// Firmware major at 265 and minor at 266 of the status-and-profile map.
constexpr int ProfileFirmwarePos = 265;

constexpr int MaxPercent = 100;
constexpr int MaxChangeDepth = 120;
// Salinity byte 100 means index 0 and 1.00; for example, byte 103 is index 3 and 1.03.
constexpr int SalinityOffset = 100;
constexpr char CustomTextEnd = '}';
// The device only shows the custom text when the flag byte is exactly 1; 3 hides it.
constexpr int ShowCustomTextOn = 1;
constexpr int ShowCustomTextOff = 3;

// Custom function words of a cleared device, Default = Actual, functions 0-31 and 32-63.
constexpr std::array<int, 32> kClearedCFBank0 = {100, 30, 240, 120, 5,  7,  1160, 1080, 20,  20, 45,
                                                 110, 90, 60,  100, 10, 10, 19,   160,  150, 10, 6,
                                                 6,   0,  0,   0,   0,  20, 0,    3,    10,  0};
// Entry i belongs to custom function i + 32, which ClearSettings writes into bank 1.
constexpr std::array<int, 32> kClearedCFBank1 = {30,    90,  199, 255, 62, 224, 0, 0, 1, 1, 1,
                                                 13000, 101, 101, 161, 15, 42,  0, 0, 1, 0, 0,
                                                 0,     0,   200, 200, 0,  0,   0, 0, 0, 0};

// Numbers 1-5 are the gases and diluents that have a change depth, an active flag and a first-gas
// role.
bool isGasNumber(int gas) {
    return gas >= 1 && gas <= 5;
}

// Composition setters clamp instead of wrapping: 150 stores 100 and -5 stores 0.
int percent(int value) {
    return std::clamp(value, 0, MaxPercent);
}

} // namespace

TKELP_2N::TKELP_2N(const Clock& clock)
    : TKELP_2N_Com(kelp::BankSize, kelp::BankSize, kelp::BankSize, kelp::ProfileSize, clock) {}

int TKELP_2N::GetSerialNumber() const {
    return Bank0().GetWord(SerialNumberPos);
}

int TKELP_2N::GetTotalDives() const {
    return Bank0().GetWord(TotalDivesPos);
}

// Gases 1-5 take four bytes each: Default O2 and He, then Actual O2 and He. For example, gas 3
// Actual He is 4 * 3 + 1 + 2 + 1 = 16. Gas 6 Default and any other number give 0, which every
// caller treats as no field.
int TKELP_2N::GasPos(int gas, bool isDefault, bool helium) {
    const int he = helium ? 1 : 0;
    if (isGasNumber(gas))
        return 4 * gas + 1 + (isDefault ? 0 : 2) + he;
    // The sixth gas has only an Actual composition and no change depth or active flag.
    if (gas == 6 && !isDefault)
        return Gas6O2Pos + he;
    return 0;
}

int TKELP_2N::GetGasO2(int gas, bool isDefault) const {
    const int pos = GasPos(gas, isDefault, false);
    // Position 0 means no such field: this reader gives 0 without reading, and the writers below
    // skip the write.
    return pos ? Bank0().GetByte(pos) : 0;
}

void TKELP_2N::SetGasO2(int gas, bool isDefault, int value) {
    if (const int pos = GasPos(gas, isDefault, false))
        Bank0().SetByte(pos, percent(value));
}

int TKELP_2N::GetGasHe(int gas, bool isDefault) const {
    const int pos = GasPos(gas, isDefault, true);
    return pos ? Bank0().GetByte(pos) : 0;
}

void TKELP_2N::SetGasHe(int gas, bool isDefault, int value) {
    if (const int pos = GasPos(gas, isDefault, true))
        Bank0().SetByte(pos, percent(value));
}

double TKELP_2N::GetSalinity() const {
    // Byte divided by 100; for example, 103 reads as 1.03.
    return Bank0().GetByte(SalinityPos) / 100.0;
}

int TKELP_2N::GetSalinityIndex() const {
    return Bank0().GetByte(SalinityPos) - SalinityOffset;
}

void TKELP_2N::SetSalinityIndex(int index) {
    // The index is not checked; SetByte keeps only the low 8 bits of index + 100.
    Bank0().SetByte(SalinityPos, index + SalinityOffset);
}

bool TKELP_2N::IsGasActive(int gas) const {
    // Gas g is bit g - 1 of the flag byte, so flags 0x05 mean gases 1 and 3 are active; numbers
    // outside 1-5 read as inactive.
    return isGasNumber(gas) && (Bank0().GetByte(GasActivePos) & (1 << (gas - 1))) != 0;
}

int TKELP_2N::GetGasActiveFlags() const {
    return Bank0().GetByte(GasActivePos);
}

void TKELP_2N::SetGasActive(int gas, bool active) {
    if (!isGasNumber(gas))
        return;
    // Reads, changes one bit and writes back, so the other gases' flags and bits 5-7 are kept.
    const int bit = 1 << (gas - 1);
    const int flags = Bank0().GetByte(GasActivePos);
    Bank0().SetByte(GasActivePos, active ? (flags | bit) : (flags & ~bit));
}

int TKELP_2N::GetChangeDepth(int gas) const {
    return isGasNumber(gas) ? Bank0().GetByte(ChangeDepthBase + gas) : 0;
}

void TKELP_2N::SetChangeDepth(int gas, int value) {
    // Change depths are clamped to 0-120 before storing.
    if (isGasNumber(gas))
        Bank0().SetByte(ChangeDepthBase + gas, std::clamp(value, 0, MaxChangeDepth));
}

bool TKELP_2N::IsFirstGas(int gas) const {
    // True only for gases 1-5, even when the stored byte holds another number.
    return isGasNumber(gas) && GetFirstGas() == gas;
}

int TKELP_2N::GetFirstGas() const {
    return Bank0().GetByte(FirstGasPos);
}

void TKELP_2N::SetFirstGas(int gas) {
    // Stored unchecked; IsFirstGas then treats a value outside 1-5 as no first gas.
    Bank0().SetByte(FirstGasPos, gas);
}

int TKELP_2N::GetDecoMode() const {
    return Bank0().GetByte(DecoModePos);
}

void TKELP_2N::SetDecoMode(int mode) {
    Bank0().SetByte(DecoModePos, mode);
}

int TKELP_2N::GetUseO2Sensor() const {
    return Bank0().GetByte(UseO2SensorPos);
}

void TKELP_2N::SetUseO2Sensor(bool use) {
    Bank0().SetByte(UseO2SensorPos, use ? 1 : 0);
}

// Shared by GetSetPoint, SetSetPoint and SetPointText, so each of them throws for a bad index
// before any byte is touched.
int TKELP_2N::CheckedSetPointPos(int index) {
    // An unchecked index would land on the neighbouring O2 sensor or debug mode byte.
    if (index < 0 || index > 2)
        throw RangeError(QStringLiteral("setpoint index %1 is outside 0 to 2").arg(index));
    return SetPointPos + index;
}

double TKELP_2N::GetSetPoint(int index) const {
    // Hundredths of a bar; for example, byte 130 reads as 1.30.
    return Bank0().GetByte(CheckedSetPointPos(index)) * 0.01;
}

void TKELP_2N::SetSetPoint(int index, double bar) {
    const int pos = CheckedSetPointPos(index);
    // Rounded to hundredths, so 1.3 bar becomes 130, while 2.56 bar becomes 256 and its low 8 bits
    // store 0.
    const double hundredths = std::round(bar * 100.0);
    // Only the low 8 bits are stored; keep the conversion to an integer defined.
    const long long value = std::isfinite(hundredths) && std::fabs(hundredths) < 1e15
                                ? static_cast<long long>(hundredths)
                                : 0;
    // A NaN, infinite or enormous input ends up storing 0.
    Bank0().SetByte(pos, static_cast<int>(value & 0xFF));
}

bool TKELP_2N::GetDebugMode() const {
    return Bank0().GetByte(DebugModePos) != 0;
}

void TKELP_2N::SetDebugMode(bool on) {
    Bank0().SetByte(DebugModePos, on ? 1 : 0);
}

double TKELP_2N::GetLowestBatteryVoltage() const {
    // Millivolts divided by 1000; for example, 3712 reads as 3.712.
    return GetLowestBatteryVoltageMV() / 1000.0;
}

int TKELP_2N::GetLowestBatteryVoltageMV() const {
    return Bank0().GetWord(LowestBatteryVoltagePos);
}

void TKELP_2N::SetLowestBatteryVoltageMV(int millivolts) {
    Bank0().SetWord(LowestBatteryVoltagePos, millivolts);
}

QDate TKELP_2N::GetLBVSeenOn() const {
    return Bank0().GetDate(LBVSeenOnPos);
}

void TKELP_2N::SetLBVSeenOn(const QDate& date) {
    Bank0().SetDate(LBVSeenOnPos, date);
}

double TKELP_2N::GetLBVSeenAt() const {
    // Tenths as a decimal; for example, a stored -15 reads as -1.5.
    return GetLBVSeenAtRaw() / 10.0;
}

int TKELP_2N::GetLBVSeenAtRaw() const {
    return Bank0().GetSmallInt(LBVSeenAtPos);
}

void TKELP_2N::SetLBVSeenAtRaw(int tenths) {
    Bank0().SetSmallInt(LBVSeenAtPos, tenths);
}

QDate TKELP_2N::GetLastCompleteCharge() const {
    return Bank0().GetDate(LastCompleteChargePos);
}

void TKELP_2N::SetLastCompleteCharge(const QDate& date) {
    Bank0().SetDate(LastCompleteChargePos, date);
}

int TKELP_2N::GetTotalChargeCycles() const {
    return Bank0().GetWord(TotalChargeCyclesPos);
}

void TKELP_2N::SetTotalChargeCycles(int cycles) {
    Bank0().SetWord(TotalChargeCyclesPos, cycles);
}

int TKELP_2N::GetTotalCompleteChargeCycles() const {
    return Bank0().GetWord(TotalCompleteChargeCyclesPos);
}

void TKELP_2N::SetTotalCompleteChargeCycles(int cycles) {
    Bank0().SetWord(TotalCompleteChargeCyclesPos, cycles);
}

int TKELP_2N::GetTempExtrMin() const {
    return Bank0().GetSmallInt(TempExtrMinPos);
}

void TKELP_2N::SetTempExtrMin(int tenths) {
    Bank0().SetSmallInt(TempExtrMinPos, tenths);
}

int TKELP_2N::GetTempExtrMax() const {
    return Bank0().GetSmallInt(TempExtrMaxPos);
}

void TKELP_2N::SetTempExtrMax(int tenths) {
    Bank0().SetSmallInt(TempExtrMaxPos, tenths);
}

QDate TKELP_2N::GetTempExtrMinOn() const {
    return Bank0().GetDate(TempExtrMinOnPos);
}

void TKELP_2N::SetTempExtrMinOn(const QDate& date) {
    Bank0().SetDate(TempExtrMinOnPos, date);
}

QDate TKELP_2N::GetTempExtrMaxOn() const {
    return Bank0().GetDate(TempExtrMaxOnPos);
}

void TKELP_2N::SetTempExtrMaxOn(const QDate& date) {
    Bank0().SetDate(TempExtrMaxOnPos, date);
}

bool TKELP_2N::GetShowCustomText() const {
    // Only exactly 1 reads as shown; 3, 0 or any other byte reads as hidden.
    return Bank0().GetByte(ShowCustomTextPos) == ShowCustomTextOn;
}

void TKELP_2N::SetShowCustomText(bool show) {
    // Writes 1 or 3, never 0.
    Bank0().SetByte(ShowCustomTextPos, show ? ShowCustomTextOn : ShowCustomTextOff);
}

// Reads at most kelp::CustomTextLength bytes and stops at the first '}'. Each code goes back
// through the font table and then Windows-1252, so font code 128 returns as an o umlaut.
QString TKELP_2N::GetCustomText() const {
    QByteArray ansi;
    for (int i = 0; i < kelp::CustomTextLength; ++i) {
        const auto code = static_cast<quint8>(Bank0().GetByte(CustomTextPos + i));
        // The end marker is compared before the font mapping, and toDeviceFontCode stores '}'
        // unchanged, so a '}' inside a text also ends it when read back.
        if (code == CustomTextEnd)
            break;
        ansi.append(static_cast<char>(fromDeviceFontCode(code)));
    }
    return fromDeviceCodePage(ansi);
}

void TKELP_2N::SetCustomText(const QString& text) {
    // Characters Windows-1252 lacks become '?', and anything past kelp::CustomTextLength bytes is
    // dropped.
    QByteArray ansi = toDeviceCodePage(text).left(kelp::CustomTextLength);
    // A shorter text gets the '}' end marker, while a full-length text fills every byte and has
    // none; GetCustomText handles that by stopping at the length. Bytes after the marker keep
    // their old values, so "Hi" writes only 'H', 'i' and '}'.
    if (ansi.size() < kelp::CustomTextLength)
        ansi.append(CustomTextEnd);
    // Checks every position first, so a short bank throws before the first byte changes.
    Bank0().CheckRange(CustomTextPos, static_cast<int>(ansi.size()));
    for (int i = 0; i < ansi.size(); ++i)
        Bank0().SetByte(CustomTextPos + i, toDeviceFontCode(static_cast<quint8>(ansi.at(i))));
}

bool TKELP_2N::GetDimOLED() const {
    return Bank0().GetByte(DimOLEDPos) != 0;
}

void TKELP_2N::SetDimOLED(bool dim) {
    Bank0().SetByte(DimOLEDPos, dim ? 1 : 0);
}

int TKELP_2N::GetDateFormat() const {
    return Bank0().GetByte(DateFormatPos);
}

void TKELP_2N::SetDateFormat(int format) {
    Bank0().SetByte(DateFormatPos, format);
}

int TKELP_2N::GetCFCount() const {
    // These firmware versions use more custom functions than their count byte says.
    switch (GetFirmwareVersion()) {
    case 220:
        return 61;
    case 260:
    case 261:
        return 74;
    default:
        // The stored count plus one; for example, the cleared byte 63 gives 64.
        return Bank0().GetByte(CFCountPos) + 1;
    }
}

int TKELP_2N::GetLSVSurface() const {
    return Bank0().GetByte(LSVSurfacePos);
}

void TKELP_2N::SetLSVSurface(int view) {
    Bank0().SetByte(LSVSurfacePos, view);
}

int TKELP_2N::GetLSVDive() const {
    return Bank0().GetByte(LSVDivePos);
}

void TKELP_2N::SetLSVDive(int view) {
    Bank0().SetByte(LSVDivePos, view);
}

// From kelp::FirstFirmwareWithDefaultDiluents, each diluent takes four bytes, Default O2 and He
// then Actual, so diluent 2 Actual He is at 4 * 2 + 92 + 2 + 1 = 103. Older firmware keeps only
// Actual O2 and He, two bytes each from 97, so diluent 2 Actual He is at 2 * 2 + 95 + 1 = 100 and
// every Default position is 0.
int TKELP_2N::DiluentPos(int diluent, bool isDefault, bool helium) const {
    if (!isGasNumber(diluent))
        return 0;
    const int he = helium ? 1 : 0;
    if (GetFirmwareVersion() >= kelp::FirstFirmwareWithDefaultDiluents)
        return 4 * diluent + 92 + (isDefault ? 0 : 2) + he;
    return isDefault ? 0 : 2 * diluent + 95 + he;
}

int TKELP_2N::FirstDiluentPos() const {
    return GetFirmwareVersion() >= kelp::FirstFirmwareWithDefaultDiluents ? FirstDiluentNewPos
                                                                          : FirstDiluentOldPos;
}

int TKELP_2N::GetDiluentO2(int diluent, bool isDefault) const {
    const int pos = DiluentPos(diluent, isDefault, false);
    return pos ? Bank0().GetByte(pos) : 0;
}

void TKELP_2N::SetDiluentO2(int diluent, bool isDefault, int value) {
    if (const int pos = DiluentPos(diluent, isDefault, false))
        Bank0().SetByte(pos, percent(value));
}

int TKELP_2N::GetDiluentHe(int diluent, bool isDefault) const {
    const int pos = DiluentPos(diluent, isDefault, true);
    return pos ? Bank0().GetByte(pos) : 0;
}

void TKELP_2N::SetDiluentHe(int diluent, bool isDefault, int value) {
    if (const int pos = DiluentPos(diluent, isDefault, true))
        Bank0().SetByte(pos, percent(value));
}

bool TKELP_2N::IsFirstDiluent(int diluent) const {
    return isGasNumber(diluent) && GetFirstDiluent() == diluent;
}

int TKELP_2N::GetFirstDiluent() const {
    // The position moves with the firmware layout, so bank 1 must be loaded before this byte is
    // read or written.
    return Bank0().GetByte(FirstDiluentPos());
}

void TKELP_2N::SetFirstDiluent(int diluent) {
    Bank0().SetByte(FirstDiluentPos(), diluent);
}

// Function i lives in bank i / 32 at 4 * (i % 32) + 129, with its Default word there and its
// Actual word two bytes on. For example, function 33 has Default at 133 and Actual at 135 of bank
// 1.
int TKELP_2N::CFPos(int index) {
    if (index < 0 || index >= kelp::CustomFunctionCount) {
        throw RangeError(QStringLiteral("custom function %1 is outside 0 to %2")
                             .arg(index)
                             .arg(kelp::CustomFunctionCount - 1));
    }
    // 32 functions of four bytes each in the upper half of every bank.
    return 4 * (index % 32) + 129;
}

TKELP2NMap& TKELP_2N::CFBank(int index) {
    // Reuses the const overload and casts the constness away, which holds because *this is not
    // const here.
    return const_cast<TKELP2NMap&>(std::as_const(*this).CFBank(index));
}

const TKELP2NMap& TKELP_2N::CFBank(int index) const {
    // Called only for its check, so a bad index throws RangeError before a bank is chosen.
    CFPos(index);
    return Bank(index / 32);
}

int TKELP_2N::GetCFDefault(int index) const {
    // Bit 15 of the stored word is ignored on reading; the report lines below show the raw bytes,
    // bit 15 included.
    return CFBank(index).GetWord15(CFPos(index));
}

void TKELP_2N::SetCFDefault(int index, int value, bool withHighByte) {
    // Without withHighByte, the high byte is written as 0, so only values 0-255 survive.
    CFBank(index).SetWord15(CFPos(index), value, withHighByte);
}

int TKELP_2N::GetCFActual(int index) const {
    return CFBank(index).GetWord15(CFPos(index) + 2);
}

void TKELP_2N::SetCFActual(int index, int value, bool withHighByte) {
    CFBank(index).SetWord15(CFPos(index) + 2, value, withHighByte);
}

int TKELP_2N::GetFirmwareVersion() const {
    // Bank 1 bytes 2 and 3; for example, 2 and 50 give 250. DiluentPos, FirstDiluentPos and
    // GetCFCount all branch on this number.
    return Bank1().GetByte(FirmwareMajorPos) * 100 + Bank1().GetByte(FirmwareMinorPos);
}

QString TKELP_2N::GetFirmwareVersionText() const {
    // The minor byte is zero-padded to two digits: 2 and 5 give "2.05", and 2 and 50 give "2.50".
    return QString::number(Bank1().GetByte(FirmwareMajorPos)) + QLatin1Char('.') +
           (QStringLiteral("000") + QString::number(Bank1().GetByte(FirmwareMinorPos))).right(2);
}

int TKELP_2N::GetCurrentBatteryVoltageMV() const {
    // Word at 263-264 of the status-and-profile map, separate from the lowest voltage kept in bank
    // 0.
    return Profile().GetWord(CurrentBatteryVoltagePos);
}

int TKELP_2N::GetProfileFirmwareVersion() const {
    // Same major * 100 + minor scheme as GetFirmwareVersion, but read from bytes 265-266 of the
    // status-and-profile map instead of bank 1.
    return Profile().GetByte(ProfileFirmwarePos) * 100 + Profile().GetByte(ProfileFirmwarePos + 1);
}

// Rebuilds banks 0 and 1 in place; the other maps are left as they are.
void TKELP_2N::ClearSettings() {
    TKELP2NMap& bank0 = Bank0();
    // Resized and zeroed first, so every byte the steps below do not set is 0 and every later
    // position is in range.
    bank0.SetSize(kelp::BankSize);
    bank0.Clear();
    // Gas 6 Default has no position, so that one call writes nothing.
    for (int gas = 1; gas <= 6; ++gas) {
        SetGasO2(gas, true, 21);
        SetGasO2(gas, false, 21);
    }
    // 100 is salinity index 0, shown as 1.00.
    bank0.SetByte(SalinityPos, 100);
    SetFirstGas(1);
    for (int i = 0; i < 3; ++i)
        SetSetPoint(i, 1.0);
    // Dates of a cleared device are 1, 1, 0 (2000-01-01), not the 0, 0, 0 of "no date".
    const QDate cleared(2000, 1, 1);
    SetLBVSeenOn(cleared);
    SetLastCompleteCharge(cleared);
    SetTempExtrMinOn(cleared);
    SetTempExtrMaxOn(cleared);
    // Goes through SetText, which pads with spaces, so the text area holds '}' followed by spaces
    // rather than what SetCustomText would leave.
    bank0.SetText(CustomTextPos, QString(QLatin1Char(CustomTextEnd)), kelp::CustomTextLength);
    SetDimOLED(true);
    // Format 1 is the DDMMYY entry of DateFormatNames.
    SetDateFormat(1);
    // Count byte 63, which GetCFCount turns into 64 functions under the firmware 2.50 written
    // below.
    bank0.SetByte(CFCountPos, 63);
    // Positions 94-96: both last-selected views and the byte after them read 255.
    for (int pos = LSVSurfacePos; pos <= 96; ++pos)
        bank0.SetByte(pos, 255);
    // Five diluents of 21 % O2 in the four-byte layout, then filler bytes.
    for (int d = 0; d < 5; ++d) {
        bank0.SetByte(97 + 4 * d, 21);
        bank0.SetByte(99 + 4 * d, 255);
        bank0.SetByte(100 + 4 * d, 255);
    }
    for (int pos : {117, 118, 124, 125, 126, 127, 128})
        bank0.SetByte(pos, 255);

    TKELP2NMap& bank1 = Bank1();
    bank1.SetSize(kelp::BankSize);
    bank1.Clear();
    // Firmware 2.50, so the image reads as version 250, and the diluent layout and count rules
    // follow that version.
    bank1.SetByte(FirmwareMajorPos, 2);
    bank1.SetByte(FirmwareMinorPos, 50);
    // Bytes 1 and 4 stay 0, and 5-128 are filled with 255 before the custom function words take
    // 129 onward.
    for (int pos = 5; pos <= 128; ++pos)
        bank1.SetByte(pos, 255);

    // Each pass writes function i from the bank 0 table and function i + 32 from the bank 1 table,
    // Default and Actual alike, with their high bytes; for example, function 43 gets 13000.
    for (int i = 0; i < 32; ++i) {
        for (int index : {i, i + 32}) {
            const int value = index < 32 ? kClearedCFBank0[i] : kClearedCFBank1[i];
            SetCFDefault(index, value, true);
            SetCFActual(index, value, true);
        }
    }
}

QString TKELP_2N::SerialNumberText(int kind) const {
    return Bank0().WordText(SerialNumberPos, kind);
}

QString TKELP_2N::TotalDivesText(int kind) const {
    return Bank0().WordText(TotalDivesPos, kind);
}

QString TKELP_2N::GasO2Text(int gas, bool isDefault, int kind) const {
    const int pos = GasPos(gas, isDefault, false);
    // No position gives an empty line instead of an error.
    return pos ? Bank0().ByteText(pos, kind) : QString();
}

QString TKELP_2N::GasHeText(int gas, bool isDefault, int kind) const {
    const int pos = GasPos(gas, isDefault, true);
    return pos ? Bank0().ByteText(pos, kind) : QString();
}

QString TKELP_2N::SalinityText(int kind) const {
    return Bank0().ByteText(SalinityPos, kind);
}

QString TKELP_2N::GasActiveText(int kind) const {
    return Bank0().ByteText(GasActivePos, kind);
}

QString TKELP_2N::ChangeDepthText(int gas, int kind) const {
    // Unlike the gas composition lines, an invalid number yields a message line instead of an
    // empty text.
    if (!isGasNumber(gas))
        return QStringLiteral("gas %1 not found").arg(gas);
    return Bank0().ByteText(ChangeDepthBase + gas, kind);
}

QString TKELP_2N::FirstGasText(int kind) const {
    return Bank0().ByteText(FirstGasPos, kind);
}

QString TKELP_2N::DecoModeText(int kind) const {
    return Bank0().ByteText(DecoModePos, kind);
}

QString TKELP_2N::UseO2SensorText(int kind) const {
    return Bank0().ByteText(UseO2SensorPos, kind);
}

QString TKELP_2N::SetPointText(int index, int kind) const {
    // An index outside 0-2 throws RangeError even when building a report.
    return Bank0().ByteText(CheckedSetPointPos(index), kind);
}

QString TKELP_2N::DebugModeText(int kind) const {
    return Bank0().ByteText(DebugModePos, kind);
}

QString TKELP_2N::LowestBatteryVoltageText(int kind) const {
    return Bank0().WordText(LowestBatteryVoltagePos, kind);
}

QString TKELP_2N::LBVSeenOnText(int kind) const {
    return Bank0().DateText(LBVSeenOnPos, kind);
}

QString TKELP_2N::LBVSeenAtText(int kind) const {
    return Bank0().SmallIntText(LBVSeenAtPos, kind);
}

QString TKELP_2N::LastCompleteChargeText(int kind) const {
    return Bank0().DateText(LastCompleteChargePos, kind);
}

QString TKELP_2N::TotalChargeCyclesText(int kind) const {
    return Bank0().WordText(TotalChargeCyclesPos, kind);
}

QString TKELP_2N::TotalCompleteChargeCyclesText(int kind) const {
    return Bank0().WordText(TotalCompleteChargeCyclesPos, kind);
}

QString TKELP_2N::TempExtrMinText(int kind) const {
    return Bank0().SmallIntText(TempExtrMinPos, kind);
}

QString TKELP_2N::TempExtrMaxText(int kind) const {
    return Bank0().SmallIntText(TempExtrMaxPos, kind);
}

QString TKELP_2N::TempExtrMinOnText(int kind) const {
    return Bank0().DateText(TempExtrMinOnPos, kind);
}

QString TKELP_2N::TempExtrMaxOnText(int kind) const {
    return Bank0().DateText(TempExtrMaxOnPos, kind);
}

QString TKELP_2N::ShowCustomTextText(int kind) const {
    return Bank0().ByteText(ShowCustomTextPos, kind);
}

QString TKELP_2N::CustomTextText(int kind) const {
    // Shows all kelp::CustomTextLength bytes as stored font codes, including the end marker and
    // anything after it.
    return Bank0().BytesText(CustomTextPos, kelp::CustomTextLength, kind);
}

QString TKELP_2N::DimOLEDText(int kind) const {
    return Bank0().ByteText(DimOLEDPos, kind);
}

QString TKELP_2N::DateFormatText(int kind) const {
    return Bank0().ByteText(DateFormatPos, kind);
}

QString TKELP_2N::CFCountText(int kind) const {
    return Bank0().ByteText(CFCountPos, kind);
}

QString TKELP_2N::LSVSurfaceText(int kind) const {
    return Bank0().ByteText(LSVSurfacePos, kind);
}

QString TKELP_2N::LSVDiveText(int kind) const {
    return Bank0().ByteText(LSVDivePos, kind);
}

QString TKELP_2N::DiluentO2Text(int diluent, bool isDefault, int kind) const {
    const int pos = DiluentPos(diluent, isDefault, false);
    return pos ? Bank0().ByteText(pos, kind) : QString();
}

QString TKELP_2N::DiluentHeText(int diluent, bool isDefault, int kind) const {
    const int pos = DiluentPos(diluent, isDefault, true);
    return pos ? Bank0().ByteText(pos, kind) : QString();
}

QString TKELP_2N::FirstDiluentText(int kind) const {
    return Bank0().ByteText(FirstDiluentPos(), kind);
}

QString TKELP_2N::CFDefaultText(int index, int kind) const {
    // Both bytes of the word as stored, so a set bit 15 shows here even though GetCFDefault
    // ignores it.
    return CFBank(index).TwoByteText(CFPos(index), kind);
}

QString TKELP_2N::CFActualText(int index, int kind) const {
    return CFBank(index).TwoByteText(CFPos(index) + 2, kind);
}

QString TKELP_2N::FirmwareVersionText(int kind) const {
    // Major and minor as two raw bytes, unlike the dotted GetFirmwareVersionText.
    return Bank1().ByteText(FirmwareMajorPos, kind) + QLatin1Char(' ') +
           Bank1().ByteText(FirmwareMinorPos, kind);
}

QString TKELP_2N::CurrentBatteryVoltageText(int kind) const {
    // Comes from the status-and-profile map, not from the banks.
    return Profile().WordText(CurrentBatteryVoltagePos, kind);
}
