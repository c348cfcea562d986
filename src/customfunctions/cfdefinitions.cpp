/*
 * Owns the custom function list of one image and decides when it is built or refreshed. The
 * setters only store their values. The first Update or Current builds the list, and later Updates
 * pass the stored language, the firmware and the image's function count to TCFList::Reload.
 */
#include "customfunctions/cfdefinitions.h"

#include "customfunctions/cflist.h"
#include "devicemodel/kelp_2n.h"
#include "shell/installation.h"

TCFDefinitions::TCFDefinitions(const TKELP_2N& image)
    : m_image(image) {}

TCFDefinitions::~TCFDefinitions() = default;

void TCFDefinitions::SetFolders(const QString& programFolder, const QString& appDataFolder) {
    m_cfFolders = CFSearchPath(programFolder);
    m_appDataFolder = appDataFolder;
}

void TCFDefinitions::SetLanguage(const QString& language) {
    m_language = language;
}

TCFList& TCFDefinitions::Update(int firmwareVersion) {
    if (!m_list)
        m_list = std::make_unique<TCFList>(m_cfFolders, m_image.GetCFCount(), m_language,
                                           firmwareVersion, m_appDataFolder);
    else
        m_list->Reload(firmwareVersion, m_language, m_image.GetCFCount());
    return *m_list;
}

TCFList& TCFDefinitions::Update() {
    return Update(ImageFirmwareVersion());
}

int TCFDefinitions::ImageFirmwareVersion() const {
    int firmware = m_image.GetFirmwareVersion();
    // 0 means the source has no version: a bank version of 0 and a status memory version of 210
    // give 210.
    if (firmware == 0)
        firmware = m_image.GetProfileFirmwareVersion();
    if (firmware == 0)
        firmware = m_image.GetHeaderFirmwareVersion();
    return firmware;
}

const TCFList& TCFDefinitions::Current() {
    // Without a list this goes through Update, so it may throw FormatError just as Update does.
    return m_list ? *m_list : Update();
}

void TCFDefinitions::InvalidateVersion() {
    if (m_list)
        m_list->InvalidateVersion();
}
