/*
 * Tests the document that keeps a working image for edits and a reference image for what was last
 * loaded or read, together with the set file in use and the custom-function language and mismatch
 * rules taken from the config file. Each test works through the DocumentTest fixture, which
 * supplies the document, a clock, an environment folder and helpers such as SavedSet and
 * ImageBanks. Loads and reads replace both images at once, while edits touch only the working
 * image, and Undo brings the working image back to the reference. Changes to the config file count
 * only after ReadLanguageAndRules is called, so tests call it before they check.
 */
#include "kelpconfig/kelpconfigdocument.h"

#include "documenttesting.h"

#include "customfunctions/cflist.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelperror.h"
#include "sets/defaultset.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace {

// A fresh document has both images cleared and no file name. It uses the fixture's folders and
// clock, has English as the custom-function language, and has both mismatch rules switched on.
TEST_F(DocumentTest, StartsClearedAndReadsTheLanguageAndRulesAgainWhenAsked) {
    EXPECT_EQ(ImageBanks(document.WorkingImage()), ClearedImageBanks());
    EXPECT_EQ(ImageBanks(document.ReferenceImage()), ClearedImageBanks());
    EXPECT_EQ(document.FileName(), QString());
    EXPECT_EQ(document.AppDataFolder(), GetAppDataFolder());
    EXPECT_EQ(document.ConfigFileName(), GetConfigFileName());
    EXPECT_EQ(document.CFLanguage(), QStringLiteral("en"));
    EXPECT_TRUE(document.UpdateByCount());
    EXPECT_TRUE(document.UpdateByVersion());
    EXPECT_EQ(&document.TimeSource(), &clock);

    // Writing the config file alone changes nothing. The new values appear only after
    // ReadLanguageAndRules: CFDiffCount 0 turns the count rule off, and the version rule, which
    // was never written, stays on.
    ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::CFLang, QStringLiteral("de")));
    ASSERT_TRUE(WriteConfigInteger(GetConfigFileName(), ConfigKey::CFDiffCount, 0));
    EXPECT_EQ(document.CFLanguage(), QStringLiteral("en")) << "read only when asked";
    document.ReadLanguageAndRules();
    EXPECT_EQ(document.CFLanguage(), QStringLiteral("de"));
    EXPECT_FALSE(document.UpdateByCount());
    EXPECT_TRUE(document.UpdateByVersion());
}

TEST_F(DocumentTest, TheStartSetIsTheNamedFileElseTheDefaultSetInBothImages) {
    const QString file = SavedSet(QStringLiteral("start.kelp"), 32);
    // Only the first argument counts, and spaces around it are trimmed. The padded name still
    // finds the file, and the second name has no effect.
    document.LoadStartSet(
        {QStringLiteral(" ") + file + QStringLiteral("  "), QStringLiteral("ignored.kelp")});
    EXPECT_EQ(document.WorkingImage().GetGasO2(2, false), 32);
    EXPECT_EQ(ImageBanks(document.ReferenceImage()), ImageBanks(document.WorkingImage()));
    EXPECT_EQ(document.FileName(), file);

    // With no argument, the default set saved in the application data folder is loaded into both
    // images, and no file name is recorded.
    TKELP_2N defaults;
    defaults.ClearSettings();
    defaults.SetGasO2(3, false, 50);
    SaveDefaultSet(defaults, document.AppDataFolder());
    TKELPConfigDocument other(QString(), clock);
    other.LoadStartSet({});
    EXPECT_EQ(ImageBanks(other.WorkingImage()), ImageBanks(defaults));
    EXPECT_EQ(ImageBanks(other.ReferenceImage()), ImageBanks(defaults));
    EXPECT_EQ(other.FileName(), QString());
}

// Two files must fail: one that does not exist, and one that holds only 22 bytes (2 + 20).
TEST_F(DocumentTest, AStartSetThatCannotBeLoadedLeavesBothImagesClearedAndThrows) {
    const QString shortFile = env.filePath(QStringLiteral("short.kelp"));
    ASSERT_TRUE(WriteFileBytes(shortFile, QByteArray("\x6E\x00", 2) + QByteArray(20, '\x01')));
    for (const QString& name : {env.filePath(QStringLiteral("gone.kelp")), shortFile}) {
        // Each round first loads a good set and edits it. A failed load must then clear that
        // earlier state, not just leave a document that was already cleared.
        document.LoadStartSet({SavedSet(QStringLiteral("good.kelp"), 40)});
        document.WorkingImage().SetGasO2(1, false, 60);
        EXPECT_THROW(document.LoadStartSet({name}), KelpError) << name.toStdString();
        EXPECT_EQ(ImageBanks(document.WorkingImage()), ClearedImageBanks());
        EXPECT_EQ(ImageBanks(document.ReferenceImage()), ClearedImageBanks());
        EXPECT_EQ(document.FileName(), QString());
    }
}

TEST_F(DocumentTest, ReadClearAndUndoSetTheImagesAndTheSetFileInUse) {
    const QString file = SavedSet(QStringLiteral("mine.kelp"), 32);
    document.LoadStartSet({file});

    // Undo drops the edits and keeps the set file.
    document.WorkingImage().SetGasO2(2, false, 40);
    // Undo copies the reference, here the set just loaded, over the working image, so gas 2's O2
    // goes from 40 back to 32.
    document.Undo();
    EXPECT_EQ(document.WorkingImage().GetGasO2(2, false), 32);
    EXPECT_EQ(document.FileName(), file);

    // What the device gave replaces both images; no set file is in use any more.
    TKELP_2N read;
    read.ClearSettings();
    read.SetGasO2(4, false, 21);
    read.SetFileName(QStringLiteral("elsewhere.kelp"));
    // TakeReadImage copies the banks into both images but not the file name the read image
    // carries, so FileName becomes empty.
    document.TakeReadImage(read);
    EXPECT_EQ(ImageBanks(document.WorkingImage()), ImageBanks(read));
    EXPECT_EQ(ImageBanks(document.ReferenceImage()), ImageBanks(read));
    EXPECT_EQ(document.FileName(), QString());
    // After a read, Undo falls back to the read image and not to the set loaded before it.
    document.WorkingImage().SetGasO2(4, false, 80);
    document.Undo();
    EXPECT_EQ(ImageBanks(document.WorkingImage()), ImageBanks(read));

    document.LoadStartSet({file});
    document.WorkingImage().SetGasO2(2, false, 40);
    // Clear empties the reference as well, so the Undo that follows has only the cleared image to
    // return to.
    document.Clear();
    EXPECT_EQ(ImageBanks(document.WorkingImage()), ClearedImageBanks());
    EXPECT_EQ(ImageBanks(document.ReferenceImage()), ClearedImageBanks());
    EXPECT_EQ(document.FileName(), QString());
    document.Undo();
    EXPECT_EQ(ImageBanks(document.WorkingImage()), ClearedImageBanks());
}

// The definitions read for the working image (a cleared 2.50: version 250, 64 functions)
// against the device in the reference image.
TEST_F(DocumentTest, TheDefinitionsMismatchTheDeviceByCountOrVersionAsTheRulesSay) {
    // Before any list is read there is nothing to compare, so no mismatch is reported and CFList
    // is null. CurrentCFList then reads the list, and afterwards CFList points at that same
    // object.
    EXPECT_FALSE(document.DefinitionsMismatch()) << "nothing read yet";
    EXPECT_EQ(document.CFList(), nullptr);
    const TCFList& list = document.CurrentCFList();
    ASSERT_EQ(&list, document.CFList());
    ASSERT_EQ(list.Version(), 250);
    ASSERT_EQ(list.NumberOfCFs(), 64);

    constexpr int CFCountPos = 93; // the count byte of bank 0 holds the count less one
    // A mismatch needs a rule that is on and a difference that rule covers. With 64 functions
    // read, a count of 70 counts only under byCount, and firmware 221 against 250 counts only
    // under byVersion. A device with 60 functions is no mismatch even with both rules on.
    const struct {
        int firmware;
        int count;
        bool byCount;
        bool byVersion;
        bool mismatch;
    } cases[] = {
        {250, 64, true, true, false}, {250, 70, true, true, true},   {250, 70, false, true, false},
        {221, 64, true, true, true},  {221, 64, true, false, false}, {221, 70, false, false, false},
        {250, 60, true, true, false},
    };
    // Each case writes both rules and rereads them. It then stores the firmware as major and minor
    // in bytes 2 and 3 of bank 1 (250 becomes 2 and 50) and the count less one in bank 0.
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteConfigInteger(GetConfigFileName(), ConfigKey::CFDiffCount, c.byCount));
        ASSERT_TRUE(WriteConfigInteger(GetConfigFileName(), ConfigKey::CFDiffVersion, c.byVersion));
        document.ReadLanguageAndRules();
        TKELP_2N& reference = document.ReferenceImage();
        reference.Bank1().SetByte(2, c.firmware / 100);
        reference.Bank1().SetByte(3, c.firmware % 100);
        reference.Bank0().SetByte(CFCountPos, c.count - 1);
        EXPECT_EQ(document.DefinitionsMismatch(), c.mismatch)
            << c.firmware << " " << c.count << " " << c.byCount << c.byVersion;
    }
}

} // namespace
