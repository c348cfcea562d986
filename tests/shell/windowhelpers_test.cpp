/*
 * Tests ScaleForDpi, which rescales a widget tree designed at a given DPI to the screen's 96 DPI,
 * ScaleAllFormsForDpi, which does this for every top-level window, and PauseWithMessages. The
 * fixture builds a form with a child and a grandchild of fixed size. At 64 DPI the factor is 96/64
 * = 1.5, so a width of 31 becomes 46.5 and then 47, and 75 becomes 112.5 and then 113.
 */
#include "shell/ui/windowhelpers.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The offscreen screen has the ordinary 96 DPI; a design "made at 64 DPI" therefore grows
// by 1.5, which shows the rounding (halves away from zero) on every value.
class ScaleForDpiTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_form.setGeometry(10, 20, 31, 45);
        m_child = new QWidget(&m_form);
        m_child->setGeometry(3, 5, 7, 9);
        m_fixed = new QWidget(m_child);
        m_fixed->setGeometry(1, 1, 75, 25);
        m_fixed->setFixedSize(75, 25);
        // Every expected value depends on 96 DPI, so a different screen stops the test here.
        ASSERT_EQ(m_form.logicalDpiX(), 96);
        ASSERT_EQ(m_form.logicalDpiY(), 96);
    }

    QWidget m_form;
    // Both children are owned by m_form through Qt's parent relation and are deleted with it.
    QWidget* m_child = nullptr;
    QWidget* m_fixed = nullptr;
};

TEST_F(ScaleForDpiTest, NothingHappensAtTheScreensOwnDpi) {
    ScaleForDpi(&m_form, 96);
    EXPECT_EQ(m_form.geometry(), QRect(10, 20, 31, 45));
    EXPECT_EQ(m_child->geometry(), QRect(3, 5, 7, 9));
    EXPECT_EQ(m_fixed->size(), QSize(75, 25));
}

TEST_F(ScaleForDpiTest, ScalesPositionsSizesAndFixedSizesOfAllChildren) {
    ScaleForDpi(&m_form, 64);
    EXPECT_EQ(m_form.geometry(), QRect(15, 30, 47, 68));
    EXPECT_EQ(m_child->geometry(), QRect(5, 8, 11, 14));
    EXPECT_EQ(m_fixed->geometry(), QRect(2, 2, 113, 38));
    // Minimum and maximum equal the new size, so the fixed size scales with the geometry.
    EXPECT_EQ(m_fixed->minimumSize(), QSize(113, 38));
    EXPECT_EQ(m_fixed->maximumSize(), QSize(113, 38));
    EXPECT_EQ(m_form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << "no limit stays";
}

TEST_F(ScaleForDpiTest, AllFormsScalesEveryTopLevelWindow) {
    QWidget other;
    other.setGeometry(0, 0, 20, 10);
    // A 192 DPI design halves, so 31 gives 15.5 and then 16, 45 gives 22.5 and then 23, 75 gives
    // 38 and 25 gives 13.
    ScaleAllFormsForDpi(192);
    EXPECT_EQ(m_form.geometry().size(), QSize(16, 23));
    EXPECT_EQ(m_fixed->size(), QSize(38, 13));
    EXPECT_EQ(other.size(), QSize(10, 5));
}

TEST(PauseWithMessagesTest, WaitsAtLeastTheTimeAndHandlesEventsMeanwhile) {
    bool fired = false;
    // A 10 ms timer inside a 60 ms pause fires only if the pause processes events.
    QTimer::singleShot(10, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    PauseWithMessages(60);
    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_TRUE(fired);
}

} // namespace
