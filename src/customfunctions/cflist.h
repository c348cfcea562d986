#pragma once

#include "customfunctions/cfcomponentsentry.h"
#include "customfunctions/cftab.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class TIniReader;

// Titles, descriptions and units of a definition file mark line breaks with "<br/>" (in any
// letter case); they become carriage returns. (The file's bytes are already text: UTF-8, or
// Windows-1252 in files of older versions.)
QString ConvertCFText(const QString& text);

// The custom function definitions of one language and definition version, with their tab
// layout. Definition files "cf_<language>_<version>.cfg" are looked up along a search path of
// folders (CFSearchPath: the user's definition folder, the program folder, the installed
// share folder; the first folder holding a name wins), layout files "cf_<version>.cfg" (one
// per version, shared by all languages) in the application data folder. The list owns its entries
// and tabs; references returned by Entry and Tab stay valid until the next load (and, for tabs,
// until tabs are added or deleted).
//
// Loading never fails for missing files: a missing definition file gives entries with every
// default, a missing layout file the default layout. A file with a count no device or layout
// can have (more than MaxCount functions, tabs, positions or list values) throws FormatError
// naming the file; the list then keeps what it held before.
class TCFList {
public:
    // Upper bound of every count read from a file.
    static constexpr int MaxCount = 1000;

    // minCount: the number of functions the caller needs (the device's GetCFCount); the list
    // holds at least that many entries. firmwareVersion picks the definition file (FindVersion)
    // among the files of every folder of cfFolders.
    TCFList(const QStringList& cfFolders, int minCount, const QString& language,
            int firmwareVersion, const QString& layoutFolder);
    // A search path of one folder.
    TCFList(const QString& cfFolder, int minCount, const QString& language, int firmwareVersion,
            const QString& layoutFolder);

    // Re-reads the files only when the language, the chosen version or minCount changed, or
    // after InvalidateVersion; returns Version.
    int Reload(int firmwareVersion, const QString& language, int minCount);
    // The definition version for a firmware: the smallest version of the language's files not
    // older than the firmware, else the newest one, 0 when the language has no file.
    int FindVersion(int firmwareVersion) const;
    // Reads the definition file of Language and Version, then the layout file; returns Version.
    int LoadDefinitions();
    // The same from the two documents already read; messages name them as those files.
    int LoadDefinitions(const TIniReader& definitions, const TIniReader& layout);
    // Writes the tabs to the layout file of Version; every section other than the old tabs'
    // stays. Throws FileCreateError when the file cannot be written (it is then unchanged).
    void SaveLayout();
    // Version := 0 and the next Reload re-reads both files whatever its arguments.
    void InvalidateVersion();
    // Grows by one with every completed read of the files (construction, LoadDefinitions and
    // each Reload that re-reads). Whoever keeps something built from the definitions compares
    // it to know whether to build again.
    int LoadCount() const { return m_loadCount; }

    QStringList CFFolders() const { return m_cfFolders; }
    QString LayoutFolder() const { return m_layoutFolder; }
    QString Language() const { return m_language; }
    // Definition version in use; 0 when the language has no definition file.
    int Version() const { return m_version; }
    // Count stated by the definition file, and the count the caller required.
    int NumberOfCFs() const { return m_numberOfCFs; }
    int MinCount() const { return m_minCount; }
    // Entries built: the larger of NumberOfCFs and MinCount.
    int CFCount() const { return static_cast<int>(m_entries.size()); }
    // The files of Language and Version (version 190 stands in for 0); no definition file (an
    // empty name) when Language is no language code. The definition file is the one in the
    // first folder of the search path that holds it, else (missing) the name in the first.
    QString DefinitionFileName() const;
    QString LayoutFileName() const;
    // True when the layout file gave no tab count, so the tabs are the default layout.
    bool IsDefaultLayout() const { return m_defaultLayout; }

    // Captions of the default button and the value control, prefixes of the two lines added
    // to each description.
    QString DefaultValueText() const { return m_defaultValueText; }
    QString ActualValueText() const { return m_actualValueText; }
    QString DefaultDescText() const { return m_defaultDescText; }
    QString SuggestDescText() const { return m_suggestDescText; }

    int EntryCount() const { return CFCount(); }
    // The entry with that number. A number outside the entries (a layout may name one) gives
    // a blank entry with that number, owned by the list (the same one on every call) but not
    // counted among the entries.
    TCFComponentsEntry& Entry(int number);
    const TCFComponentsEntry& Entry(int number) const;
    // Index of the entry with that number, -1 when none.
    int IndexOfNumber(int number) const;
    // The k-th entry (from 0, in number order) that stands on no tab; nullptr when there are
    // not that many.
    TCFComponentsEntry* UnassignedEntry(int k);
    int UnassignedCount() const;

    int TabCount() const { return static_cast<int>(m_tabs.size()); }
    // Tab i (from 0); throws RangeError for an index outside the tabs.
    TCFTab& Tab(int i);
    const TCFTab& Tab(int i) const;
    // Appends a tab and marks the entries of its numbers as on a tab.
    TCFTab& AddTab(TCFTab tab);
    // Removes tab i; each of its numbers stays marked only when another tab holds it.
    void DeleteTab(int i);
    // Swap tab i with its neighbour; the tab's new index (i when nothing moved).
    int MoveTabUp(int i);
    int MoveTabDown(int i);
    // The same for position i of tab t.
    int MoveCFUp(int t, int i);
    int MoveCFDown(int t, int i);
    // Appends number to tab t and marks its entry (a negative number marks nothing).
    void AddCFToTab(int t, int number);
    // Removes position i of tab t; its number stays marked only when it still stands on a tab.
    void RemoveCFFromTab(int t, int i);

private:
    void CheckTab(int i) const;
    bool StandsOnATab(int number) const;
    void MarkTabNumbers(const TCFTab& tab);
    void ReadGui(const TIniReader& definitions);
    std::vector<TCFTab> ReadLayout(const TIniReader& layout, int cfCount,
                                   bool& defaultLayout) const;

    QStringList m_cfFolders;
    QString m_layoutFolder;
    int m_version = 0;
    QString m_language;
    std::vector<TCFComponentsEntry> m_entries;
    std::vector<TCFTab> m_tabs;
    QString m_defaultValueText;
    QString m_actualValueText;
    int m_numberOfCFs = 0;
    int m_minCount = 0;
    QString m_defaultDescText;
    QString m_suggestDescText;
    bool m_defaultLayout = true;
    bool m_invalidated = false;
    int m_loadCount = 0;
    // Blank entries handed out for numbers outside the entries.
    mutable std::map<int, std::unique_ptr<TCFComponentsEntry>> m_blankEntries;
};
