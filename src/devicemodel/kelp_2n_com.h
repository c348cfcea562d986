#pragma once

#include "devicemodel/binmap.h"
#include "devicemodel/clock.h"
#include "devicemodel/kelp2nmap.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The in-memory image of one dive computer: the header of the configuration set it belongs
// to, the fingerprint block, the three EEPROM settings banks and the status-and-profile
// memory, plus the name of the set file it was loaded from or saved to. The image owns its
// maps. Images are copied only with CopyFrom, which deliberately does not carry the file name.
class TKELP_2N_Com {
public:
    // The clock stamps the created date and time of a fresh header; it must outlive the image.
    TKELP_2N_Com(int bank0Size, int bank1Size, int bank2Size, int profileSize,
                 const Clock& clock = systemClock());
    virtual ~TKELP_2N_Com() = default;
    TKELP_2N_Com(const TKELP_2N_Com&) = delete;
    TKELP_2N_Com& operator=(const TKELP_2N_Com&) = delete;

    // Fresh header, every byte of fingerprint, banks and profile 0; sizes stay.
    void ClearAll();
    // Header all 0, then version 110, a blank comment and created = now; empties the file name.
    void ResetHeader();
    // Takes the other image's map sizes and bytes (the fingerprint keeps its size); the file
    // name is emptied, not copied.
    void CopyFrom(const TKELP_2N_Com& other);
    // Banks 0 to 2 each of the same size and content; header, fingerprint, profile ignored.
    bool BanksEqual(const TKELP_2N_Com& other) const;

    TBinMap& Header() { return m_header; }
    const TBinMap& Header() const { return m_header; }
    TKELP2NMap& Fingerprint() { return m_fingerprint; }
    const TKELP2NMap& Fingerprint() const { return m_fingerprint; }
    TKELP2NMap& Bank0() { return m_bank0; }
    const TKELP2NMap& Bank0() const { return m_bank0; }
    TKELP2NMap& Bank1() { return m_bank1; }
    const TKELP2NMap& Bank1() const { return m_bank1; }
    TKELP2NMap& Bank2() { return m_bank2; }
    const TKELP2NMap& Bank2() const { return m_bank2; }
    TKELP2NMap& Profile() { return m_profile; }
    const TKELP2NMap& Profile() const { return m_profile; }
    // Bank 0, 1 or 2; any other number throws RangeError.
    TKELP2NMap& Bank(int index);
    const TKELP2NMap& Bank(int index) const;

    // The set file (*.kelp) the image was loaded from or last saved as; empty when none.
    // Reading and writing set files lives in the sets module, which records the name here.
    QString GetFileName() const { return m_fileName; }
    void SetFileName(const QString& fileName) { m_fileName = fileName; }

    int GetFileVersion() const;
    void SetFileVersion(int version);
    void SetReservedByte(int value);
    int GetHeaderFirmwareVersion() const;
    void SetHeaderFirmwareVersion(int version);
    QDate GetCreatedDate() const;
    void SetCreatedDate(const QDate& date);
    QTime GetCreatedTime() const;
    void SetCreatedTime(const QTime& time);
    void SetCreated(const QDateTime& dateTime);
    QDate GetUpdatedDate() const;
    void SetUpdatedDate(const QDate& date);
    QTime GetUpdatedTime() const;
    void SetUpdatedTime(const QTime& time);
    void SetUpdated(const QDateTime& dateTime);
    // The comment without leading and trailing blanks and control characters.
    QString GetComment() const;
    // Stored in Windows-1252, cut or padded with spaces to the 50 bytes of the field.
    void SetComment(const QString& comment);

    // Raw bank files (.bb0, .bb1, .bb2, .bsp): the map takes the file's length. Each returns
    // the number of bytes and throws FileOpenError without changing the map.
    int LoadBank0File(const QString& fileName);
    int LoadBank1File(const QString& fileName);
    int LoadBank2File(const QString& fileName);
    int LoadProfileFile(const QString& fileName);
    // Loads those of kelp2def.bb0/.bb1/.bb2 in folder that exist into banks 0 to 2; true when
    // kelp2def.bb0 existed. Either every existing file is applied or, when one cannot be read
    // (FileOpenError), none is.
    bool LoadDefaultSet(const QString& folder);

private:
    const Clock* m_clock;
    TBinMap m_header;
    TKELP2NMap m_fingerprint;
    TKELP2NMap m_bank0;
    TKELP2NMap m_bank1;
    TKELP2NMap m_bank2;
    TKELP2NMap m_profile;
    QString m_fileName;
};
