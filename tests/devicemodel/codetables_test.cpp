/*
 * Checks the code tables: names by index, the surface and dive views offered for each deco mode
 * and their texts, and how custom-function values in a TKELP_2N image decide which dive views are
 * available. Helpers turn a view list into its codes in order, or look up one code's text.
 */
#include "devicemodel/codetables.h"

#include "devicemodel/kelp_2n.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps list order, so comparisons check the order of views as well as which ones are present.
std::vector<int> codes(const QList<ViewEntry>& views) {
    std::vector<int> out;
    for (const ViewEntry& v : views)
        out.push_back(v.code);
    return out;
}

// Returns a marker instead of an empty string, so an absent code fails the comparison visibly.
QString textOf(const QList<ViewEntry>& views, int code) {
    for (const ViewEntry& v : views) {
        if (v.code == code)
            return v.text;
    }
    return QStringLiteral("<missing>");
}

// An image whose custom functions enable every conditional dive view.
void enableAllDiveViews(TKELP_2N& image) {
    // Sets the Actual value of each listed custom function to 1, which the dive-view test below
    // shows enables each one's view.
    for (int cf : {50, 51, 52, 53, 59, 61, 69})
        image.SetCFActual(cf, 1, true);
}

} // namespace

// An index past the table gives an empty string: 7 for deco modes and 255 for date formats. The
// offered deco-mode list has 6 names for 222 and 7 for 223.
TEST(CodeTables, NamesByIndex) {
    EXPECT_EQ(DateFormatNames(), (QStringList{"MMDDYY", "DDMMYY", "YYMMDD"}));
    EXPECT_EQ(SalinityNames(4), QStringLiteral("1.04"));
    EXPECT_EQ(DecoModeNames(0), QStringLiteral("ZH-L16 OC"));
    EXPECT_EQ(DecoModeNames(6), QStringLiteral("pSCR-GF"));
    EXPECT_EQ(DecoModeNames(7), QString());
    EXPECT_EQ(DateFormatNames(255), QString());
    EXPECT_EQ(OfferedDecoModeNames(222).size(), 6);
    EXPECT_EQ(OfferedDecoModeNames(223).size(), 7);
}

// Modes 4 to 6 add dive view 11, and mode 7 has no views at all. Code 8 appears in no list, so
// list positions and codes part ways from code 9 on.
TEST(CodeTables, ViewListsPerDecoMode) {
    struct Case {
        int mode;
        std::vector<int> surface;
        std::vector<int> dive;
    };
    const std::vector<int> full = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
    const std::vector<int> withGF = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4}, full},   {1, {0, 3}, {0, 1, 2, 3, 5, 9}},
        {2, {0, 1, 2, 3, 4}, full},   {3, {0}, {0}},
        {4, {0, 1, 2, 3, 4}, withGF}, {5, {0, 1, 2, 3, 4}, withGF},
        {6, {0, 1, 2, 3, 4}, withGF}, {7, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codes(SurfaceViews(c.mode)), c.surface) << "mode " << c.mode;
        EXPECT_EQ(codes(DiveViews(c.mode)), c.dive) << "mode " << c.mode;
    }
}

// Codes 2 and 4 change their text with the mode, while other codes keep one text across modes.
TEST(CodeTables, SurfaceViewTextsDependOnCircuitAndGradientFactors) {
    struct Case {
        int mode;
        const char* code2;
        const char* code4;
    };
    const Case cases[] = {
        {0, "Gas list", "Desaturation in%"}, {2, "Setpoints", "Desaturation in%"},
        {4, "Gas list", "GF and last stop"}, {5, "Setpoints", "GF and last stop"},
        {6, "Gas list", "GF and last stop"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOf(SurfaceViews(c.mode), 2), QLatin1String(c.code2)) << "mode " << c.mode;
        EXPECT_EQ(textOf(SurfaceViews(c.mode), 4), QLatin1String(c.code4)) << "mode " << c.mode;
    }
    EXPECT_EQ(textOf(SurfaceViews(1), 3), QStringLiteral("Surface Intervall"));
    EXPECT_EQ(textOf(DiveViews(4), 9), QStringLiteral("Cave cons. pred."));
    EXPECT_EQ(textOf(DiveViews(3), 0), QStringLiteral("none"));
}

// The Actual value is set to disabled while the Default holds the enabling value, so a pass shows
// that only Actual is read. View 2 is off at value 2 and on at 1. Views 0, 3, 5 and 7 need no
// custom function and are available on a blank image.
TEST(CodeTables, DiveViewsDependOnTheirCustomFunction) {
    struct Case {
        int code;
        int cf;
        int disabledValue;
        int enabledValue;
    };
    const Case cases[] = {
        {1, 51, 0, 1},  {2, 50, 2, 1},  {4, 53, 0, 1},
        {6, 52, 0, 1},  {9, 59, 0, 3}, // any value above 0
        {10, 61, 0, 1}, {11, 69, 0, 1},
    };
    for (const Case& c : cases) {
        TKELP_2N image;
        enableAllDiveViews(image);
        image.SetCFActual(c.cf, c.disabledValue, true);
        image.SetCFDefault(c.cf, c.enabledValue, true); // only the Actual value counts
        EXPECT_FALSE(IsDiveViewAvailable(c.code, image)) << "view " << c.code;
        image.SetCFActual(c.cf, c.enabledValue, true);
        EXPECT_TRUE(IsDiveViewAvailable(c.code, image)) << "view " << c.code;
    }
    const TKELP_2N blank;
    for (int code : {0, 3, 5, 7})
        EXPECT_TRUE(IsDiveViewAvailable(code, blank)) << "view " << code;
}

// With custom function 51 at 0, view 1 is not offered, so the stored view 1 maps to index 0, the
// "none" entry, and the image keeps 1. Code 9 is at index 7 because codes 1 and 8 are absent. An
// empty list gives -1.
TEST(CodeTables, StoredViewThatIsNotOfferedSelectsTheFirstEntry) {
    TKELP_2N image;
    enableAllDiveViews(image);
    image.SetCFActual(51, 0, true); // stopwatch off
    image.SetLSVDive(1);

    const QList<ViewEntry> offered = OfferedDiveViews(0, image);
    EXPECT_EQ(codes(offered), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 9, 10}));
    EXPECT_EQ(ViewIndexOf(offered, image.GetLSVDive()), 0);
    EXPECT_EQ(offered.at(0).text, QStringLiteral("none"));
    EXPECT_EQ(image.GetLSVDive(), 1);

    EXPECT_EQ(ViewIndexOf(offered, 9), 7);
    EXPECT_EQ(ViewIndexOf({}, 0), -1);
}
