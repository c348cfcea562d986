/*
 * Tests TProgramTranslation, which makes the program's own texts and Qt's texts show in one
 * language for as long as the object lives, and reports the language it settled on. Texts are
 * looked up through QCoreApplication::translate, so the results differ only while a translation
 * object exists. ForUser takes the language from the stored configuration and from the locale
 * environment of the process. To vary that environment, the test binary is started again as a
 * child process for each case.
 */
#include "shell/programtranslation.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"
#include "support/tempenv.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <iostream>

namespace {

QString Air() {
    // Looked up with its identifier as the disambiguation, which matches the comment of the
    // catalogue entry.
    return QCoreApplication::translate("KelpTexts", "Air", "rskelpgasair");
}

// A button text of Qt's own dialogs.
QString QtCancel() {
    // Found translated only when Qt's own German catalogue is loaded.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(ProgramTranslationTest, GermanHoldsOurTextsAndQtsOwnWhileItLives) {
    {
        const TProgramTranslation german(QStringLiteral("de"));
        EXPECT_EQ(german.Language(), QStringLiteral("de"));
        EXPECT_EQ(Air(), QStringLiteral("Luft"));
        ASSERT_TRUE(german.HasQtTexts()) << "Debian's qt6-translations-l10n is missing";
        EXPECT_EQ(QtCancel(), QStringLiteral("Abbrechen"));
    }
    // After the German object is destroyed, both texts are English again, so its translators leave
    // with it.
    EXPECT_EQ(Air(), QStringLiteral("Air"));
    EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
}

TEST(ProgramTranslationTest, EnglishAndLanguagesWithoutTranslationShowTheSourceTexts) {
    for (const char* language : {"en", "fr", ""}) {
        const TProgramTranslation translation(QString::fromLatin1(language));
        // Languages without a catalogue and the empty string end up as "en", and no Qt translation
        // is loaded for them.
        EXPECT_EQ(translation.Language(), QStringLiteral("en")) << language;
        EXPECT_FALSE(translation.HasQtTexts()) << language;
        EXPECT_EQ(Air(), QStringLiteral("Air")) << language;
        EXPECT_EQ(QtCancel(), QStringLiteral("Cancel")) << language;
    }
}

// The system's language reaches the program through the environment of its process, so each
// case runs this test again as a child process with that environment; the child only reports
// the language it would show.
TEST(ProgramTranslationTest, ForUserFollowsTheEnvironmentUnlessAChoiceIsStored) {
    // The child only reports, and the parent reads the line "language=<code>".
    if (qEnvironmentVariableIsSet("KELP_LANGUAGE_CHILD")) {
        std::cout << "language=" << TProgramTranslation::ForUser()->Language().toStdString()
                  << "\n";
        return;
    }
    const struct {
        const char* lang;
        const char* lcMessages;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"de_DE.UTF-8", "", "", "de"},     {"en_US.UTF-8", "", "", "en"},
        {"fr_FR.UTF-8", "", "", "en"},     {"en_US.UTF-8", "de_DE.UTF-8", "", "de"},
        {"de_DE.UTF-8", "", "auto", "de"}, {"de_DE.UTF-8", "", "en", "en"},
        {"en_US.UTF-8", "", "de", "de"},
    };
    for (const auto& c : cases) {
        // A fresh TempEnv for each case means each child sees only that case's stored choice.
        const TempEnv env;
        if (*c.stored) {
            ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::ProgramLanguage,
                                          QString::fromLatin1(c.stored)));
        }
        // Read after TempEnv is built, so the child inherits the environment as TempEnv left it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // All locale variables are cleared so that only LANG and, where given, LC_MESSAGES decide;
        // with LANG en_US and LC_MESSAGES de_DE the child shows "de".
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        if (*c.lcMessages)
            environment.insert(QStringLiteral("LC_MESSAGES"), QString::fromLatin1(c.lcMessages));
        environment.insert(QStringLiteral("KELP_LANGUAGE_CHILD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        // The filter makes the child run only this test.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ProgramTranslationTest."
                                    "ForUserFollowsTheEnvironmentUnlessAChoiceIsStored")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        const QRegularExpressionMatch shown =
            QRegularExpression(QStringLiteral("language=(\\w+)")).match(output);
        ASSERT_TRUE(shown.hasMatch()) << output.toStdString();
        // The failure message shows the environment and the stored choice of the case.
        EXPECT_EQ(shown.captured(1), QString::fromLatin1(c.shown))
            << c.lang << " " << c.lcMessages << " " << c.stored;
    }
}

} // namespace
