#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

class QTabWidget;
class TCFList;
class TKELP_2N;

// The "Custom functions" tab of the main window: the page control pcCF, rebuilt on every
// refresh from the custom function definitions and the working image, with one tab per layout
// tab and one group per custom function. A user's change goes straight into the working image.
// The pages own the custom function list (created on the first build).
class TCFPages : public QWidget {
    Q_OBJECT

public:
    // working: the image shown and edited; it outlives the pages.
    explicit TCFPages(TKELP_2N& working, QWidget* parent = nullptr);
    ~TCFPages() override;

    QTabWidget* pcCF;

    // Where the definition files (program folder) and layout files (application data folder)
    // are, and the language of the definitions. The main window sets them at start and after
    // the options dialog; a change shows at the next RefreshCFPages.
    void SetFolders(const QString& programFolder, const QString& appDataFolder);
    void SetLanguage(const QString& language);

    // Builds the pages for the working image and shows its stored values.
    void RefreshCFPages();
    // Brings the list up to date for firmwareVersion and rebuilds every tab.
    void BuildCFPages(int firmwareVersion);
    // Shows the stored actual value of one custom function again.
    void RefreshCF(int number);

    // The definitions in use; null before the first build.
    TCFList* CFList() const { return m_cfList.get(); }

private:
    TKELP_2N& m_working;
    QString m_programFolder;
    QString m_appDataFolder;
    QString m_language;
    std::unique_ptr<TCFList> m_cfList;
};
