/*
 * Tests the list of program languages and ChooseProgramLanguage, which maps the stored setting and
 * the user's preferred languages to a language the program has. A stored "en" or "de" is used as
 * is. "auto", an empty setting and a language the program lacks all take the first user language
 * whose primary part before "-" or "_" is offered, and otherwise "en".
 */
#include "shell/programlanguage.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramLanguageTest, EnglishAndTheBuiltInTranslationsAreOfferedByTheirOwnNames) {
    EXPECT_EQ(ProgramLanguages(), (QStringList{QStringLiteral("en"), QStringLiteral("de")}));
    EXPECT_EQ(ProgramLanguageName(QStringLiteral("en")), QStringLiteral("English"));
    EXPECT_EQ(ProgramLanguageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
}

TEST(ProgramLanguageTest, AStoredChoiceWinsAndAutomaticTakesTheFirstUserLanguageWeHave) {
    const struct {
        const char* setting;
        QStringList userLanguages;
        const char* chosen;
    } cases[] = {
        {"auto", {"de-DE", "de"}, "de"},
        {"auto", {"de-AT"}, "de"},
        {"auto", {"en-US", "en"}, "en"},
        // A language without translation gives way to the next one the user reads.
        {"auto", {"fr-FR", "fr", "de-DE"}, "de"},
        {"auto", {"fr-FR", "fr"}, "en"},
        {"auto", {"C"}, "en"},
        {"auto", {}, "en"},
        {"", {"de_DE.UTF-8"}, "de"},
        {"en", {"de-DE", "de"}, "en"},
        {"de", {"en-US"}, "de"},
        // A language of a newer version that this one has not: automatic.
        {"fr", {"de-DE"}, "de"},
        {"fr", {"en-GB"}, "en"},
    };
    // The failure message shows the setting and the user languages of the case.
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseProgramLanguage(QString::fromLatin1(c.setting), c.userLanguages),
                  QString::fromLatin1(c.chosen))
            << c.setting << " " << c.userLanguages.join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace
