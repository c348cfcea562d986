// KELPConfig in English and in German: the texts of the main window, a page, a dialog and a
// message in both languages, German numbers stored as typed, and accelerators that stay
// unique when the captions change.

#include "kelpconfig/ui/frmmain.h"

#include "mainwindowtesting.h"

#include "customfunctions/ui/dlgcfcusttabnew.h"
#include "customfunctions/ui/dlgcftabcustomize.h"
#include "devicelink/ui/dlgdeletedecodata.h"
#include "devicelink/ui/dlgreadfromdc.h"
#include "devicelink/ui/dlgsynchronizeclock.h"
#include "devicelink/ui/dlgwritetodc.h"
#include "kelpconfig/ui/ccrpage.h"
#include "kelpconfig/ui/gassetuppage.h"
#include "kelpconfig/ui/settingspages.h"
#include "sets/ui/dlglist.h"
#include "sets/ui/frmsavesettings.h"
#include "shell/ui/dlgasksave.h"
#include "shell/ui/dlgerror.h"
#include "shell/ui/dlginformation.h"
#include "shell/ui/dlgkelpconfigoptions.h"
#include "shell/ui/dlgquestion.h"
#include "shell/ui/dlgtransfererror.h"
#include "shell/ui/frmabout.h"
#include "support/languagescope.h"
#include "support/mnemonics.h"
#include "updater/ui/dlgupdmessage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class LanguageTest : public MainWindowTest {
protected:
    // Collects a combo box's entries in order so that a whole list can be compared in one check.
    static QStringList Items(const QComboBox& combo) {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items.append(combo.itemText(i));
        return items;
    }
};

TEST_F(LanguageTest, WindowPageDialogAndMessageSpeakTheProgramLanguage) {
    // Each case holds the texts one language must show. The German ones contain non-ASCII
    // characters and are read with fromUtf8. cannotOpen checks only the start of the German
    // sentence, up to the quotation mark that comes before the file name.
    const struct {
        const char* language;
        const char* fileMenu;
        const char* settingsTab;
        const char* bankPanel;
        const char* gasTab;
        const char* changeDepth;
        const char* salinity;
        const char* listCaption;
        const char* oxygen;
        const char* optionsCaption;
        QStringList programLanguages;
        const char* errorCaption;
        const char* cannotOpen;
    } cases[] = {
        {"en",
         "&File",
         "Settings",
         "Bank0: 256byte  ",
         "Gas Setup",
         "Change depth",
         "Salinity:",
         "List",
         "actual Oxygen",
         "Options",
         {"Automatic", "English", "Deutsch"},
         "Error",
         "Cannot open set file"},
        {"de",
         "&Datei",
         "Einstellungen",
         "Bank0: 256 Byte  ",
         "Gase",
         "Wechseltiefe",
         "Salzgehalt:",
         "Liste",
         "aktuell Sauerstoff",
         "Optionen",
         {"Automatisch", "English", "Deutsch"},
         "Fehler",
         "Einstellungsdatei „"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Sets the program language for the rest of this pass, so the window and dialogs built
        // below are in that language.
        const LanguageScope language(QString::fromLatin1(c.language));
        const QString missing = env.filePath(QStringLiteral("gone.kelp"));
        // The window starts with a missing set file, so that ReportStartLoadError later has a
        // failed load to report.
        const auto window = Window({missing});
        // The caption names the program and its version, which no language changes.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("KELP Config - R 1.1.0 - "));
        EXPECT_EQ(window->mnuFile->title(), QString::fromUtf8(c.fileMenu));
        EXPECT_EQ(window->pcSettingsMain->tabText(0), QString::fromUtf8(c.settingsTab));
        EXPECT_EQ(window->sbMainPanels[0]->text(), QString::fromUtf8(c.bankPanel));

        TSettingsPages& pages = window->SettingsPages();
        EXPECT_EQ(pages.pcSettings->tabText(pages.pcSettings->indexOf(pages.tsSetGasSetup)),
                  QString::fromUtf8(c.gasTab));
        EXPECT_EQ(pages.findChild<QLabel*>(QStringLiteral("lblGasChangeDepth"))->text(),
                  QString::fromUtf8(c.changeDepth));
        EXPECT_EQ(pages.findChild<QLabel*>(QStringLiteral("lblSalinity"))->text(),
                  QString::fromUtf8(c.salinity));

        // A report window: its caption, headings and the gas words.
        window->Document().WorkingImage().SetGasO2(2, false, 100);
        // The window saves what it shows.
        const QString saved = env.filePath(QStringLiteral("list-%1.txt").arg(c.language));
        // The handler saves the report before closing it, so the saved file can be checked as well
        // as the texts seen on screen.
        ModalDialogs list;
        list.then([&](QWidget* dialog) {
            static_cast<TdlgList*>(dialog)->SaveReport(saved);
            dialog->close();
        });
        list.run([&] { window->mnuEditList->trigger(); });
        ASSERT_EQ(list.seen().size(), 1);
        EXPECT_EQ(list.seen()[0].caption, QString::fromUtf8(c.listCaption));
        EXPECT_TRUE(list.seen()[0].contains(QString::fromUtf8(c.oxygen)))
            << list.seen()[0].texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(QString::fromUtf8(FileBytes(saved)).contains(QString::fromUtf8(c.oxygen)));

        // The options dialog is built but never shown. Its language list keeps English and Deutsch
        // in their own names and translates only the automatic choice.
        const TdlgKELPConfigOptions options(programFolder.path());
        EXPECT_EQ(options.windowTitle(), QString::fromUtf8(c.optionsCaption));
        EXPECT_EQ(Items(*options.cmbProgramLanguage), c.programLanguages);

        // The start's message: the window's own sentence and the core's reason, both in the
        // language, with the file named.
        ModalDialogs dialogs;
        // btnOk is pressed as soon as the message opens, so that run returns.
        dialogs.press(QStringLiteral("btnOk"));
        dialogs.run([&] { window->ReportStartLoadError(); });
        ASSERT_EQ(dialogs.seen().size(), 1);
        EXPECT_EQ(dialogs.seen()[0].caption, QString::fromUtf8(c.errorCaption));
        const QString info = dialogs.seen()[0].text(QStringLiteral("lblInfo"));
        EXPECT_TRUE(info.contains(QString::fromUtf8(c.cannotOpen))) << info.toStdString();
        EXPECT_TRUE(info.contains(missing)) << info.toStdString();
    }
}

// Setpoints are tenths and hundredths of a bar: under a German locale they are typed with a
// decimal comma, and the key filters of the statistic fields let the comma through.
TEST_F(LanguageTest, GermanDecimalCommaIsTypedAndStored) {
    const LanguageScope language(QStringLiteral("de"));
    // A document and pages are built without the main window, so only the page logic under the
    // German locale is tested.
    TKELPConfigDocument document{QString(), clock};
    TKELP_2N& working = document.WorkingImage();
    working.ClearSettings();
    TSettingsPages pages(document);
    // PreparePages comes before ShowImage, which fills the fields from the cleared image, where
    // setpoint 1 reads 1,00.
    pages.PreparePages();
    pages.ShowImage(working);

    QDoubleSpinBox* setpoint = pages.tsSetCCR->edtSetPoint[0];
    EXPECT_EQ(setpoint->text(), QStringLiteral("1,00"));
    setpoint->selectAll();
    QTest::keyClicks(setpoint, QStringLiteral("1,4"));
    // Byte 37 holds setpoint 1 in hundredths of a bar, so 1,4 is stored as 140.
    EXPECT_EQ(working.Bank0().GetByte(37), 140);

    // The gas page's ppO2 only figures the depths: 1,4 bar puts the MOD of oxygen at 4 m.
    QDoubleSpinBox* ppO2 = pages.tsSetGasSetup->edtPPO2;
    ppO2->selectAll();
    QTest::keyClicks(ppO2, QStringLiteral("1,4"));
    EXPECT_DOUBLE_EQ(ppO2->value(), 1.4);
    // MOD is (ppO2 / O2 fraction - 1) * 10: with pure oxygen, (1.4 / 1.0 - 1) * 10 gives 4 m.
    pages.tsSetGasSetup->edtAO2[0]->setValue(100);
    EXPECT_EQ(pages.tsSetGasSetup->lblGasMOD[0]->text(), QStringLiteral("4"));

    // The battery and temperature fields take typing only while their allow-edit boxes are on, so
    // both boxes are enabled and checked first.
    for (QCheckBox* box : {pages.chkBatteryAllowEdit, pages.chkTemperatureAllowEdit}) {
        box->setEnabled(true);
        box->setChecked(true);
    }
    // Pairs of typed text and what the field keeps: the minus sign and the decimal comma pass the
    // key filter, but the trailing x is refused.
    const struct {
        QLineEdit* edit;
        const char* typed;
        const char* kept;
    } fields[] = {
        {pages.tsSetBattery->edtLowestBatterieVoltage, "3,456", "3,456"},
        {pages.tsSetBattery->edtLBVSeenAt, "-7,5", "-7,5"},
        {pages.tsSetTemperature->edtTempExtrMax, "31,2x", "31,2"},
    };
    for (const auto& f : fields) {
        f.edit->selectAll();
        // Backspace after selectAll empties the field, so the typed text does not join the old
        // value.
        QTest::keyClick(f.edit, Qt::Key_Backspace);
        QTest::keyClicks(f.edit, QString::fromLatin1(f.typed));
        EXPECT_EQ(f.edit->text(), QString::fromLatin1(f.kept)) << f.typed;
    }
    // 3,456 V is 3456 mV, which is stored as 3460. The seen-at value and the maximum temperature
    // are kept in tenths, so -7,5 becomes -75 and 31,2 becomes 312.
    EXPECT_EQ(working.GetLowestBatteryVoltageMV(), 3460); // stored in steps of 10 mV
    EXPECT_EQ(working.GetLBVSeenAtRaw(), -75);
    EXPECT_EQ(working.GetTempExtrMax(), 312);
}

// German captions are other words, so their accelerators are chosen anew: within one menu and
// within one dialog each key may stand for one command only.
TEST_F(LanguageTest, AcceleratorsStayUniqueInEveryLanguage) {
    // For each language, the main window and every dialog listed are built and checked for shared
    // keys. The window is moved into the same list so it is checked with the rest.
    for (const char* code : {"en", "de"}) {
        SCOPED_TRACE(code);
        const LanguageScope language(QString::fromLatin1(code));
        std::unique_ptr<QWidget> window = Window();
        std::vector<std::unique_ptr<QWidget>> dialogs;
        dialogs.push_back(std::make_unique<TdlgKELPConfigOptions>(programFolder.path()));
        dialogs.push_back(std::make_unique<TdlgReadFromDC>());
        dialogs.push_back(std::make_unique<TdlgWriteToDC>());
        dialogs.push_back(std::make_unique<TdlgSynchronizeClock>(nullptr, clock));
        dialogs.push_back(std::make_unique<TDlgDeleteDecoData>());
        dialogs.push_back(std::make_unique<TfrmSaveSettings>());
        dialogs.push_back(std::make_unique<TdlgList>());
        // The customize dialog takes the program folder and the environment folder, each with a
        // trailing slash, plus the code en.
        dialogs.push_back(std::make_unique<TdlgCFTabCustomize>(
            programFolder.path() + QLatin1Char('/'), env.path() + QLatin1Char('/'),
            QStringLiteral("en")));
        dialogs.push_back(std::make_unique<TdlgCFCustTabNew>());
        dialogs.push_back(std::make_unique<TDlgUpdMessage>());
        dialogs.push_back(std::make_unique<TdlgError>());
        dialogs.push_back(std::make_unique<TdlgInformation>());
        dialogs.push_back(std::make_unique<TdlgQuestion>());
        dialogs.push_back(std::make_unique<TDlgAskSave>());
        dialogs.push_back(std::make_unique<TdlgTransferError>());
        dialogs.push_back(std::make_unique<TfrmAbout>());
        dialogs.push_back(std::move(window));
        for (const auto& dialog : dialogs) {
            // Joining the duplicates into one string makes a failure list every clash, and the
            // class name tells which dialog it came from.
            EXPECT_EQ(DuplicateMnemonics(*dialog).join(QLatin1Char('\n')).toStdString(), "")
                << dialog->metaObject()->className();
        }
    }
}

} // namespace
