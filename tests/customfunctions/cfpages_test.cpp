/*
 * Tests TCFPages, the tab widget of custom-function pages, as built from the fixture's definitions
 * and layout over a cleared TKELP_2N image. Each test calls Pages() to build or refresh the pages,
 * finds controls by object names and drives them the way a user would. It then checks the widgets
 * and the values stored in the image. Controls and default buttons carry a three-digit function
 * number from nnn, while groups, tabs and scroll boxes carry the plain number. Further tests cover
 * when a refresh rebuilds the pages, how scrolling follows focus and the wheel, how the colour
 * delegate paints a swatch, and a round trip through a saved set file.
 */
#include "customfunctions/ui/cfpages.h"

#include "cfpagesfixture.h"
#include "customfunctions/cflist.h"
#include "customfunctions/ui/cfcoloritemdelegate.h"
#include "sets/parameterlist.h"
#include "sets/setfile.h"
#include "support/modaldialogs.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Pads to three digits so the name matches the control names: 7 gives "007" and 10 gives "010".
QString nnn(int number) {
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

TEST_F(CFPagesTest, OneTabPerLayoutTabAndOneGroupPerFunction) {
    Pages();
    QTabWidget* pcCF = pages->pcCF;
    // TestLayout declares CF_NUMBEROFTABS=3, and each layout tab becomes one tab widget page.
    ASSERT_EQ(pcCF->count(), 3);
    EXPECT_EQ(pcCF->tabText(0), QStringLiteral("Main"));
    // Pages are named "tab" plus their zero-based index, so the layout's second tab, "Empty", is
    // tab1.
    EXPECT_EQ(pcCF->widget(1)->objectName(), QStringLiteral("tab1"));
    // The empty tab: a scroll box without groups.
    auto* empty = Find<QScrollArea>(QStringLiteral("sbx1"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->widget()->findChildren<QGroupBox*>().isEmpty());

    // Value controls by data type, and a default button for each of them.
    const struct {
        int number;
        const char* control;
    } kinds[] = {{0, "cfsedtA"}, {1, "cfsedtA"}, {2, "cfsedtA"}, {3, "cfsedtA"},
                 {4, "cfsedtA"}, {5, "cfsedtA"}, {6, "cfsedtA"}, {7, "cfsedtA"},
                 {8, "cfsedtA"}, {9, "cfchkA"},  {10, "cfcedtA"}};
    auto* main = Find<QScrollArea>(QStringLiteral("sbx0"));
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.number);
        auto* group = main->findChild<QGroupBox*>(QStringLiteral("grpcf%1").arg(k.number));
        ASSERT_NE(group, nullptr);
        EXPECT_NE(group->findChild<QWidget*>(QString::fromLatin1(k.control) + nnn(k.number)),
                  nullptr);
        EXPECT_NE(group->findChild<QPushButton*>(QStringLiteral("btnSetDef") + nnn(k.number)),
                  nullptr);
        // The group title is bold, and the labels inside it are checked below to be not bold.
        EXPECT_TRUE(group->font().bold());
    }
    auto* depth = Find<QGroupBox>(QStringLiteral("grpcf0"));
    EXPECT_EQ(depth->title(), QStringLiteral("CF00: Start depth"));
    QStringList texts;
    for (QLabel* label : depth->findChildren<QLabel*>()) {
        texts << label->text();
        EXPECT_FALSE(label->font().bold());
    }
    // The description label holds the Description, a blank line, the default line built from
    // DefValue and Unit, and the suggestion line built from MinWarning, MaxWarning and Unit; after
    // it come the actual-value caption and the unit label.
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Depth at which a dive starts.\n\n"
                                          "Default value: 100cm\nSuggested value: 80cm...150cm"),
                           QStringLiteral("actual value"), QStringLiteral("cm")}));

    // A type the program does not know: title and description, nothing to edit.
    auto* future = Find<QGroupBox>(QStringLiteral("grpcf11"));
    EXPECT_EQ(future->title(), QStringLiteral("CF11: Future"));
    EXPECT_TRUE(future->findChildren<QPushButton*>().isEmpty());
    EXPECT_TRUE(future->findChildren<QLineEdit*>().isEmpty());
    // That single label is the description, because an unknown data type gets no value edit, unit
    // label or default button.
    EXPECT_EQ(future->findChildren<QLabel*>().size(), 1);

    // Groups stack 10 apart, the description grows with its wrapped text.
    const QList<QGroupBox*> groups = main->widget()->findChildren<QGroupBox*>(
        QRegularExpression(QStringLiteral("^grpcf\\d+$")), Qt::FindDirectChildrenOnly);
    // The regular expression and FindDirectChildrenOnly keep only the 12 function groups of tab
    // Main, one for each CFNO entry.
    ASSERT_EQ(groups.size(), 12);
    EXPECT_EQ(groups[0]->y(), 10);
    for (qsizetype i = 1; i < groups.size(); ++i)
        EXPECT_EQ(groups[i]->y(), groups[i - 1]->geometry().bottom() + 11);
    EXPECT_GE(main->widget()->height(), groups.last()->geometry().bottom() + 10);
}

// An installed program keeps its definition files in PREFIX/share/kelptools/cf, not beside
// itself in PREFIX/bin; the pages find them there.
TEST_F(CFPagesTest, AnInstalledProgramFindsTheDefinitionsInItsShareFolder) {
    const QString bin = env.filePath(QStringLiteral("prefix/bin"));
    const QString shared = env.filePath(QStringLiteral("prefix/share/kelptools/cf"));
    // Nothing is written to bin, so the definitions can only come from the share folder.
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(shared));
    WriteFile(shared + QStringLiteral("/cf_en_250.cfg"), TestDefinitions);
    // The folder passed is bin with a trailing slash; the test expects the lookup to reach
    // PREFIX/share/kelptools/cf from there.
    definitions.SetFolders(bin + QLatin1Char('/'), appDataFolder());
    definitions.SetLanguage(QStringLiteral("en"));
    pages = std::make_unique<TCFPages>(image, definitions);
    pages->RefreshCFPages();
    ASSERT_NE(pages->CFList(), nullptr);
    ASSERT_EQ(pages->CFList()->Version(), 250);
    // 12 matches CF_NUMBEROFCFS in TestDefinitions.
    EXPECT_EQ(pages->CFList()->NumberOfCFs(), 12);
    // The layout still comes from the application data folder written in SetUp.
    EXPECT_EQ(pages->pcCF->tabText(0), QStringLiteral("Main"));
}

TEST_F(CFPagesTest, ARefreshShowsStoredValuesWithoutChangingTheImage) {
    // The third argument allows a 15-bit value, which 30000 needs; with 8 bits only the low byte
    // would be kept.
    image.SetCFActual(1, 30000, true);
    // The snapshot lets the test compare every bank byte for byte after the pages are built and
    // refreshed.
    TKELP_2N before;
    before.CopyFrom(image);
    Pages();
    EXPECT_EQ(Find<TCFEdit>(QStringLiteral("cfsedtA001"))->text(), QStringLiteral("30000"));
    // 1080 lies above the maximum 255: the edit shows the maximum, the image keeps 1080.
    EXPECT_EQ(Find<TCFEdit>(QStringLiteral("cfsedtA007"))->text(), QStringLiteral("4:15"));
    // 45 is the value a cleared device stores in function 10.
    EXPECT_EQ(Find<TCFColorCombo>(QStringLiteral("cfcedtA010"))->currentText(),
              QStringLiteral("45"));
    // 20 is in no item of the list: nothing selected.
    EXPECT_EQ(Find<TCFRadioGroup>(QStringLiteral("cfchkA009"))->ItemIndex(), -1);
    Pages();
    // Equal banks show that neither the first build nor the refresh clamped the out-of-range
    // values into the image.
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_EQ(image.Bank(bank).Data(), before.Bank(bank).Data()) << bank;

    // A field left half typed (below its minimum, so not stored yet) when the pages are built
    // anew: the field loses the focus and corrects itself, but that is no user's change.
    pages->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pages.get()));
    pages->activateWindow();
    auto* depth = Find<TCFEdit>(QStringLiteral("cfsedtA000"));
    depth->setFocus();
    depth->selectAll();
    // "3" lies below MinValue 50, so the edit holds text that has not been stored yet.
    QTest::keyClicks(depth, QStringLiteral("3"));
    ASSERT_EQ(depth->text(), QStringLiteral("3"));
    ASSERT_TRUE(depth->hasFocus());
    // Invalidating the version forces Pages() to rebuild, so the focused edit is destroyed while
    // it still holds "3".
    pages->CFList()->InvalidateVersion();
    Pages();
    // 100 is the cleared device's value, so the correction made when the edit lost focus was not
    // written to the image.
    EXPECT_EQ(image.GetCFActual(0), 100);
}

TEST_F(CFPagesTest, RadioAndColourChoicesAreStored) {
    Pages();
    auto* radio = Find<TCFRadioGroup>(QStringLiteral("cfchkA009"));
    ASSERT_EQ(radio->Count(), 3);
    // The definition reads "Two & more"; the button shows "&&" so that Qt does not take "&" as a
    // mnemonic marker.
    EXPECT_EQ(radio->Button(1)->text(), QStringLiteral("Two && more"));
    radio->Button(2)->click();
    // The stored value is Value3 (5), not the button index 2.
    EXPECT_EQ(image.GetCFActual(9), 5);
    EXPECT_EQ(radio->ItemIndex(), 2);

    auto* combo = Find<TCFColorCombo>(QStringLiteral("cfcedtA010"));
    // One item for each 8-bit colour code; the order checked next follows CFColourList.
    ASSERT_EQ(combo->count(), 256);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("4"));
    EXPECT_EQ(combo->itemText(64), QStringLiteral("1"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("28")));
    // Choosing an item stores its code directly in the image.
    EXPECT_EQ(image.GetCFActual(10), 28);
}

TEST_F(CFPagesTest, DefaultButtonsStoreTheDefaultOrZero) {
    Pages();
    auto* depth = Find<TCFEdit>(QStringLiteral("cfsedtA000"));
    // TypeInto selects the text, types and then sends FocusOut, and the value is stored on leaving
    // the field.
    TypeInto(depth, QStringLiteral("200"));
    ASSERT_EQ(image.GetCFActual(0), 200);
    Find<QPushButton>(QStringLiteral("btnSetDef000"))->click();
    // The default button writes DefValue 100 and also updates the edit.
    EXPECT_EQ(image.GetCFActual(0), 100);
    EXPECT_EQ(depth->text(), QStringLiteral("100"));

    Find<QPushButton>(QStringLiteral("btnSetDef001"))->click(); // no default
    EXPECT_EQ(image.GetCFActual(1), 0);
    EXPECT_EQ(Find<TCFEdit>(QStringLiteral("cfsedtA001"))->text(), QStringLiteral("0"));
}

TEST_F(CFPagesTest, AFunctionOnTwoTabsShowsOneValueInBoth) {
    Pages();
    const QList<TCFEdit*> edits = pages->findChildren<TCFEdit*>(QStringLiteral("cfsedtA000"));
    // Function 0 appears on tab Main and on tab Again, so it has two edits with the same name.
    ASSERT_EQ(edits.size(), 2);
    // A value typed on one tab has to appear in the other tab's edit as well.
    TypeInto(edits[1], QStringLiteral("140"));
    EXPECT_EQ(edits[0]->text(), QStringLiteral("140"));
    TypeInto(edits[0], QStringLiteral("90"));
    EXPECT_EQ(edits[1]->text(), QStringLiteral("90"));
    EXPECT_EQ(image.GetCFActual(0), 90);

    const QList<TCFRadioGroup*> radios =
        pages->findChildren<TCFRadioGroup*>(QStringLiteral("cfchkA009"));
    ASSERT_EQ(radios.size(), 2);
    radios[1]->Button(0)->click();
    EXPECT_EQ(radios[0]->ItemIndex(), 0);
    // This changes the image directly, without a page control, so the pages only learn of it
    // through RefreshCF.
    image.SetCFActual(9, 2, false);
    pages->RefreshCF(9);
    // Value 2 is the list's second item, so both radio groups move to index 1.
    EXPECT_EQ(radios[0]->ItemIndex(), 1);
    EXPECT_EQ(radios[1]->ItemIndex(), 1);
}

TEST_F(CFPagesTest, ARefreshBuildsAgainOnlyForOtherDefinitionsOrLayout) {
    Pages();
    // A QPointer turns null once the group is deleted, which is how the rebuild is detected below.
    const QPointer<QGroupBox> group = Find<QGroupBox>(QStringLiteral("grpcf0"));
    auto* radio = Find<TCFRadioGroup>(QStringLiteral("cfchkA009"));
    radio->Button(0)->click();
    image.SetCFActual(0, 140, false);
    image.SetCFActual(9, 20, false); // in no item
    Pages();
    // The group is the same object, so a change of values alone updates the controls in place.
    ASSERT_EQ(Find<QGroupBox>(QStringLiteral("grpcf0")), group.data());
    EXPECT_EQ(Find<TCFEdit>(QStringLiteral("cfsedtA000"))->text(), QStringLiteral("140"));
    EXPECT_EQ(radio->ItemIndex(), -1); // as a new build shows it

    // The tab dialog saved a layout; the main window invalidates the version and refreshes.
    WriteFile(appDataFolder() + QStringLiteral("/cf_250.cfg"),
              "[CF_GUI]\nCF_NUMBEROFTABS=1\n[CFTAB1]\nTitle=Only\nNumberOfCF=1\nCFNO1=4\n");
    pages->CFList()->InvalidateVersion();
    Pages();
    // After the version is invalidated, the refresh rebuilds the pages and deletes the old groups.
    EXPECT_TRUE(group.isNull());
    ASSERT_EQ(pages->pcCF->count(), 1);
    EXPECT_EQ(pages->pcCF->tabText(0), QStringLiteral("Only"));

    // The German file only retitles function 4.
    WriteFile(programFolder() + QStringLiteral("/cf_de_250.cfg"), "[CF004]\nTitle=Zehntel\n");
    definitions.SetLanguage(QStringLiteral("de"));
    // A change of language alone triggers a rebuild, without InvalidateVersion.
    Pages();
    EXPECT_EQ(Find<QGroupBox>(QStringLiteral("grpcf4"))->title(), QStringLiteral("CF04: Zehntel"));
}

TEST_F(CFPagesTest, FocusKeepsTheGroupInView) {
    Pages();
    pages->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pages.get()));
    pages->activateWindow();
    QScrollArea* main = Find<QScrollArea>(QStringLiteral("sbx0"));
    QScrollBar* bar = main->verticalScrollBar();
    // The content must be taller than the viewport, or no scrolling could be seen.
    ASSERT_GT(bar->maximum(), 0);
    const int visible = main->viewport()->height();

    auto* last = Find<QGroupBox>(QStringLiteral("grpcf10"));
    Find<QPushButton>(QStringLiteral("btnSetDef010"))->setFocus();
    // Focus in the last group scrolls just far enough to show its bottom row: a bottom of 899 in a
    // 400-pixel viewport gives a value of 500.
    EXPECT_EQ(bar->value(), last->geometry().bottom() + 1 - visible);

    main->findChild<TCFEdit*>(QStringLiteral("cfsedtA000"))->setFocus();
    EXPECT_EQ(bar->value(), 0); // 10 above the first group's top

    auto* middle = Find<QGroupBox>(QStringLiteral("grpcf5"));
    bar->setValue(bar->maximum());
    Find<TCFEdit>(QStringLiteral("cfsedtA005"))->setFocus();
    // Scrolling up puts the group's top 10 pixels below the top of the viewport.
    EXPECT_EQ(bar->value(), middle->y() - 10);

    // Not while a click is under way: the control must stay under the mouse.
    bar->setValue(0);
    Find<QPushButton>(QStringLiteral("btnSetDef010"))->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(CFPagesTest, TheWheelScrollsALinePerNotch) {
    Pages();
    pages->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pages.get()));
    QScrollArea* main = Find<QScrollArea>(QStringLiteral("sbx0"));
    QScrollBar* bar = main->verticalScrollBar();
    const int line = bar->singleStep();
    // A step above one pixel tells a line scroll apart from a pixel scroll.
    ASSERT_GT(line, 1);
    auto wheel = [](QWidget* target, int delta) {
        const QPointF at(5, 5);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    // Each wheel notch is 120 units, and a negative delta scrolls down.
    wheel(main->viewport(), -240); // two notches down
    EXPECT_EQ(bar->value(), 2 * line);
    auto* label = Find<QGroupBox>(QStringLiteral("grpcf3"))->findChild<QLabel*>();
    // A wheel event over a label inside a group also scrolls the area, here one line up.
    wheel(label, 120);
    EXPECT_EQ(bar->value(), line);
    wheel(label, -60); // half a notch waits for the other half
    EXPECT_EQ(bar->value(), line);
    // The second half-notch comes from another widget and still completes the notch, so the scroll
    // area keeps the pending part itself rather than each widget.
    wheel(main->viewport(), -60);
    EXPECT_EQ(bar->value(), 2 * line);
}

TEST(CFColorItemDelegateTest, SwatchOfColourCode28IsGreen) {
    QImage picture(120, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        // Draws the item text "28" into the full 120 by 20 picture with black text.
        TCFColorItemDelegate::CFColorChangeComboDrawItem(&painter, QStringLiteral("28"),
                                                         QRect(0, 0, 120, 20), Qt::black);
    }
    // The swatch runs from x 2 to 2 x height (40), 1 pixel in from top and bottom.
    EXPECT_EQ(picture.pixelColor(2, 1), QColor(0, 252, 0));
    // (39, 18) is the swatch's last pixel: x below 2 × 20 and y one row above the bottom.
    EXPECT_EQ(picture.pixelColor(39, 18), QColor(0, 252, 0));
    EXPECT_EQ(picture.pixelColor(40, 10), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(1, 10), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(20, 0), QColor(Qt::white));
    // The text stands right of the swatch: dark pixels only from x 45 on.
    bool textLeftOfItsPlace = false, textFound = false;
    for (int y = 0; y < 20; ++y) {
        // The scan starts at x 40 because the green swatch has a lightness of 126, which is below
        // the threshold and would count as text.
        for (int x = 40; x < 120; ++x) {
            if (picture.pixelColor(x, y).lightness() < 128)
                (x < 45 ? textLeftOfItsPlace : textFound) = true;
        }
    }
    EXPECT_TRUE(textFound);
    EXPECT_FALSE(textLeftOfItsPlace);
}

// After editing on the pages, a set saved from the image lists the new values.
TEST_F(CFPagesTest, EditedValuesReachTheParameterListOfASavedSet) {
    Pages();
    TypeInto(Find<TCFEdit>(QStringLiteral("cfsedtA000")), QStringLiteral("222"));
    // "2:05" is read as minutes and seconds, so 125 is stored.
    TypeInto(Find<TCFEdit>(QStringLiteral("cfsedtA007")), QStringLiteral("2:05"));
    Find<TCFRadioGroup>(QStringLiteral("cfchkA009"))->Button(2)->click();
    auto* combo = Find<TCFColorCombo>(QStringLiteral("cfcedtA010"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("28")));

    const QString fileName = env.filePath(QStringLiteral("edited.kelp"));
    // The set is saved from the image and then loaded into a fresh image, so the check covers both
    // saving and loading.
    SaveSetFileAs(image, fileName, image.GetFirmwareVersion(), QStringLiteral("pages"),
                  QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    TKELP_2N loaded;
    LoadSetFile(loaded, fileName);
    QStringList lines;
    BuildParameterList(*pages->CFList(), loaded, lines);
    const struct {
        const char* title;
        const char* value;
    } expected[] = {{"Start depth", "222"}, {"Delay", "125"}, {"Choice", "5"}, {"Colour", "28"}};
    for (const auto& e : expected) {
        const QStringList found = lines.filter(QString::fromLatin1(e.title));
        ASSERT_EQ(found.size(), 1) << e.title;
        // The surrounding spaces make the check match the whole value and not a digit inside a
        // longer number.
        EXPECT_TRUE(
            found[0].contains(QLatin1Char(' ') + QString::fromLatin1(e.value) + QLatin1Char(' ')))
            << found[0].toStdString();
    }
}

} // namespace
