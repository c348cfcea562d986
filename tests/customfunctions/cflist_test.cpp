/*
 * Checks TCFList against definition and layout files written into folders below the test
 * environment. The list chooses a definition file by language and firmware, reads each entry's
 * keys with their defaults, and builds tabs either from a layout file or from default tabs of 32
 * functions each. Tab edits keep each entry's InTab flag right, and SaveLayout rewrites only the
 * tab sections. Reload re-reads only when firmware file, language, count or InvalidateVersion
 * require it, and a refused file leaves the list as it was.
 */
#include "customfunctions/cflist.h"

#include "devicemodel/kelperror.h"
#include "shell/inireader.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class CFListTest : public TempEnvTest {
protected:
    // Each test starts with an empty program folder for definition files and an empty layouts
    // folder for layout files.
    CFListTest() {
        QDir(env.path()).mkpath(QStringLiteral("program"));
        QDir(env.path()).mkpath(QStringLiteral("layouts"));
    }

    QString cfFolder() const { return env.filePath(QStringLiteral("program")); }
    QString layoutFolder() const { return env.filePath(QStringLiteral("layouts")); }

    // ASSERT_TRUE only returns from this helper, so a failed open skips the write but does not
    // stop the calling test.
    static void write(const QString& fileName, const QByteArray& content) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
        file.write(content);
    }
    static QByteArray read(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void definition(const char* name, const QByteArray& content) const {
        write(QDir(cfFolder()).filePath(QString::fromLatin1(name)), content);
    }
    void layout(const char* name, const QByteArray& content) const {
        write(QDir(layoutFolder()).filePath(QString::fromLatin1(name)), content);
    }
    // minCount is the least number of entries the list is asked to hold, and firmware chooses
    // among the definition files.
    TCFList list(int minCount, int firmware, const QString& language = QStringLiteral("en")) const {
        return TCFList(cfFolder(), minCount, language, firmware, layoutFolder());
    }

    static QList<int> numbers(const TCFTab& tab) { return tab.CFNumbers(); }
    // Both ends are included: range(32, 39) holds the eight numbers 32 to 39.
    static QList<int> range(int first, int last) {
        QList<int> result;
        for (int i = first; i <= last; ++i)
            result.append(i);
        return result;
    }
};

TEST_F(CFListTest, FindVersionTakesTheOldestFileNotOlderThanTheFirmware) {
    for (const char* name : {"cf_en_190.cfg", "cf_en_221.cfg", "cf_en_250.cfg",
                             // not definition files of "en": other language, other length
                             "cf_fr_300.cfg", "cf_en_2600.cfg", "cf_EN_260.cfg", "cf_en_26.cfg"})
        definition(name, "[CF_GUI]\n");
    // The folder carries a definition-style name but is no file, so 255 is never a candidate.
    QDir(cfFolder()).mkdir(QStringLiteral("cf_en_255.cfg")); // a folder is no file

    TCFList en = list(0, 221);
    const struct {
        int firmware;
        int version;
    } cases[] = {{221, 221}, {222, 250}, {250, 250}, {251, 250}, {300, 250}, {0, 190}, {190, 190}};
    for (const auto& c : cases)
        EXPECT_EQ(en.FindVersion(c.firmware), c.version) << "firmware " << c.firmware;
    // The list was built for firmware 221, and the layout file name follows that version without
    // the language: cf_221.cfg.
    EXPECT_EQ(en.Version(), 221);
    EXPECT_TRUE(en.DefinitionFileName().endsWith(QStringLiteral("/cf_en_221.cfg")));
    EXPECT_TRUE(en.LayoutFileName().endsWith(QStringLiteral("/cf_221.cfg")));

    // No file of the language: version 0, and the name with 190 is tried.
    const TCFList de = list(0, 250, QStringLiteral("de"));
    EXPECT_EQ(de.Version(), 0);
    // With no file for the language, version 0 still names files with 190.
    EXPECT_TRUE(de.DefinitionFileName().endsWith(QStringLiteral("/cf_de_190.cfg")));
    EXPECT_TRUE(de.LayoutFileName().endsWith(QStringLiteral("/cf_190.cfg")));
    // A language that would be a wildcard pattern names no file.
    EXPECT_EQ(list(0, 250, QStringLiteral("e?")).Version(), 0);
}

// The definition files of several folders count together; of two files with one name, the
// one in the earlier folder is read (an update's file before the shipped one).
TEST_F(CFListTest, ASearchPathChoosesAmongTheFilesOfAllItsFolders) {
    const QString user = env.filePath(QStringLiteral("user"));
    const QString shared = env.filePath(QStringLiteral("share"));
    QDir().mkpath(user);
    QDir().mkpath(shared);
    write(QDir(user).filePath(QStringLiteral("cf_en_250.cfg")),
          "[CF_GUI]\nCF_NUMBEROFCFS=2\n[CF000]\nTitle=from the update\n");
    write(QDir(shared).filePath(QStringLiteral("cf_en_250.cfg")),
          "[CF_GUI]\nCF_NUMBEROFCFS=2\n[CF000]\nTitle=shipped\n");
    write(QDir(shared).filePath(QStringLiteral("cf_en_221.cfg")), "[CF_GUI]\nCF_NUMBEROFCFS=1\n");
    definition("cf_en_260.cfg", "[CF_GUI]\nCF_NUMBEROFCFS=3\n");
    const QStringList path = {user, cfFolder(), shared, env.filePath(QStringLiteral("missing"))};

    const struct {
        int firmware;
        int version;
        QString folder;
        int count;
    } cases[] = {{221, 221, shared, 1},
                 {250, 250, user, 2},
                 {255, 260, cfFolder(), 3},
                 {300, 260, cfFolder(), 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firmware);
        const TCFList cf(path, 0, QStringLiteral("en"), c.firmware, layoutFolder());
        EXPECT_EQ(cf.Version(), c.version);
        EXPECT_EQ(QFileInfo(cf.DefinitionFileName()).absolutePath(), c.folder);
        EXPECT_EQ(cf.NumberOfCFs(), c.count);
    }
    const TCFList updated(path, 0, QStringLiteral("en"), 250, layoutFolder());
    EXPECT_EQ(updated.Entry(0).Title(), QStringLiteral("from the update"));

    // A file that no folder holds is named in the first folder, where it is reported missing.
    const TCFList none(path, 0, QStringLiteral("de"), 250, layoutFolder());
    // The first folder of the path is user, so that is where the missing de file is named.
    EXPECT_EQ(none.DefinitionFileName(), QDir(user).filePath(QStringLiteral("cf_de_190.cfg")));
}

TEST_F(CFListTest, MissingDefinitionFileGivesEveryDefault) {
    const TCFList cf = list(40, 250);
    EXPECT_EQ(cf.Version(), 0);
    EXPECT_EQ(cf.NumberOfCFs(), 0);
    // No file gives a NumberOfCFs of 0, while CFCount and EntryCount still follow the 40 asked
    // for, each entry filled with these defaults.
    EXPECT_EQ(cf.CFCount(), 40);
    EXPECT_EQ(cf.EntryCount(), 40);
    EXPECT_EQ(cf.DefaultValueText(), QStringLiteral("default value"));
    EXPECT_EQ(cf.ActualValueText(), QStringLiteral("actual value"));
    EXPECT_EQ(cf.DefaultDescText(), QStringLiteral("Default value:"));
    EXPECT_EQ(cf.SuggestDescText(), QStringLiteral("Suggested value:"));
    const TCFComponentsEntry& entry = cf.Entry(7);
    EXPECT_EQ(entry.Number(), 7);
    EXPECT_EQ(entry.Title(), QStringLiteral("Custom function 7"));
    EXPECT_EQ(entry.Description(), QStringLiteral("Custom function 7"));
    EXPECT_EQ(entry.DataType(), 0);
    EXPECT_FALSE(entry.Is15Bit());
    EXPECT_EQ(entry.MinValue(), 0);
    EXPECT_EQ(entry.MaxValue(), 32767);
    EXPECT_EQ(entry.DefValue(), 255);
    EXPECT_EQ(entry.MinWarning(), 0);
    EXPECT_EQ(entry.MaxWarning(), 32767);
    EXPECT_EQ(entry.Unit(), QStringLiteral(" "));
    EXPECT_EQ(entry.ValueCount(), 0);
    EXPECT_TRUE(cf.IsDefaultLayout());
    ASSERT_EQ(cf.TabCount(), 2);
    // Two default tabs split the 40 numbers into 0 to 31 and 32 to 39.
    EXPECT_EQ(numbers(cf.Tab(0)), range(0, 31));
    EXPECT_EQ(numbers(cf.Tab(1)), range(32, 39));
}

TEST_F(CFListTest, DefinitionKeysDefaultsAndTextConversion) {
    definition("cf_en_250.cfg",
               "[CF_GUI]\n"
               "CF_NUMBEROFCFS=40\n"
               "DefaultValueText=Reset<br/>now\n"
               "SuggestDescText=\n" // empty counts as missing
               "[CF000]\n"
               "DataType=2\nTitle=Depth\nIs15Bit=1\nMinValue=5\nMaxValue=400\nDefValue=99999\n"
               "MinWarning=10\nMaxWarning=300\nUnit= m \n"
               "[CF001]\n"
               "DataType=abc\nMinValue=10\nIs15Bit=2\n" // no DefValue, no warnings
               "[cf002]\n"
               "title=First<BR/>Second\ndescription=One<br/>two<Br/>three\nunit=x<br/>y\n"
               "[CF003]\n"
               "DataType=5\nValueCount=3\nValue1=7\nValueText1=Seven<br/>\n"
               "[CF004]\n"
               "DataType=0\nValueCount=2\nValue1=1\nValueText1=never read\n"
               "[CF005]\n"
               "Title=Tiefe \xfc\x62\x65r Grund\n" // Windows-1252, as older files are
               "[CF050]\n"
               "Title=Beyond the stated count\n");
    const TCFList cf = list(64, 250);
    ASSERT_EQ(cf.Version(), 250);
    EXPECT_EQ(cf.NumberOfCFs(), 40);
    // The file states 40 functions and 64 are asked for, so 64 entries exist. CF050 beyond the
    // stated 40 is still read, and CF039 and CF063 fall back to the default title.
    ASSERT_EQ(cf.CFCount(), 64);
    EXPECT_EQ(cf.DefaultValueText(), QStringLiteral("Reset<br/>now")); // captions keep markup
    EXPECT_EQ(cf.SuggestDescText(), QStringLiteral("Suggested value:"));

    const TCFComponentsEntry& depth = cf.Entry(0);
    EXPECT_EQ(depth.DataType(), 2);
    EXPECT_TRUE(depth.Is15Bit());
    EXPECT_EQ(depth.MinValue(), 5);
    EXPECT_EQ(depth.MaxValue(), 400);
    // A DefValue of 99999 with MaxValue 400 leaves the entry without a default, and DefValueOrZero
    // then gives 0.
    EXPECT_FALSE(depth.HasDefault());
    EXPECT_EQ(depth.DefValueOrZero(), 0);
    EXPECT_EQ(depth.MinWarning(), 10);
    EXPECT_EQ(depth.MaxWarning(), 300);
    EXPECT_EQ(depth.Unit(), QStringLiteral("m")); // INI values lose their outer blanks

    const TCFComponentsEntry& second = cf.Entry(1);
    EXPECT_EQ(second.DataType(), 0);
    // DataType "abc" falls back to 0, and without a DefValue the entry gets 255. The warning
    // limits default to the range just read, so MinWarning takes MinValue 10 and MaxWarning the
    // default maximum 32767.
    EXPECT_FALSE(second.Is15Bit()) << "only 1 means 15 bits";
    EXPECT_EQ(second.DefValue(), 255);
    EXPECT_EQ(second.MinWarning(), 10) << "the warning defaults are the range just read";
    EXPECT_EQ(second.MaxWarning(), 32767);

    // Section and key names match regardless of case ([cf002], title). "<br/>" in any case becomes
    // '\r' in titles, descriptions and units.
    EXPECT_EQ(cf.Entry(2).Title(), QStringLiteral("First\rSecond"));
    EXPECT_EQ(cf.Entry(2).Description(), QStringLiteral("One\rtwo\rthree"));
    EXPECT_EQ(cf.Entry(2).Unit(), QStringLiteral("x\ry"));

    const TCFComponentsEntry& list3 = cf.Entry(3);
    ASSERT_EQ(list3.ValueCount(), 3);
    EXPECT_EQ(list3.ValueAt(1), 7);
    EXPECT_EQ(list3.ValueTextAt(1), QStringLiteral("Seven<br/>")) << "value texts stay raw";
    // ValueCount 3 with only Value1 given: the missing values read 0, and their texts fall back to
    // a minus sign and the index, "-2" and "-3".
    EXPECT_EQ(list3.ValueAt(2), 0);
    EXPECT_EQ(list3.ValueTextAt(2), QStringLiteral("-2"));
    EXPECT_EQ(list3.ValueAt(3), 0);
    EXPECT_EQ(list3.ValueTextAt(3), QStringLiteral("-3"));
    EXPECT_EQ(cf.Entry(4).ValueCount(), 0) << "values belong to the list type only";

    // The byte 0xfc, which is not valid UTF-8 here, is read as Windows-1252 and gives "ü".
    EXPECT_EQ(cf.Entry(5).Title(), QStringLiteral("Tiefe \u00fcber Grund"));
    EXPECT_EQ(cf.Entry(39).Title(), QStringLiteral("Custom function 39"));
    EXPECT_EQ(cf.Entry(50).Title(), QStringLiteral("Beyond the stated count"));
    EXPECT_EQ(cf.Entry(63).Title(), QStringLiteral("Custom function 63"));
}

TEST_F(CFListTest, DefaultLayoutHasTwoOrThreeTabsOf32) {
    const TCFList cf74 = list(74, 260);
    EXPECT_TRUE(cf74.IsDefaultLayout());
    // 74 functions need three tabs of at most 32: 0-31, 32-63 and 64-73.
    ASSERT_EQ(cf74.TabCount(), 3);
    const QString titles[] = {QStringLiteral("Custom Functions I"),
                              QStringLiteral("Custom Functions II"),
                              QStringLiteral("Custom Functions III")};
    const QList<int> contents[] = {range(0, 31), range(32, 63), range(64, 73)};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(cf74.Tab(t).Number(), t + 1);
        EXPECT_EQ(cf74.Tab(t).Title(), titles[t]);
        EXPECT_EQ(numbers(cf74.Tab(t)), contents[t]);
    }
    EXPECT_EQ(cf74.UnassignedCount(), 0);

    const TCFList cf61 = list(61, 220);
    ASSERT_EQ(cf61.TabCount(), 2);
    EXPECT_EQ(numbers(cf61.Tab(1)), range(32, 60));

    const TCFList cf20 = list(20, 0);
    // Even 20 functions, all fitting into the first tab, get an empty second tab.
    ASSERT_EQ(cf20.TabCount(), 2) << "the second tab always exists";
    EXPECT_EQ(cf20.Tab(1).Count(), 0);

    // Without a tab count the default tabs still take titles and numbers from their sections.
    layout("cf_190.cfg", "[CFTAB2]\nTitle=Mine\nCFNO33=5\n");
    const TCFList mixed = list(40, 0);
    EXPECT_TRUE(mixed.IsDefaultLayout());
    EXPECT_EQ(mixed.Tab(1).Title(), QStringLiteral("Mine"));
    // Without CF_NUMBEROFTABS the default tab 2 keeps its numbers but reads its title and its CFNO
    // keys. Key CFNOj stands for the slot whose default number is j - 1, so CFNO33=5 puts 5 where
    // 32 was, and 32 drops out of every tab.
    EXPECT_EQ(numbers(mixed.Tab(1)), QList<int>({5, 33, 34, 35, 36, 37, 38, 39}));
    EXPECT_FALSE(mixed.Entry(32).InTab());
}

TEST_F(CFListTest, LayoutFileMarksItsNumbersAndKeepsOddOnes) {
    layout("cf_190.cfg", "[CF_GUI]\nCF_NUMBEROFTABS=3\n"
                         "[CFTAB1]\nTitle=Dive\nNumberOfCF=4\nCFNO1=5\nCFNO2=-1\nCFNO3=80\n"
                         "CFNO4=x\n" // not a number: its default j - 1
                         "[CFTAB2]\nNumberOfCF=1\nCFNO1=5\n"
                         "[CFTAB3]\nTitle=Empty\n");
    TCFList cf = list(10, 0);
    EXPECT_FALSE(cf.IsDefaultLayout());
    ASSERT_EQ(cf.TabCount(), 3);
    EXPECT_EQ(cf.Tab(0).Title(), QStringLiteral("Dive"));
    // CFNO1 to CFNO3 keep 5, -1 and 80 as written, while CFNO4 "x" falls back to its default
    // number 3.
    EXPECT_EQ(numbers(cf.Tab(0)), QList<int>({5, -1, 80, 3}));
    // Tab 2 has no title, so it gets "Custom Functions" plus its number. Tab 3 has no NumberOfCF,
    // so it stays empty.
    EXPECT_EQ(cf.Tab(1).Title(), QStringLiteral("Custom Functions 2"));
    EXPECT_EQ(cf.Tab(2).Count(), 0);

    EXPECT_TRUE(cf.Entry(5).InTab());
    EXPECT_TRUE(cf.Entry(3).InTab());
    EXPECT_FALSE(cf.Entry(0).InTab());
    // A number beyond the entries is shown through a blank entry owned by the list.
    TCFComponentsEntry& blank = cf.Entry(80);
    EXPECT_EQ(&blank, &cf.Entry(80));
    EXPECT_EQ(blank.Number(), 80);
    EXPECT_TRUE(blank.InTab());
    EXPECT_TRUE(blank.Title().isEmpty());
    // The blank entry for 80 has an empty title and MaxValue 0, and taking it neither adds to
    // EntryCount nor gives 80 an index.
    EXPECT_EQ(blank.MaxValue(), 0);
    EXPECT_EQ(cf.EntryCount(), 10);
    EXPECT_EQ(cf.IndexOfNumber(80), -1);
    EXPECT_EQ(cf.IndexOfNumber(9), 9);
    EXPECT_EQ(cf.Entry(-1).Number(), -1);

    // Unassigned: 0, 1, 2, 4, 6, 7, 8, 9.
    EXPECT_EQ(cf.UnassignedCount(), 8);
    ASSERT_NE(cf.UnassignedEntry(3), nullptr);
    EXPECT_EQ(cf.UnassignedEntry(3)->Number(), 4);
    EXPECT_EQ(cf.UnassignedEntry(8), nullptr);
}

TEST_F(CFListTest, TabEditsKeepInTabRight) {
    TCFList cf = list(10, 0); // default layout: tab 0 holds 0-9, tab 1 is empty
    cf.AddCFToTab(1, 4);
    // The second argument is a position in the tab: position 4 of tab 0 holds number 4. Because 4
    // also sits on tab 1, it keeps InTab until it is removed from there too.
    cf.RemoveCFFromTab(0, 4); // 4 is still on tab 1
    EXPECT_TRUE(cf.Entry(4).InTab());
    cf.RemoveCFFromTab(1, 0);
    EXPECT_FALSE(cf.Entry(4).InTab());
    EXPECT_EQ(cf.UnassignedEntry(0)->Number(), 4);

    cf.AddCFToTab(1, 2);
    cf.AddCFToTab(1, 7);
    cf.DeleteTab(0);
    ASSERT_EQ(cf.TabCount(), 1);
    EXPECT_TRUE(cf.Entry(2).InTab());
    EXPECT_TRUE(cf.Entry(7).InTab());
    EXPECT_FALSE(cf.Entry(0).InTab());
    // Deleting tab 0 clears InTab for its numbers except 2 and 7, which tab 1 also holds, leaving
    // 0, 1, 3, 4, 5, 6, 8 and 9 unassigned.
    EXPECT_EQ(cf.UnassignedCount(), 8);

    // Moves return the new index, or the old one at either end.
    TCFTab extra(9);
    extra.SetTitle(QStringLiteral("Extra"));
    extra.Add(3);
    cf.AddTab(std::move(extra));
    EXPECT_TRUE(cf.Entry(3).InTab());
    // With two tabs, index 0 cannot move up, so 0 comes back. Moving it down returns 1, and Extra
    // ends at index 0.
    EXPECT_EQ(cf.MoveTabUp(0), 0);
    EXPECT_EQ(cf.MoveTabDown(0), 1);
    EXPECT_EQ(cf.Tab(0).Title(), QStringLiteral("Extra"));
    EXPECT_EQ(cf.MoveTabDown(1), 1);
    // Tab 1 holds 2 and 7. Moving position 0 down swaps them to 7, 2 and returns 1, while moves
    // past either end return the position unchanged.
    EXPECT_EQ(cf.MoveCFDown(1, 0), 1);
    EXPECT_EQ(numbers(cf.Tab(1)), QList<int>({7, 2}));
    EXPECT_EQ(cf.MoveCFUp(1, 0), 0);
    EXPECT_EQ(cf.MoveCFDown(1, 1), 1);
    // Both an index past the last tab and a negative index are refused with RangeError.
    EXPECT_THROW(cf.Tab(2), RangeError);
    EXPECT_THROW(cf.DeleteTab(-1), RangeError);
}

TEST_F(CFListTest, SaveLayoutReplacesTheOldTabsAndKeepsEverythingElse) {
    definition("cf_en_250.cfg", "[CF_GUI]\nCF_NUMBEROFCFS=20\n");
    // Lines outside the tab sections: a comment, a foreign section and an extra CF_GUI key, all of
    // which saving must keep.
    QByteArray old = "; my own notes\n[Window]\nPos=1,2\n\n[CF_GUI]\nCF_NUMBEROFTABS=5\nMine=1\n";
    for (int t = 1; t <= 5; ++t)
        old +=
            QStringLiteral("\n[CFTAB%1]\nTitle=Old %1\nNumberOfCF=1\nCFNO1=%1\n").arg(t).toUtf8();
    old += "\n[cftab6]\nTitle=Not one of the five\n";
    layout("cf_250.cfg", old);

    TCFList cf = list(0, 250);
    ASSERT_EQ(cf.TabCount(), 5);
    cf.DeleteTab(4);
    cf.DeleteTab(3);
    cf.DeleteTab(2);
    cf.Tab(1).SetTitle(QStringLiteral("Two\nlines"));
    cf.AddCFToTab(1, 12);
    // After this move the tab titled "Two lines" is first, so it is written as CFTAB1 even though
    // it was read from CFTAB2.
    cf.MoveTabDown(0); // sections follow the position, not the tab's number
    cf.SaveLayout();

    const QString fileName = QDir(layoutFolder()).filePath(QStringLiteral("cf_250.cfg"));
    const QByteArray saved = read(fileName);
    EXPECT_TRUE(saved.startsWith("; my own notes\n[Window]\nPos=1,2\n")) << saved.toStdString();
    const TIniReader file(fileName);
    EXPECT_EQ(file.ReadInteger(QStringLiteral("CF_GUI"), QStringLiteral("Mine"), 0), 1);
    // All five old CFTABn sections are gone, and the two new ones follow the kept sections.
    // Lower-case cftab6 lies beyond the old tab count and stays.
    EXPECT_EQ(file.SectionNames(), QStringList({QStringLiteral("Window"), QStringLiteral("CF_GUI"),
                                                QStringLiteral("cftab6"), QStringLiteral("CFTAB1"),
                                                QStringLiteral("CFTAB2")}));
    EXPECT_EQ(saved.count("[CFTAB"), 2);

    const TCFList reread = list(0, 250);
    ASSERT_EQ(reread.TabCount(), 2);
    // The line break in the title is saved as a blank.
    EXPECT_EQ(reread.Tab(0).Title(), QStringLiteral("Two lines"));
    EXPECT_EQ(numbers(reread.Tab(0)), QList<int>({2, 12}));
    EXPECT_EQ(reread.Tab(1).Title(), QStringLiteral("Old 1"));
    EXPECT_EQ(numbers(reread.Tab(1)), QList<int>({1}));

    // Saving again leaves the file as it is.
    cf.SaveLayout();
    EXPECT_EQ(read(fileName), saved);
}

TEST_F(CFListTest, SaveLayoutCreatesTheFolderAndReportsAFailure) {
    // The layout folder new/sub does not exist yet. Three functions in the default layout put
    // number 2 in slot CFNO3, following the j - 1 rule.
    TCFList cf(cfFolder(), 3, QStringLiteral("en"), 0, env.filePath(QStringLiteral("new/sub")));
    cf.SaveLayout();
    EXPECT_EQ(TIniReader(cf.LayoutFileName())
                  .ReadInteger(QStringLiteral("CFTAB1"), QStringLiteral("CFNO3"), -1),
              2);

    // The layout "file" is a folder: nothing can be written there.
    TCFList blocked = list(3, 0);
    QDir(layoutFolder()).mkdir(QStringLiteral("cf_190.cfg"));
    // A folder sits at the layout file's name, so saving throws FileCreateError.
    EXPECT_THROW(blocked.SaveLayout(), FileCreateError);
}

TEST_F(CFListTest, ReloadReadsTheFilesOnlyWhenSomethingChanged) {
    definition("cf_en_250.cfg", "[CF000]\nTitle=Before\n");
    definition("cf_de_250.cfg", "[CF000]\nTitle=Vorher\n");
    TCFList cf = list(64, 250);
    EXPECT_EQ(cf.Entry(0).Title(), QStringLiteral("Before"));
    // LoadCount counts the reads of the files, and the later checks compare against this starting
    // value.
    const int loads = cf.LoadCount();

    definition("cf_en_250.cfg", "[CF000]\nTitle=After\n");
    EXPECT_EQ(cf.Reload(250, QStringLiteral("en"), 64), 250);
    EXPECT_EQ(cf.Entry(0).Title(), QStringLiteral("Before")) << "nothing changed: no re-read";
    // Firmware 255 still maps to the only file, 250, so nothing is re-read and the changed title
    // stays unseen.
    EXPECT_EQ(cf.Reload(255, QStringLiteral("en"), 64), 250);
    EXPECT_EQ(cf.Entry(0).Title(), QStringLiteral("Before")) << "same file for the firmware";
    EXPECT_EQ(cf.LoadCount(), loads);

    // Version 0 forces the next Reload to read the files even with firmware, language and count
    // unchanged.
    cf.InvalidateVersion();
    EXPECT_EQ(cf.Version(), 0);
    EXPECT_EQ(cf.Reload(250, QStringLiteral("en"), 64), 250);
    EXPECT_EQ(cf.Entry(0).Title(), QStringLiteral("After"));
    EXPECT_EQ(cf.LoadCount(), loads + 1);

    definition("cf_en_250.cfg", "[CF000]\nTitle=Third\n");
    // A different count alone is enough for a re-read.
    cf.Reload(250, QStringLiteral("en"), 74);
    EXPECT_EQ(cf.CFCount(), 74);
    EXPECT_EQ(cf.Entry(0).Title(), QStringLiteral("Third")) << "another count re-reads";

    cf.Reload(250, QStringLiteral("de"), 74);
    EXPECT_EQ(cf.Language(), QStringLiteral("de"));
    EXPECT_EQ(cf.Entry(0).Title(), QStringLiteral("Vorher"));
}

TEST_F(CFListTest, InvalidateVersionForcesAReloadEvenWithoutAnyDefinitionFile) {
    // With no definition file the version stays 0, so only the flag can bring a saved layout
    // back after the tab dialog.
    TCFList cf = list(10, 0);
    ASSERT_EQ(cf.TabCount(), 2);
    layout("cf_190.cfg", "[CF_GUI]\nCF_NUMBEROFTABS=1\n[CFTAB1]\nTitle=Saved\n");
    // With no definition file the version is 0 before and after, so this Reload still shows the
    // two default tabs. Only after InvalidateVersion is the saved one-tab layout read.
    cf.Reload(0, QStringLiteral("en"), 10);
    EXPECT_EQ(cf.TabCount(), 2);
    cf.InvalidateVersion();
    cf.Reload(0, QStringLiteral("en"), 10);
    ASSERT_EQ(cf.TabCount(), 1);
    EXPECT_EQ(cf.Tab(0).Title(), QStringLiteral("Saved"));
}

TEST_F(CFListTest, ImplausibleCountsAreRefusedAndTheListStaysAsItWas) {
    definition("cf_en_250.cfg", "[CF000]\nTitle=Good\n");
    definition("cf_de_250.cfg", "[CF_GUI]\nCF_NUMBEROFCFS=2000000000\n");
    TCFList cf = list(8, 250);
    // The count of 2000000000 is refused with FormatError, and language, entries and count keep
    // their en values.
    EXPECT_THROW(cf.Reload(250, QStringLiteral("de"), 8), FormatError);
    EXPECT_EQ(cf.Language(), QStringLiteral("en"));
    EXPECT_EQ(cf.Entry(0).Title(), QStringLiteral("Good"));
    EXPECT_EQ(cf.CFCount(), 8);

    layout("cf_250.cfg", "[CF_GUI]\nCF_NUMBEROFTABS=1\n[CFTAB1]\nNumberOfCF=99999999\n");
    // A layout tab count that is too large makes the constructor throw as well.
    EXPECT_THROW(list(8, 250), FormatError);
}

// The language comes from the user (CFLANG, --lang): anything but two letters names no file,
// whatever it holds, and never becomes a pattern (which once printed Qt warnings for a code of
// 40000 characters).
QStringList* g_warnings = nullptr;

// Keeps every message above debug and info, and only while g_warnings points at a list.
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && g_warnings)
        g_warnings->append(message);
}

TEST_F(CFListTest, ALanguageThatIsNoCodeNamesNoFile) {
    definition("cf_en_250.cfg", "[CF000]\nTitle=Good\n");
    QStringList warnings;
    g_warnings = &warnings;
    // The previous handler is kept so it can be put back before the collected warnings are
    // checked.
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    for (const QString& language :
         {QString(40000, QLatin1Char('e')), QString(), QStringLiteral("e"), QStringLiteral("e*"),
          QStringLiteral("[e"), QStringLiteral("../en"), QStringLiteral("e\u00e9"),
          QStringLiteral("e") + QChar(0)}) {
        // Each of these texts — 40000 letters, empty, one letter, wildcard and bracket characters,
        // a path, a non-ASCII letter, an embedded NUL — gives version 0, no definition file name
        // and default entries.
        const TCFList cf = list(3, 250, language);
        EXPECT_EQ(cf.Version(), 0) << language.size();
        EXPECT_TRUE(cf.DefinitionFileName().isEmpty());
        EXPECT_EQ(cf.Entry(0).Title(), QStringLiteral("Custom function 0"));
    }
    // The same folder with "en" does find its file, so the refusals above come from the language
    // alone.
    EXPECT_EQ(list(3, 250, QStringLiteral("en")).Version(), 250);
    qInstallMessageHandler(previous);
    g_warnings = nullptr;
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).left(500).toStdString();
}

TEST_F(CFListTest, ADefinitionFileThatIsNoTextIsRefusedAndTheListStays) {
    definition("cf_en_250.cfg", "[CF000]\nTitle=Good\n");
    // The explicit length 19 keeps the NUL byte, which a plain C string would end at.
    definition("cf_de_250.cfg", QByteArray("[CF000]\nTitle=Gut\0\n", 19));
    TCFList cf = list(2, 250);
    try {
        cf.Reload(250, QStringLiteral("de"), 2);
        ADD_FAILURE() << "no error";
    } catch (const FormatError& e) {
        // The message names the refused file and its reason.
        EXPECT_TRUE(
            e.message().contains(QStringLiteral("cf_de_250.cfg\": it is not readable text")))
            << e.what();
    }
    EXPECT_EQ(cf.Language(), QStringLiteral("en"));
    EXPECT_EQ(cf.Entry(0).Title(), QStringLiteral("Good"));
}

} // namespace
