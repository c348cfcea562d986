/*
 * Holds the reference and working device images, plus the custom function definitions bound to the
 * working image. Loading, reading and clearing each update both images, so they stay equal until
 * the pages edit the working one. Undo copies the reference back into the working image.
 */
#include "kelpconfig/kelpconfigdocument.h"

#include "customfunctions/cflist.h"
#include "devicemodel/kelp_2n.h"
#include "sets/setfile.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"

TKELPConfigDocument::TKELPConfigDocument(const QString& programFolder, const Clock& clock,
                                         QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_programFolder(programFolder)
    , m_reference(std::make_unique<TKELP_2N>(clock))
    , m_working(std::make_unique<TKELP_2N>(clock))
    , m_cfDefinitions(*m_working) {
    ReadLanguageAndRules();
    m_reference->ClearSettings();
    m_working->ClearSettings();
}

TKELPConfigDocument::~TKELPConfigDocument() = default;

QString TKELPConfigDocument::FileName() const {
    return m_working->GetFileName();
}

void TKELPConfigDocument::ReadLanguageAndRules() {
    m_appDataFolder = GetAppDataFolder();
    m_configFile = GetConfigFileName();
    m_cfDefinitions.SetFolders(m_programFolder, m_appDataFolder);
    m_cfDefinitions.SetLanguage(ReadConfigString(m_configFile, ConfigKey::CFLang));
    // Any nonzero stored value turns a rule on.
    m_updateByCount = ReadConfigInteger(m_configFile, ConfigKey::CFDiffCount) != 0;
    m_updateByVersion = ReadConfigInteger(m_configFile, ConfigKey::CFDiffVersion) != 0;
}

bool TKELPConfigDocument::DefinitionsMismatch() const {
    const TCFList* list = CFList();
    if (!list)
        return false;
    // Example: the definitions list 40 functions and the device reports 42, so with the count rule
    // on the result is true.
    if (m_updateByCount && list->NumberOfCFs() < m_reference->GetCFCount())
        return true;
    return m_updateByVersion && m_reference->GetFirmwareVersion() != list->Version();
}

void TKELPConfigDocument::LoadStartSet(const QStringList& arguments) {
    try {
        if (!arguments.isEmpty())
            LoadSetFile(*m_working, arguments.first().trimmed());
        else
            m_working->LoadDefaultSet(m_appDataFolder);
    } catch (...) {
        // On failure the working image is emptied and the reference copies it, so both agree
        // before the caller sees the error.
        m_working->ResetHeader();
        m_working->ClearSettings();
        m_reference->CopyFrom(*m_working);
        throw;
    }
    // Only after a successful load does the reference take the set, which makes it what Undo
    // returns to.
    m_reference->CopyFrom(*m_working);
}

void TKELPConfigDocument::TakeReadImage(const TKELP_2N& image) {
    // Both headers are reset first. The working image then takes the read image and the reference
    // copies it, so the two end up equal.
    m_reference->ResetHeader();
    m_working->ResetHeader();
    m_working->CopyFrom(image);
    m_reference->CopyFrom(*m_working);
}

void TKELPConfigDocument::Clear() {
    m_reference->ResetHeader();
    m_working->ResetHeader();
    m_reference->ClearSettings();
    m_working->ClearSettings();
}

void TKELPConfigDocument::Undo() {
    // The edits go, the set file stays the one loaded (copying an image drops its file name).
    const QString fileName = m_working->GetFileName();
    m_working->CopyFrom(*m_reference);
    m_working->SetFileName(fileName);
}
