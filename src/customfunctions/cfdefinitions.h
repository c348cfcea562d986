#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class TCFList;
class TKELP_2N;

// The custom function definitions in use for one image: the folders and the language they are
// read from, and the list read, which is created by the first Update and kept for later ones
// (a later Update re-reads the files only when TCFList::Reload decides so).
class TCFDefinitions {
public:
    // image: the image whose functions are described (its count of functions and firmware);
    // it outlives the definitions.
    explicit TCFDefinitions(const TKELP_2N& image);
    ~TCFDefinitions();

    // Where the definition files (the search path of programFolder, CFSearchPath) and layout
    // files (application data folder) are, and the language of the definitions; a change is
    // read at the next Update.
    void SetFolders(const QString& programFolder, const QString& appDataFolder);
    void SetLanguage(const QString& language);
    QString Language() const { return m_language; }

    // The list for firmwareVersion with at least the image's count of functions: created on
    // the first call, else brought up to date. Throws FormatError for a file no list can have
    // (the list then keeps what it held).
    TCFList& Update(int firmwareVersion);
    // Update for the image's own firmware: the version in bank 1, else the one of the status
    // memory, else the one of the set file header.
    TCFList& Update();
    int ImageFirmwareVersion() const;

    // The list; null before the first Update.
    TCFList* List() const { return m_list.get(); }
    // The list as it stands, read first when there is none yet.
    const TCFList& Current();
    // The next Update reads the files again, also when nothing it is asked for changed (a
    // layout saved, definition files installed). Nothing to do before the first Update.
    void InvalidateVersion();

private:
    const TKELP_2N& m_image;
    QStringList m_cfFolders;
    QString m_appDataFolder;
    QString m_language;
    std::unique_ptr<TCFList> m_list;
};
