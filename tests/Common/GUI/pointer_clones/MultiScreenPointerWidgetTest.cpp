#include "Common/GUI/MultiScreenPointerWidget.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "Common/GUI/FakeMouseCursorLabelWidget.h"
#include "Common/GUI/FakeMouseCursorWidget.h"
#include "tests/Common/GUI/FakePointerImageCapture.h"
#include "tests/support/LoadScaledWait.h"

namespace {

ScreenInfos screens_of_the_application()
{
    QList<QPointer<QScreen>> qt_screens;
    for (QScreen* screen : QGuiApplication::screens())
        qt_screens.append(screen);
    return ScreenInfos({}, {}, qt_screens, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}, {},
                       {}, {}, std::nullopt, {}, {}, {});
}

class PointerClonesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        capture->size = QSize(12, 20);
        capture->hotspot = QPoint(2, 3);
        pointer = new MultiScreenPointerWidget(&main_window);
    }

    QScreen* screen(int index) const { return QGuiApplication::screens().at(index); }
    void point_at(int index, QPoint offset = QPoint(100, 200)) const
    {
        QCursor::setPos(screen(index)->geometry().topLeft() + offset);
    }
    FakeMouseCursorWidget* clone(int index) const { return pointer->cloneForScreenName(screen(index)->name()); }
    QTimer* cleanup_timer() const { return pointer->findChild<QTimer*>(); }
    int clones_of_the_window() const { return main_window.findChildren<FakeMouseCursorWidget*>().size(); }

    orvel_test::FakePointerImageCaptureInstalled installed;
    const std::shared_ptr<orvel_test::FakePointerImageCapture> capture = installed.capture;
    QWidget main_window;
    MultiScreenPointerWidget* pointer = nullptr;
};

using TwoScreensPointerClonesTest = PointerClonesFixture;

TEST_F(TwoScreensPointerClonesTest, BeforeAnyScreensAPreJumpReportsNoPointerAndTouchesNothing)
{
    point_at(0);
    EXPECT_FALSE(pointer->update_for_upcoming_mouse_position());
    pointer->mouse_position_was_changed();
    EXPECT_EQ(capture->calls, 0);
    EXPECT_EQ(clones_of_the_window(), 0);
}

TEST_F(TwoScreensPointerClonesTest, StartsSemiTransparentAndOffWithAFiftyMillisecondCleanUp)
{
    EXPECT_EQ(pointer->visualizationMode(), MouseJumpVisualizationMode::SemiTransparentPointerClone);
    EXPECT_FALSE(pointer->areClonesOn());
    ASSERT_NE(cleanup_timer(), nullptr);
    EXPECT_FALSE(cleanup_timer()->isActive());   // nothing to clean up while the clones are off
    EXPECT_EQ(cleanup_timer()->interval(), 50);
    EXPECT_FALSE(cleanup_timer()->isSingleShot());
}

TEST_F(TwoScreensPointerClonesTest, TheCleanUpTimerRunsOnlyWhileTheClonesAreOn)
{
    pointer->reinitialize(screens_of_the_application());
    pointer->show(MouseJumpVisualizationMode::SemiTransparentPointerClone);
    EXPECT_TRUE(cleanup_timer()->isActive());
    pointer->hide();
    EXPECT_FALSE(cleanup_timer()->isActive());
    pointer->show(MouseJumpVisualizationMode::NoVisualization);
    EXPECT_FALSE(cleanup_timer()->isActive());
    pointer->show(MouseJumpVisualizationMode::PointerClone);
    EXPECT_TRUE(cleanup_timer()->isActive());
}

TEST_F(TwoScreensPointerClonesTest, BeforeAnyShowAPreJumpCopiesAndPlacesTheCloneButShowsNothing)
{
    pointer->reinitialize(screens_of_the_application());
    ASSERT_EQ(pointer->screenCount(), 2);
    EXPECT_EQ(clones_of_the_window(), 2);
    point_at(0, QPoint(100, 200));
    EXPECT_TRUE(pointer->update_for_upcoming_mouse_position());
    EXPECT_EQ(capture->calls, 1);
    ASSERT_NE(clone(0), nullptr);
    EXPECT_FALSE(clone(0)->isVisible());
    EXPECT_EQ(clone(0)->pos(), QPoint(98, 197));
    EXPECT_EQ(clone(0)->size(), QSize(12, 20));

    capture->hidden = true;
    EXPECT_FALSE(pointer->update_for_upcoming_mouse_position());
}

TEST_F(TwoScreensPointerClonesTest, WithNoVisualizationAPreJumpTouchesNoClone)
{
    pointer->reinitialize(screens_of_the_application());
    pointer->show(MouseJumpVisualizationMode::PointerClone);
    point_at(0);
    pointer->update_for_upcoming_mouse_position();
    ASSERT_TRUE(clone(0)->isVisible());

    pointer->show(MouseJumpVisualizationMode::NoVisualization);
    EXPECT_FALSE(pointer->areClonesOn());
    EXPECT_FALSE(clone(0)->isVisible());
    const int calls = capture->calls;
    point_at(1);
    EXPECT_FALSE(pointer->update_for_upcoming_mouse_position());
    EXPECT_EQ(capture->calls, calls);
    EXPECT_FALSE(clone(1)->isVisible());
}

struct VisibleModeCase {
    const char* name;
    MouseJumpVisualizationMode mode;
    double opacity;
};

void PrintTo(const VisibleModeCase& row, std::ostream* out)
{
    *out << row.name;
}

class TwoScreensPointerClonesModeTest : public PointerClonesFixture,
                                        public ::testing::WithParamInterface<VisibleModeCase> {};

TEST_P(TwoScreensPointerClonesModeTest, AJumpLeavesTheCloneOnTheScreenLeftAndHidesTheOneOfTheScreenReached)
{
    pointer->reinitialize(screens_of_the_application());
    pointer->show(GetParam().mode);
    EXPECT_TRUE(pointer->areClonesOn());
    point_at(0, QPoint(300, 400));
    EXPECT_TRUE(pointer->update_for_upcoming_mouse_position());
    point_at(1, QPoint(640, 512));
    pointer->mouse_position_was_changed();

    ASSERT_TRUE(clone(0)->isVisible());
    EXPECT_DOUBLE_EQ(clone(0)->_fake_cursor_label_widget->opacity(), GetParam().opacity);
    EXPECT_EQ(clone(0)->pos(), QPoint(298, 397));
    EXPECT_FALSE(clone(1)->isVisible());

    // The jump back leaves a clone on the right screen, and the left one goes at once.
    EXPECT_TRUE(pointer->update_for_upcoming_mouse_position());
    point_at(0, QPoint(300, 400));
    pointer->mouse_position_was_changed();
    EXPECT_FALSE(clone(0)->isVisible());
    EXPECT_TRUE(clone(1)->isVisible());
    EXPECT_EQ(clone(1)->pos(), QPoint(1920 + 638, 509));
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, TwoScreensPointerClonesModeTest, ::testing::Values(
    VisibleModeCase{"SemiTransparent", MouseJumpVisualizationMode::SemiTransparentPointerClone, 0.3},
    VisibleModeCase{"Opaque", MouseJumpVisualizationMode::PointerClone, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoScreensPointerClonesTest, TheCloneOfThePointersScreenGoesWithinOneTimerTick)
{
    pointer->reinitialize(screens_of_the_application());
    pointer->show(MouseJumpVisualizationMode::PointerClone);
    point_at(0);
    pointer->update_for_upcoming_mouse_position();
    ASSERT_TRUE(clone(0)->isVisible());
    // The jump did not happen: the pointer is still on the clone's screen.
    QSignalSpy tick(cleanup_timer(), &QTimer::timeout);
    ASSERT_TRUE(tick.wait(orvel_test::load_scaled_ms(2000)));
    EXPECT_FALSE(clone(0)->isVisible());
}

TEST_F(TwoScreensPointerClonesTest, WithThePointerOutsideEveryScreenNothingHappens)
{
    pointer->reinitialize(screens_of_the_application());
    pointer->show(MouseJumpVisualizationMode::PointerClone);
    point_at(0);
    pointer->update_for_upcoming_mouse_position();
    QCursor::setPos(-5000, -5000);
    ASSERT_EQ(QGuiApplication::screenAt(QCursor::pos()), nullptr);
    const int calls = capture->calls;
    EXPECT_FALSE(pointer->update_for_upcoming_mouse_position());
    EXPECT_EQ(capture->calls, calls);
    QSignalSpy tick(cleanup_timer(), &QTimer::timeout);
    ASSERT_TRUE(tick.wait(orvel_test::load_scaled_ms(2000)));
    EXPECT_TRUE(clone(0)->isVisible());
}

TEST_F(TwoScreensPointerClonesTest, ReinitializingWhileShownReplacesTheClonesAndKeepsThemOn)
{
    pointer->reinitialize(screens_of_the_application());
    pointer->show(MouseJumpVisualizationMode::PointerClone);
    point_at(0);
    pointer->update_for_upcoming_mouse_position();
    const QPointer<FakeMouseCursorWidget> old_clone = clone(0);
    ASSERT_TRUE(old_clone->isVisible());

    pointer->reinitialize(screens_of_the_application());
    EXPECT_TRUE(pointer->areClonesOn());
    EXPECT_FALSE(old_clone.isNull());   // deleted by the event loop, not inside the call
    EXPECT_NE(clone(0), old_clone.data());
    EXPECT_FALSE(clone(0)->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old_clone.isNull());

    pointer->update_for_upcoming_mouse_position();
    EXPECT_TRUE(clone(0)->isVisible());
}

TEST_F(TwoScreensPointerClonesTest, AfterHideAJumpShowsNothingButStillReportsThePointer)
{
    pointer->reinitialize(screens_of_the_application());
    pointer->show(MouseJumpVisualizationMode::SemiTransparentPointerClone);
    pointer->hide();
    EXPECT_FALSE(pointer->areClonesOn());
    EXPECT_EQ(pointer->visualizationMode(), MouseJumpVisualizationMode::SemiTransparentPointerClone);
    point_at(0);
    EXPECT_TRUE(pointer->update_for_upcoming_mouse_position());
    EXPECT_FALSE(clone(0)->isVisible());
    capture->hidden = true;
    EXPECT_FALSE(pointer->update_for_upcoming_mouse_position());
}

TEST_F(TwoScreensPointerClonesTest, ACloneDeletedElsewhereIsSkippedSilently)
{
    pointer->reinitialize(screens_of_the_application());
    pointer->show(MouseJumpVisualizationMode::PointerClone);
    delete clone(0);
    point_at(0);
    EXPECT_FALSE(pointer->update_for_upcoming_mouse_position());
    pointer->mouse_position_was_changed();
}

using SameNamesPointerClonesTest = PointerClonesFixture;

TEST_F(SameNamesPointerClonesTest, TwoScreensOfOneNameShareOneClone)
{
    ASSERT_EQ(screen(0)->name(), screen(1)->name());
    pointer->reinitialize(screens_of_the_application());
    EXPECT_EQ(pointer->screenCount(), 1);
    EXPECT_EQ(clones_of_the_window(), 1);
    FakeMouseCursorWidget* shared = clone(0);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(clone(1), shared);

    pointer->show(MouseJumpVisualizationMode::PointerClone);
    point_at(0);
    pointer->update_for_upcoming_mouse_position();
    EXPECT_TRUE(shared->isVisible());

    pointer->reinitialize(screens_of_the_application());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(clones_of_the_window(), 1);
    EXPECT_FALSE(main_window.findChildren<FakeMouseCursorWidget*>().contains(shared));
}

// Every screen change rebuilds the clones, for as long as the program runs: what is held stays one clone per name.
struct RebuildCase {
    const char* name;
    bool with_parent_window;
    int rebuilds;
};

void PrintTo(const RebuildCase& c, std::ostream* os)
{
    *os << c.name;
}

class SameNamesPointerClonesRebuildTest : public PointerClonesFixture, public ::testing::WithParamInterface<RebuildCase>
{
};

int _clones_without_parent()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<FakeMouseCursorWidget*>(widget) != nullptr ? 1 : 0;
    return count;
}

TEST_P(SameNamesPointerClonesRebuildTest, ManyRebuildsHoldOneClonePerName)
{
    const RebuildCase& c = GetParam();
    MultiScreenPointerWidget parentless;
    MultiScreenPointerWidget* rebuilt = c.with_parent_window ? pointer : &parentless;
    const auto held = [&] { return c.with_parent_window ? clones_of_the_window() : _clones_without_parent(); };
    for (int i = 0; i < c.rebuilds; ++i)
        rebuilt->reinitialize(screens_of_the_application());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rebuilt->screenCount(), 1);
    EXPECT_EQ(held(), 1);
}

INSTANTIATE_TEST_SUITE_P(SameNames, SameNamesPointerClonesRebuildTest, ::testing::Values(
    RebuildCase{"OnceInTheWindow", true, 1},
    RebuildCase{"AThousandTimesInTheWindow", true, 1000},
    RebuildCase{"OnceWithoutAWindow", false, 1},
    RebuildCase{"AThousandTimesWithoutAWindow", false, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
