#pragma once

#include "customfunctions/cfdefinitions.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Clock;
class TCFList;
class TKELP_2N;

// KELPConfig's open document: the reference image (as last read, loaded, imported or reset;
// Undo returns to it) and the working image (what the pages show and edit and what Write
// sends), the set file in use (the working image's file name), the folders and configuration
// file, the clock, the language of the custom functions and their definitions for the working
// image. The main window owns it and refreshes what it shows on RefreshNeeded; the pages and
// the commands work on it and need the window only as the parent of their dialogs.
class TKELPConfigDocument : public QObject {
    Q_OBJECT

public:
    // programFolder: the program file's folder (where the definition files are), with a final
    // delimiter. clock: the time of save stamps and proposed file names; it outlives the
    // document. Both images start with cleared settings; the folders, the language and the
    // update rules are read from the configuration file.
    TKELPConfigDocument(const QString& programFolder, const Clock& clock,
                        QObject* parent = nullptr);
    ~TKELPConfigDocument() override;

    TKELP_2N& WorkingImage() { return *m_working; }
    TKELP_2N& ReferenceImage() { return *m_reference; }
    const TKELP_2N& WorkingImage() const { return *m_working; }
    const TKELP_2N& ReferenceImage() const { return *m_reference; }
    // The set file of the working image; empty when it came from no set file.
    QString FileName() const;
    const Clock& TimeSource() const { return m_clock; }

    QString ProgramFolder() const { return m_programFolder; }
    QString AppDataFolder() const { return m_appDataFolder; }
    QString ConfigFileName() const { return m_configFile; }
    QString CFLanguage() const { return m_cfDefinitions.Language(); }
    bool UpdateByCount() const { return m_updateByCount; }
    bool UpdateByVersion() const { return m_updateByVersion; }
    // Reads the application data folder, the configuration file's name, the language of the
    // custom functions and the two update rules again (at start and after the options). A new
    // language shows at the next refresh.
    void ReadLanguageAndRules();

    // The custom function definitions of the working image.
    TCFDefinitions& CFDefinitions() { return m_cfDefinitions; }
    // The definitions in use; null before the pages were first built.
    TCFList* CFList() const { return m_cfDefinitions.List(); }
    // The definitions in use, read for the working image when they have not been yet.
    const TCFList& CurrentCFList() { return m_cfDefinitions.Current(); }
    // True when the definitions in use do not fit the device in the reference image: fewer
    // functions than it has (update rule by count) or another version than its firmware
    // (update rule by version). False before the definitions were read.
    bool DefinitionsMismatch() const;

    // The set file named first in arguments (leading and trailing blanks removed), else the
    // default set of the application data folder, into both images. A set file that cannot be
    // loaded leaves both images cleared and throws its error.
    void LoadStartSet(const QStringList& arguments);
    // What the device gave: both images take it, and no set file is in use any more.
    void TakeReadImage(const TKELP_2N& image);
    // Both images cleared, no set file in use.
    void Clear();
    // The working image returns to the reference image; the set file stays the one in use.
    void Undo();

    // Tells whoever shows the document to show it afresh: every command that changed what is
    // shown ends with it.
    void Refresh() { emit RefreshNeeded(); }

signals:
    void RefreshNeeded();

private:
    const Clock& m_clock;
    QString m_programFolder;
    QString m_appDataFolder;
    QString m_configFile;
    bool m_updateByCount = true;
    bool m_updateByVersion = true;
    std::unique_ptr<TKELP_2N> m_reference;
    std::unique_ptr<TKELP_2N> m_working;
    TCFDefinitions m_cfDefinitions;
};
