/*
 * Checks the definition files shipped in the source tree against the loader and against a cleared
 * device. For each language and version pair it loads a TCFList with no saved layout, reads the
 * same file raw through TIniReader, and checks several things: the number of sections, that the
 * required keys are present, that each entry's limits are ordered, and that each cleared device
 * value falls within range and can be formatted. A second test loads version 260 with the example
 * layout and checks that its four tabs hold every function exactly once.
 */
#include "customfunctions/cflist.h"
#include "customfunctions/cfvalues.h"

#include "devicemodel/kelp_2n.h"
#include "shell/inireader.h"
#include "support/tempenv.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The definition files shipped with the program must describe every function of their count
// completely, and fit the values a cleared device holds.
class DemoFilesTest : public TempEnvTest {
protected:
    // The path is built from the KELP_SOURCE_DIR macro, so the tests read the files in the source
    // tree rather than an installed copy.
    static QString demoFolder() { return QStringLiteral(KELP_SOURCE_DIR "/data/cf"); }
    // The temporary folder holds no layout file, so the lists built with it find no saved layout
    // for the version.
    QString emptyLayoutFolder() const { return env.path(); }
};

// One shipped definition file: its language code, its version number and the number of functions
// it must define.
struct DemoFile {
    const char* language;
    int version;
    int count;
};

// Files of version 260 define 74 functions and older ones 64, so later checks that assume 64 must
// guard the extra ones.
const DemoFile DemoFiles[] = {{"en", 221, 64}, {"en", 250, 64}, {"en", 260, 74}, {"de", 260, 74}};

TEST_F(DemoFilesTest, EveryShippedDefinitionFileIsComplete) {
    TKELP_2N cleared;
    // A device with cleared settings supplies the values compared with each function's range
    // further down.
    cleared.ClearSettings();
    for (const DemoFile& demo : DemoFiles) {
        // Failures are labelled with the file, for example "en_250", because one test walks all
        // four files.
        SCOPED_TRACE(std::string(demo.language) + "_" + std::to_string(demo.version));
        const TCFList cf(demoFolder(), 0, QString::fromLatin1(demo.language), demo.version,
                         emptyLayoutFolder());
        ASSERT_EQ(cf.Version(), demo.version);
        ASSERT_EQ(cf.NumberOfCFs(), demo.count);
        ASSERT_EQ(cf.CFCount(), demo.count);
        const TIniReader file(cf.DefinitionFileName());
        // One section per function plus CF_GUI, so a 64-function file must have 65 sections.
        EXPECT_EQ(file.SectionNames().size(), demo.count + 1) << "CF_GUI and one per function";

        QSet<int> types;
        bool has15Bit = false;
        bool hasNoDefault = false;
        bool hasLineBreak = false;
        for (int n = 0; n < cf.CFCount(); ++n) {
            SCOPED_TRACE(n);
            // The section name is zero-padded to three digits: n = 7 gives "CF007" and n = 73
            // gives "CF073".
            const QString section = QStringLiteral("CF%1").arg(n, 3, 10, QLatin1Char('0'));
            ASSERT_TRUE(file.HasSection(section));
            for (const char* key : {"DataType", "Title", "Description"})
                EXPECT_TRUE(file.RawValue(section, QString::fromLatin1(key))) << key;
            const TCFComponentsEntry& entry = cf.Entry(n);
            types.insert(entry.DataType());
            has15Bit |= entry.Is15Bit();
            hasNoDefault |= !entry.HasDefault();
            hasLineBreak |= entry.Description().contains(QLatin1Char('\r'));
            // Data types above SignedDuration mark reserved functions, which carry no limits, so
            // the range checks below do not apply to them.
            if (entry.DataType() > CFDataType::SignedDuration)
                continue; // a reserved function: title and description only
            for (const char* key : {"MinValue", "MaxValue", "DefValue", "Is15Bit"})
                EXPECT_TRUE(file.FindInteger(section, QString::fromLatin1(key))) << key;

            EXPECT_LE(entry.MinValue(), entry.MinWarning());
            EXPECT_LE(entry.MinWarning(), entry.MaxWarning());
            EXPECT_LE(entry.MaxWarning(), entry.MaxValue());
            // The flag must match the range: a maximum of 255 still fits one byte, while 256 or
            // more needs the 15-bit form.
            EXPECT_EQ(entry.Is15Bit(), entry.MaxValue() > 255) << "byte values use one byte";
            if (entry.HasDefault()) {
                EXPECT_GE(entry.DefValue(), entry.MinValue());
                EXPECT_LE(entry.DefValue(), entry.MaxValue());
                EXPECT_FALSE(entry.DefaultText().isEmpty());
            }
            if (entry.DataType() == CFDataType::List) {
                ASSERT_GT(entry.ValueCount(), 1);
                // List values are numbered from 1 through ValueCount inclusive, each with a
                // ValueText and a Value key.
                for (int k = 1; k <= entry.ValueCount(); ++k) {
                    EXPECT_TRUE(file.RawValue(section, QStringLiteral("ValueText%1").arg(k)));
                    EXPECT_TRUE(file.FindInteger(section, QStringLiteral("Value%1").arg(k)));
                }
            }
            // Only the first 64 functions are compared with the cleared device, so functions 64 to
            // 73 of the 260 files skip this check.
            if (n < 64) {
                const int value = cleared.GetCFActual(n);
                EXPECT_GE(value, entry.MinValue()) << "cleared value " << value;
                EXPECT_LE(value, entry.MaxValue()) << "cleared value " << value;
                EXPECT_FALSE(entry.FormatValue(value).isEmpty()) << "cleared value " << value;
            }
        }
        // Each file must use every data type from 0 through 8, and the three flags below must each
        // occur at least once, so that every file exercises each case the loader handles.
        for (int type = 0; type <= 8; ++type)
            EXPECT_TRUE(types.contains(type)) << "data type " << type;
        EXPECT_TRUE(has15Bit);
        EXPECT_TRUE(hasNoDefault);
        EXPECT_TRUE(hasLineBreak);
        EXPECT_FALSE(cf.Entry(28).HasDefault()) << "the dive counter has no default";

        // The switches that enable dive views are off/on lists (59 counts any value above 0).
        QList<int> switches = {50, 51, 52, 53, 59, 61};
        // Function 69 exists only in the 74-function files of version 260 and later.
        if (demo.version >= 260)
            switches.append(69);
        for (int n : switches) {
            EXPECT_EQ(cf.Entry(n).DataType(), CFDataType::List) << n;
            EXPECT_FALSE(cf.Entry(n).FormatValue(0).isEmpty()) << n;
            EXPECT_FALSE(cf.Entry(n).FormatValue(1).isEmpty()) << n;
        }
    }
}

TEST_F(DemoFilesTest, ExampleLayoutPutsEveryFunctionOnOneOfFourTabs) {
    // This time the layout folder is the example layout shipped beside the definition files.
    const TCFList cf(demoFolder(), 0, QStringLiteral("en"), 260,
                     demoFolder() + QStringLiteral("/layout"));
    ASSERT_FALSE(cf.IsDefaultLayout());
    ASSERT_EQ(cf.TabCount(), 4);
    QList<int> all;
    for (int t = 0; t < cf.TabCount(); ++t) {
        EXPECT_FALSE(cf.Tab(t).Title().startsWith(QStringLiteral("Custom Functions")));
        // Numbers from all tabs are gathered so that, once sorted, a duplicate or a missing
        // function makes the list differ from 0 to 73.
        all += cf.Tab(t).CFNumbers();
    }
    std::sort(all.begin(), all.end());
    QList<int> expected;
    for (int n = 0; n < 74; ++n)
        expected.append(n);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(cf.UnassignedCount(), 0);
}

} // namespace
