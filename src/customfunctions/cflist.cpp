/*
 * Reads custom function definitions and a tab layout from INI-style files, keeps them as entries
 * indexed by function number plus a list of tabs, and writes the layout back. The constructor and
 * Reload pick a definition version with FindVersion. LoadDefinitions then parses both files into
 * locals and replaces the list's state only when nothing threw, and Reload puts back its language,
 * version and count on failure. Each entry's InTab flag tells whether some tab holds its number:
 * loading, AddTab, AddCFToTab, DeleteTab and RemoveCFFromTab keep it current, while moving tabs or
 * functions leaves it alone.
 */
#include "customfunctions/cflist.h"

#include "customfunctions/cfvalues.h"
#include "devicemodel/kelperror.h"
#include "shell/cffiles.h"
#include "shell/config.h"
#include "shell/constants.h"
#include "shell/inireader.h"
#include "shell/installation.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Names of the definition and layout files. Their sections and keys belong to the file format
// shared with the update server and with other programs of the family.
const QString GuiSection = QStringLiteral("CF_GUI");
const QString KeyNumberOfCFs = QStringLiteral("CF_NUMBEROFCFS");
const QString KeyDefaultValueText = QStringLiteral("DefaultValueText");
const QString KeyActualValueText = QStringLiteral("ActualValueText");
const QString KeyDefaultDescText = QStringLiteral("DefaultDescText");
const QString KeySuggestDescText = QStringLiteral("SuggestDescText");
const QString KeyDataType = QStringLiteral("DataType");
const QString KeyTitle = QStringLiteral("Title");
const QString KeyDescription = QStringLiteral("Description");
const QString KeyIs15Bit = QStringLiteral("Is15Bit");
const QString KeyMinValue = QStringLiteral("MinValue");
const QString KeyMaxValue = QStringLiteral("MaxValue");
const QString KeyDefValue = QStringLiteral("DefValue");
const QString KeyMinWarning = QStringLiteral("MinWarning");
const QString KeyMaxWarning = QStringLiteral("MaxWarning");
const QString KeyUnit = QStringLiteral("Unit");
const QString KeyValueCount = QStringLiteral("ValueCount");
const QString KeyValue = QStringLiteral("Value");
const QString KeyValueText = QStringLiteral("ValueText");
const QString KeyNumberOfTabs = QStringLiteral("CF_NUMBEROFTABS");
const QString TabSectionPrefix = QStringLiteral("CFTAB");
const QString KeyNumberOfCF = QStringLiteral("NumberOfCF");
const QString KeyCFNo = QStringLiteral("CFNO");

// Defaults of missing keys.
const QString DefaultDefaultValueText = QStringLiteral("default value");
const QString DefaultActualValueText = QStringLiteral("actual value");
const QString DefaultDefaultDescText = QStringLiteral("Default value:");
const QString DefaultSuggestDescText = QStringLiteral("Suggested value:");
const QString DefaultTitlePrefix = QStringLiteral("Custom function ");
const QString DefaultTabTitlePrefix = QStringLiteral("Custom Functions ");
constexpr int DefaultMaxValue = 32767;
constexpr int DefaultDefValue = 255;
// One blank, which DefaultDescription and SuggestDescription trim away, so a function without a
// unit shows none.
const QString DefaultUnit = QStringLiteral(" ");

// Without any definition file the name of the oldest definitions is tried.
constexpr int FallbackVersion = 190;
// FindVersion's "nothing found yet" mark: versions have three digits.
constexpr int NoVersion = 1000;

// The default layout: 32 functions per tab, as the device's banks hold them.
constexpr int FunctionsPerDefaultTab = 32;
// One title per tab of the default layout, which has at most three tabs; tab t takes index t - 1.
const QString DefaultTabTitles[] = {QStringLiteral("Custom Functions I"),
                                    QStringLiteral("Custom Functions II"),
                                    QStringLiteral("Custom Functions III")};

QString sectionOf(int number) {
    // Three digits with zero fill: function 7 reads section CF007 and function 123 reads section
    // CF123.
    return QStringLiteral("CF%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString tabSection(int tab) {
    // No padding: tab 2 is CFTAB2, which is why tabSectionNumber refuses the spelling CFTAB02.
    return TabSectionPrefix + QString::number(tab);
}

QString versionText(int version) {
    // Version 0 (nothing found) names the fallback files, e.g. cf_en_190.cfg for the definitions
    // and cf_190.cfg for the layout.
    return QString::number(version != 0 ? version : FallbackVersion);
}

// A count read from a file, refused when no device or layout can have that many.
int checkedCount(int count, const QString& fileName, const QString& section, const QString& key) {
    // Only a count above MaxCount is an error; a negative count reads as 0 through the max below.
    if (count > TCFList::MaxCount) {
        throw FormatError(QCoreApplication::translate(
                              "KelpTexts", "%1: [%2] %3=%4 is more than the %5 a file may hold")
                              .arg(QDir::toNativeSeparators(fileName), section, key)
                              .arg(count)
                              .arg(TCFList::MaxCount));
    }
    return std::max(count, 0);
}

// A missing file reads as empty; one that exists but cannot be used is refused, instead of
// silently giving every value its default.
TIniReader readOrThrow(const QString& fileName) {
    if (fileName.isEmpty())
        return {};
    TIniReader reader(fileName);
    // Any text in Problem refuses the file and becomes the message of the FormatError.
    if (!reader.Problem().isEmpty())
        throw FormatError(reader.Problem());
    return reader;
}

TCFComponentsEntry readEntry(const TIniReader& file, const QString& fileName, int number) {
    const QString section = sectionOf(number);
    const QString defaultTitle = DefaultTitlePrefix + QString::number(number);
    TCFComponentsEntry entry(number);
    // Key order matters: the warning defaults are the range just read.
    entry.SetDataType(file.ReadInteger(section, KeyDataType, 0));
    entry.SetTitle(ConvertCFText(file.ReadString(section, KeyTitle, defaultTitle)));
    entry.SetDescription(ConvertCFText(file.ReadString(section, KeyDescription, defaultTitle)));
    entry.SetIs15Bit(file.ReadInteger(section, KeyIs15Bit, 0) == 1);
    entry.SetMinValue(file.ReadInteger(section, KeyMinValue, 0));
    entry.SetMaxValue(file.ReadInteger(section, KeyMaxValue, DefaultMaxValue));
    entry.SetDefValue(file.ReadInteger(section, KeyDefValue, DefaultDefValue));
    entry.SetMinWarning(file.ReadInteger(section, KeyMinWarning, entry.MinValue()));
    entry.SetMaxWarning(file.ReadInteger(section, KeyMaxWarning, entry.MaxValue()));
    entry.SetUnit(ConvertCFText(file.ReadString(section, KeyUnit, DefaultUnit)));
    if (entry.DataType() == CFDataType::List) {
        const int count = checkedCount(file.ReadInteger(section, KeyValueCount, 0), fileName,
                                       section, KeyValueCount);
        // Keys run from Value1/ValueText1 to ValueN/ValueTextN; a missing text becomes "-k", so
        // the third value shows "-3".
        for (int k = 1; k <= count; ++k) {
            const QString index = QString::number(k);
            // Value texts are shown as written: no line-break markup.
            entry.AddValue(
                file.ReadInteger(section, KeyValue + index, 0),
                file.ReadString(section, KeyValueText + index, QLatin1Char('-') + index));
        }
    }
    return entry;
}

// Positions first..last (1-based) of a tab, each read from key CFNO<position>.
void readPositions(const TIniReader& file, const QString& section, int first, int last,
                   TCFTab& tab) {
    // A missing CFNOj gives j - 1, so a tab section without keys lists consecutive functions:
    // positions 33-64 give functions 32-63.
    for (int j = first; j <= last; ++j)
        tab.Add(file.ReadInteger(section, KeyCFNo + QString::number(j), j - 1));
}

// Files of other programs may spell a section "cftab2"; "CFTAB02" is a different name.
int tabSectionNumber(const QString& section) {
    if (!section.startsWith(TabSectionPrefix, Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    const int number = section.mid(TabSectionPrefix.size()).toInt(&ok, 10);
    // The number after the prefix is rebuilt into a name and compared with the whole section. So
    // "cftab2" gives 2, while "CFTAB02" (rebuilt as CFTAB2) and "CFTABx" give 0, which means no
    // tab section.
    if (!ok || section.compare(tabSection(number), Qt::CaseInsensitive) != 0)
        return 0;
    return number;
}

// Layout values are whole lines of the file.
QString singleLine(QString text) {
    for (QChar& c : text) {
        // CR, LF and NUL each become a blank, so the value stays on its key's line and keeps its
        // length.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

QString ConvertCFText(const QString& text) {
    QString result = text;
    // The match ignores case, so <BR/> also becomes a carriage return; other forms such as <br>
    // stay as written.
    return result.replace(QStringLiteral("<br/>"), QStringLiteral("\r"), Qt::CaseInsensitive);
}

TCFList::TCFList(const QString& cfFolder, int minCount, const QString& language,
                 int firmwareVersion, const QString& layoutFolder)
    : TCFList(QStringList{cfFolder}, minCount, language, firmwareVersion, layoutFolder) {}

TCFList::TCFList(const QStringList& cfFolders, int minCount, const QString& language,
                 int firmwareVersion, const QString& layoutFolder)
    : m_cfFolders(cfFolders)
    , m_layoutFolder(layoutFolder)
    , m_language(language)
    , m_minCount(std::clamp(minCount, 0, MaxCount)) {
    // The version must be set first, because both file names used by LoadDefinitions are built
    // from it. A refused file throws out of the constructor.
    m_version = FindVersion(firmwareVersion);
    LoadDefinitions();
}

int TCFList::Reload(int firmwareVersion, const QString& language, int minCount) {
    minCount = std::clamp(minCount, 0, MaxCount);
    const QString oldLanguage = m_language;
    const int oldVersion = m_version;
    const int oldMinCount = m_minCount;
    bool load = false;
    // A language change or an invalidation always reloads, even when the version found stays the
    // same.
    if (language != m_language || m_invalidated) {
        m_language = language;
        m_minCount = minCount;
        m_version = FindVersion(firmwareVersion);
        load = true;
    } else if (firmwareVersion != m_version || minCount != m_minCount) {
        // The firmware is compared with the definition version on purpose: a firmware that
        // has a file of its own needs no directory listing on every page build.
        const int version = FindVersion(firmwareVersion);
        // Nothing is read unless the version found or the count changed. For example, after
        // loading 210 for firmware 205, a later call with 205 finds 210 again: it lists the
        // folders but reads no file.
        if (version != m_version || minCount != m_minCount) {
            m_minCount = minCount;
            m_version = version;
            load = true;
        }
    }
    if (load) {
        try {
            LoadDefinitions();
        } catch (...) {
            // LoadDefinitions changed nothing before throwing, so restoring these three fields
            // keeps them matching the entries and tabs; m_invalidated also stays set for the next
            // attempt.
            m_language = oldLanguage;
            m_version = oldVersion;
            m_minCount = oldMinCount;
            throw;
        }
    }
    return m_version;
}

int TCFList::FindVersion(int firmwareVersion) const {
    // The files are listed by the fixed mask and their language compared as text, so the code,
    // which comes from the user, never becomes part of a pattern.
    if (!IsLanguageCode(m_language))
        return 0;
    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System;
    Qt::CaseSensitivity languageCase = Qt::CaseInsensitive;
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // The name found is opened again by its exact spelling, which must then exist.
    filters |= QDir::CaseSensitive;
    languageCase = Qt::CaseSensitive;
#endif
    const QStringList names = ListSearchPath(m_cfFolders, {kelp::CFFileMask}, filters);
    // The version starts after "cf_", two language letters and "_", at index 6: cf_en_210.cfg
    // yields the characters "210".
    const qsizetype versionPos = QStringLiteral("cf_ll_").size();
    int highest = 0;
    int best = NoVersion;
    for (const QString& name : names) {
        if (CFFileLanguage(name).compare(m_language, languageCase) != 0)
            continue;
        // The digits of the version part.
        QString digits;
        for (const QChar c : QStringView(name).mid(versionPos, 3)) {
            // Only ASCII digits are kept; a name without any gives an empty string, which reads as
            // 0.
            if (c.isDigit() && c.unicode() < 128)
                digits += c;
        }
        const int number = digits.toInt();
        highest = std::max(highest, number);
        // best is the lowest version not below the firmware, and highest is the answer when every
        // file is older. With files 190, 200 and 210, firmware 205 gives 210, firmware 215 gives
        // 210 through highest, and firmware 0 gives 190.
        if (number >= firmwareVersion && number <= best)
            best = number;
    }
    return best < NoVersion ? best : highest;
}

QString TCFList::DefinitionFileName() const {
    // A language that is no code names no file (it may hold anything, even a NUL).
    if (!IsLanguageCode(m_language))
        return {};
    const QString name = QStringLiteral("cf_") + m_language + QLatin1Char('_') +
                         versionText(m_version) + QStringLiteral(".cfg");
    const QString found = FindInSearchPath(m_cfFolders, name);
    // When no folder has the file, its name in the first folder is returned, so the missing file
    // still has a path; with no folders the empty search result stands.
    if (!found.isEmpty() || m_cfFolders.isEmpty())
        return found;
    return QDir(m_cfFolders.constFirst()).filePath(name);
}

QString TCFList::LayoutFileName() const {
    // The layout name has no language, so all languages share one layout per version, e.g.
    // cf_210.cfg in the layout folder.
    return QDir(m_layoutFolder)
        .filePath(QStringLiteral("cf_") + versionText(m_version) + QStringLiteral(".cfg"));
}

void TCFList::ReadGui(const TIniReader& definitions) {
    m_numberOfCFs = definitions.ReadInteger(GuiSection, KeyNumberOfCFs, 0);
    m_defaultValueText =
        definitions.ReadString(GuiSection, KeyDefaultValueText, DefaultDefaultValueText);
    m_actualValueText =
        definitions.ReadString(GuiSection, KeyActualValueText, DefaultActualValueText);
    m_defaultDescText =
        definitions.ReadString(GuiSection, KeyDefaultDescText, DefaultDefaultDescText);
    m_suggestDescText =
        definitions.ReadString(GuiSection, KeySuggestDescText, DefaultSuggestDescText);
}

int TCFList::LoadDefinitions() {
    // The definition file is read before the layout; a refused file throws before the list is
    // touched.
    const TIniReader definitions = readOrThrow(DefinitionFileName());
    return LoadDefinitions(definitions, readOrThrow(LayoutFileName()));
}

int TCFList::LoadDefinitions(const TIniReader& definitions, const TIniReader& layout) {
    // Everything is read into locals first, so a refused file leaves the list as it was.
    const QString definitionFile = DefinitionFileName();
    // The count is read here again because ReadGui runs only after every check has passed.
    const int numberOfCFs = definitions.ReadInteger(GuiSection, KeyNumberOfCFs, 0);
    // The larger count wins: a file declaring 40 functions and an image with 64 give 64 entries,
    // with 40-63 read from sections the file may lack.
    const int cfCount =
        std::max(checkedCount(numberOfCFs, definitionFile, GuiSection, KeyNumberOfCFs), m_minCount);
    std::vector<TCFComponentsEntry> entries;
    entries.reserve(static_cast<size_t>(cfCount));
    for (int i = 0; i < cfCount; ++i)
        entries.push_back(readEntry(definitions, definitionFile, i));

    bool defaultLayout = true;
    std::vector<TCFTab> tabs = ReadLayout(layout, cfCount, defaultLayout);

    ReadGui(definitions);
    m_entries = std::move(entries);
    m_blankEntries.clear();
    m_tabs = std::move(tabs);
    m_defaultLayout = defaultLayout;
    m_invalidated = false;
    ++m_loadCount;
    // The new entries all start with InTab false; every tab's numbers are marked here.
    for (const TCFTab& tab : m_tabs)
        MarkTabNumbers(tab);
    return m_version;
}

std::vector<TCFTab> TCFList::ReadLayout(const TIniReader& layout, int cfCount,
                                        bool& defaultLayout) const {
    std::vector<TCFTab> tabs;
    const std::optional<int> tabCount = layout.FindInteger(GuiSection, KeyNumberOfTabs);
    // A layout that lacks the tab count key gets the default tabs.
    defaultLayout = !tabCount;
    if (defaultLayout) {
        // Up to three tabs of 32; the second one always exists, even when empty.
        const int tabsNeeded = cfCount > 2 * FunctionsPerDefaultTab ? 3 : 2;
        for (int t = 1; t <= tabsNeeded; ++t) {
            const QString section = tabSection(t);
            TCFTab tab(t);
            // The default tabs still take titles and CFNO keys from the CFTABn sections, so a file
            // without the count key can rename them and reorder their functions.
            tab.SetTitle(layout.ReadString(section, KeyTitle, DefaultTabTitles[t - 1]));
            // Tabs 1 and 2 cover 1-32 and 33-64, clipped to cfCount, and tab 3 takes the rest.
            // With 80 functions, tab 3 holds 65-80; with 20, tab 2 would run from 33 to 20, so it
            // stays empty.
            const int last = t < 3 ? std::min(t * FunctionsPerDefaultTab, cfCount) : cfCount;
            readPositions(layout, section, (t - 1) * FunctionsPerDefaultTab + 1, last, tab);
            tabs.push_back(std::move(tab));
        }
        return tabs;
    }
    const QString fileName = LayoutFileName();
    const int count = checkedCount(*tabCount, fileName, GuiSection, KeyNumberOfTabs);
    for (int t = 1; t <= count; ++t) {
        const QString section = tabSection(t);
        TCFTab tab(t);
        tab.SetTitle(
            layout.ReadString(section, KeyTitle, DefaultTabTitlePrefix + QString::number(t)));
        const int positions = checkedCount(layout.ReadInteger(section, KeyNumberOfCF, 0), fileName,
                                           section, KeyNumberOfCF);
        readPositions(layout, section, 1, positions, tab);
        tabs.push_back(std::move(tab));
    }
    return tabs;
}

void TCFList::SaveLayout() {
    const QString fileName = LayoutFileName();
    if (!m_layoutFolder.isEmpty())
        QDir().mkpath(m_layoutFolder);
    const TIniReader current(fileName);
    const int oldTabCount = current.ReadInteger(GuiSection, KeyNumberOfTabs, -1);
    QStringList erase;
    // Sections of the old tabs 1 to the old count are erased, found by tabSectionNumber so that
    // other spellings are caught: an old count of 3 and a new count of 2 remove CFTAB3 as well.
    if (oldTabCount > 0) {
        for (const QString& section : current.SectionNames()) {
            const int number = tabSectionNumber(section);
            if (number >= 1 && number <= oldTabCount)
                erase.append(section);
        }
    }
    QList<ConfigValue> values;
    values.append({GuiSection, KeyNumberOfTabs, QString::number(TabCount())});
    for (int p = 1; p <= TabCount(); ++p) {
        // Sections are numbered by position, not by the tab's Number.
        const TCFTab& tab = m_tabs[static_cast<size_t>(p - 1)];
        const QString section = tabSection(p);
        values.append({section, KeyTitle, singleLine(tab.Title())});
        values.append({section, KeyNumberOfCF, QString::number(tab.Count())});
        for (int j = 1; j <= tab.Count(); ++j)
            values.append(
                {section, KeyCFNo + QString::number(j), QString::number(tab.Items(j - 1))});
    }
    if (!WriteConfigValues(fileName, erase, values)) {
        throw FileCreateError(
            QCoreApplication::translate("KelpTexts", "The layout file %1 cannot be written")
                .arg(QDir::toNativeSeparators(fileName)));
    }
}

void TCFList::InvalidateVersion() {
    // Until the next load, both file names are built from the fallback version.
    m_version = 0;
    // With firmware 0 the version search finds 0 again; the flag still forces the reload.
    m_invalidated = true;
}

TCFComponentsEntry& TCFList::Entry(int number) {
    return const_cast<TCFComponentsEntry&>(std::as_const(*this).Entry(number));
}

const TCFComponentsEntry& TCFList::Entry(int number) const {
    if (number >= 0 && number < CFCount())
        return m_entries[static_cast<size_t>(number)];
    // Any number outside 0..CFCount() - 1, negatives included, gets a blank entry made once and
    // kept. Repeated calls return the same object until the next load clears them.
    std::unique_ptr<TCFComponentsEntry>& blank = m_blankEntries[number];
    if (!blank)
        blank = std::make_unique<TCFComponentsEntry>(number);
    return *blank;
}

int TCFList::IndexOfNumber(int number) const {
    // Entry i has number i.
    return number >= 0 && number < CFCount() ? number : -1;
}

TCFComponentsEntry* TCFList::UnassignedEntry(int k) {
    // k counts only entries on no tab, in number order from 0: with entries 0-4 and entries 1 and
    // 3 on tabs, k = 1 gives entry 2.
    if (k < 0)
        return nullptr;
    for (TCFComponentsEntry& entry : m_entries) {
        if (!entry.InTab() && k-- == 0)
            return &entry;
    }
    return nullptr;
}

int TCFList::UnassignedCount() const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const TCFComponentsEntry& e) { return !e.InTab(); }));
}

void TCFList::CheckTab(int i) const {
    if (i < 0 || i >= TabCount()) {
        throw RangeError(
            QStringLiteral("tab %1 is outside the %2 tabs of the layout").arg(i).arg(TabCount()));
    }
}

TCFTab& TCFList::Tab(int i) {
    CheckTab(i);
    return m_tabs[static_cast<size_t>(i)];
}

const TCFTab& TCFList::Tab(int i) const {
    CheckTab(i);
    return m_tabs[static_cast<size_t>(i)];
}

bool TCFList::StandsOnATab(int number) const {
    return std::any_of(m_tabs.begin(), m_tabs.end(),
                       [number](const TCFTab& tab) { return tab.Contains(number); });
}

void TCFList::MarkTabNumbers(const TCFTab& tab) {
    for (int number : tab.CFNumbers()) {
        // A negative number marks nothing; the pages skip it.
        if (number >= 0)
            Entry(number).SetInTab(true);
    }
}

TCFTab& TCFList::AddTab(TCFTab tab) {
    // Numbers beyond CFCount are marked too, which creates blank entries for them.
    m_tabs.push_back(std::move(tab));
    MarkTabNumbers(m_tabs.back());
    return m_tabs.back();
}

void TCFList::DeleteTab(int i) {
    CheckTab(i);
    // The tab is taken out before erasing so its numbers can be checked afterwards, when
    // StandsOnATab sees only the remaining tabs.
    const TCFTab removed = std::move(m_tabs[static_cast<size_t>(i)]);
    m_tabs.erase(m_tabs.begin() + i);
    for (int number : removed.CFNumbers()) {
        if (number >= 0)
            Entry(number).SetInTab(StandsOnATab(number));
    }
}

int TCFList::MoveTabUp(int i) {
    CheckTab(i);
    // The first tab moved up stays where it is and the same index comes back; MoveTabDown does the
    // same for the last tab.
    if (i == 0)
        return i;
    // Moving changes only the order: each tab keeps its Number, while SaveLayout names sections by
    // position.
    std::swap(m_tabs[static_cast<size_t>(i)], m_tabs[static_cast<size_t>(i - 1)]);
    return i - 1;
}

int TCFList::MoveTabDown(int i) {
    CheckTab(i);
    if (i == TabCount() - 1)
        return i;
    std::swap(m_tabs[static_cast<size_t>(i)], m_tabs[static_cast<size_t>(i + 1)]);
    return i + 1;
}

int TCFList::MoveCFUp(int t, int i) {
    return Tab(t).MoveUp(i);
}

int TCFList::MoveCFDown(int t, int i) {
    return Tab(t).MoveDown(i);
}

void TCFList::AddCFToTab(int t, int number) {
    // A negative number is still added to the tab; only the marking is skipped.
    Tab(t).Add(number);
    if (number >= 0)
        Entry(number).SetInTab(true);
}

void TCFList::RemoveCFFromTab(int t, int i) {
    TCFTab& tab = Tab(t);
    // A position outside the tab is ignored silently, unlike a bad tab index, which throws.
    if (i < 0 || i >= tab.Count())
        return;
    const int number = tab.Items(i);
    tab.Delete(i);
    // A number may stand twice on one tab (a hand-written layout); it stays marked then.
    if (number >= 0)
        Entry(number).SetInTab(StandsOnATab(number));
}
