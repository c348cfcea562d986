#pragma once

#include "customfunctions/ui/cfcolorcombo.h"
#include "customfunctions/ui/cfedit.h"
#include "customfunctions/ui/cfradiogroup.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QStringListModel;
class QTabWidget;
class TCFComponentsEntry;
class TCFList;
class TKELP_2N;

// The "Custom functions" tab of the main window: the page control pcCF, rebuilt on every
// refresh from the custom function definitions and the working image, with one tab per layout
// tab and one group per custom function. A user's change goes straight into the working image.
// The pages own the custom function list (created on the first build).
//
// Showing a stored value never writes the image: the change handlers store only what the user
// changed, so a refresh leaves the working image exactly as it was, also when a stored value
// lies outside the range the definitions give (the control then shows the nearest limit).
// A function that stands on several tabs gets a group on each; all of them show and edit the
// same value, and a change in one is shown in the others at once.
class TCFPages : public QWidget {
    Q_OBJECT

public:
    // working: the image shown and edited; it outlives the pages.
    explicit TCFPages(TKELP_2N& working, QWidget* parent = nullptr);
    ~TCFPages() override;

    QTabWidget* pcCF;

    // Where the definition files (the search path of programFolder, CFSearchPath) and layout
    // files (application data folder) are, and the language of the definitions. The main window
    // sets them at start and after the options dialog; a change shows at the next RefreshCFPages.
    void SetFolders(const QString& programFolder, const QString& appDataFolder);
    void SetLanguage(const QString& language);

    // Builds the pages for the working image and shows its stored values. The groups are
    // built again only when the definitions were read again (another version, language or
    // count, or after InvalidateVersion) or the layout changed; otherwise the pages stay and
    // show the values anew, scrolled to the top as a new build would be.
    void RefreshCFPages();
    // Brings the list up to date for firmwareVersion and rebuilds every tab.
    void BuildCFPages(int firmwareVersion);
    // Builds the group of entry below top in the content of scrollBox, with its value control
    // and default button; returns the bottom of the group (the next group's top is 10 below).
    int BuildCFGroup(QScrollArea* scrollBox, const TCFComponentsEntry& entry,
                     const QString& suggestDescText, const QString& defaultDescText,
                     const QString& actualValueText, const QString& defaultValueText, int top);
    // Shows the stored actual value of one custom function again, in every group of it.
    void RefreshCF(int number);

    // The definitions in use; null before the first build.
    TCFList* CFList() const { return m_cfList.get(); }
    // The 256 colour codes offered by the colour boxes, in list order.
    const QStringList& ColourList() const { return m_colourList; }

public slots:
    // A user's change of a value control: stores the control's value for the function named
    // by the control (the last three characters of its name).
    void CFInt_OCActual(TCFEdit* edit);
    void CFRadio_OCActual(TCFRadioGroup* group);
    void CFColor_OCActual(TCFColorCombo* combo);
    // Stores the function's default (0 when it has none) and shows it.
    void CFDefButton(QPushButton* button);
    // Scrolls the page so that the group of control is in view.
    void CFGotFocus(QWidget* control);
    // One line of scrolling per wheel notch over a page (scrollBox) or over a label in a group.
    void SbxMouseWheelDown(QScrollArea* scrollBox);
    void SbxMouseWheelUp(QScrollArea* scrollBox);
    void InGroupMouseWheelDown(QWidget* label);
    void InGroupMouseWheelUp(QWidget* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Creates the list on the first call, else lets it reload what changed.
    void UpdateList(int firmwareVersion);
    void RebuildTabs();
    // The tabs of the list as titles and numbers, to see whether a layout changed.
    QStringList LayoutSignature() const;
    void DestroyTabs();
    QScrollArea* BuildTab(int index);
    QWidget* BuildValueRow(QWidget* group, const TCFComponentsEntry& entry,
                           const QString& actualValueText);
    TCFEdit* BuildEdit(QWidget* group, const TCFComponentsEntry& entry);
    TCFRadioGroup* BuildRadioGroup(QWidget* group, const TCFComponentsEntry& entry,
                                   const QString& actualValueText);
    TCFColorCombo* BuildColourCombo(QWidget* group, const TCFComponentsEntry& entry);
    void WatchFocus(QWidget* control);
    // Puts v into every value control of the function except one (the control being edited).
    void ShowValue(const TCFComponentsEntry& entry, int v, const QWidget* except = nullptr);
    // Writes a user's value and shows the stored value in the function's other groups.
    void StoreValue(int number, int value, const QWidget* sender);
    // Runs a user's command; an error goes to the error dialog.
    void Guarded(const std::function<void()>& command);
    void ScrollLines(QScrollArea* scrollBox, int lines);

    TKELP_2N& m_working;
    QStringList m_cfFolders;
    QString m_appDataFolder;
    QString m_language;
    std::unique_ptr<TCFList> m_cfList;
    QStringList m_colourList;
    // The colour list as the colour boxes show it; one model serves every box.
    QStringListModel* m_colourModel;
    // The value controls of each function number (several when it stands on several tabs).
    std::multimap<int, QPointer<QWidget>> m_valueControls;
    // What the tabs were built from: the list's load count (-1 before the first build) and
    // its layout.
    int m_builtLoadCount = -1;
    QStringList m_builtLayout;
    // True while stored values are put into the controls or the tabs are rebuilt: the changes
    // of the controls then are not the user's.
    bool m_showing = false;
    // Wheel rotation not yet worth a notch (high-resolution wheels and touchpads).
    int m_wheelRemainder = 0;
};
