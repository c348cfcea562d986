#include "customfunctions/ui/cfpages.h"

#include "customfunctions/cflist.h"
#include "devicemodel/kelp_2n.h"

#include <QTabWidget>
#include <QVBoxLayout>

// Placeholder until the custom function pages land: the list is kept up to date, the page
// control stays empty.
TCFPages::TCFPages(TKELP_2N& working, QWidget* parent)
    : QWidget(parent)
    , m_working(working) {
    pcCF = new QTabWidget(this);
    pcCF->setObjectName(QStringLiteral("pcCF"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(pcCF);
}

TCFPages::~TCFPages() = default;

void TCFPages::SetFolders(const QString& programFolder, const QString& appDataFolder) {
    m_programFolder = programFolder;
    m_appDataFolder = appDataFolder;
}

void TCFPages::SetLanguage(const QString& language) {
    m_language = language;
}

void TCFPages::RefreshCFPages() {
    int firmware = m_working.GetFirmwareVersion();
    if (firmware == 0)
        firmware = m_working.GetProfileFirmwareVersion();
    if (firmware == 0)
        firmware = m_working.GetHeaderFirmwareVersion();
    BuildCFPages(firmware);
}

void TCFPages::BuildCFPages(int firmwareVersion) {
    if (!m_cfList)
        m_cfList = std::make_unique<TCFList>(m_programFolder, m_working.GetCFCount(), m_language,
                                             firmwareVersion, m_appDataFolder);
    else
        m_cfList->Reload(firmwareVersion, m_language, m_working.GetCFCount());
}

void TCFPages::RefreshCF(int) {}
