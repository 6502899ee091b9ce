#include "Hushlens/GUI/ScreenCameraPlacementWidget.h"

#include <cmath>
#include <memory>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/Backend/screen_manager.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Common/Utils/OS/display_utils.h"
#include "tests/Common/GUI/AddedTestScreen.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/ScratchFolder.h"

namespace {

using ScreenList = ScreenCameraPlacementInteractiveWidget::ScreenList;

// The drawing area inside a shown window, sized 508 by 250 as the style sheet sizes it in the frame.
class PlacementAreaFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    void SetUp() override
    {
        // The screen's own name is its uid, so tests can name the main screen.
        ScreenManager::set_device_id_lookup_for_testing([](const QScreen* screen) { return screen->name(); });
        _window = std::make_unique<QWidget>();
        _window->resize(700, 400);
        _area = new ScreenCameraPlacementInteractiveWidget(true, std::nullopt, _window.get());
        _area->setGeometry(0, 0, 508, 250);
        _window->show();
    }

    void TearDown() override
    {
        _window.reset();
        ScreenManager::set_device_id_lookup_for_testing(nullptr);
    }

    static QString uid(const AddedTestScreen& screen) { return screen.screen()->name(); }

    const ScreenWidgets& widgetsOf(int index) const { return _area->screensWidgets().at(index).second; }

    std::unique_ptr<QWidget> _window;
    ScreenCameraPlacementInteractiveWidget* _area = nullptr;
};

void expectRect(const QRectF& actual, double x, double y, double width, double height)
{
    EXPECT_NEAR(actual.x(), x, 0.01);
    EXPECT_NEAR(actual.y(), y, 0.01);
    EXPECT_NEAR(actual.width(), width, 0.01);
    EXPECT_NEAR(actual.height(), height, 0.01);
}

TEST(ScreenWidgetsTest, StartsWithoutWidgets)
{
    const ScreenWidgets widgets;
    EXPECT_TRUE(widgets.top_camera_button.isNull());
    EXPECT_TRUE(widgets.bottom_camera_button.isNull());
    EXPECT_TRUE(widgets.info_icon.isNull());
    EXPECT_TRUE(widgets.text.isNull());
}

TEST_F(PlacementAreaFixture, FreshAreaHasNoButtonsAndTheEmptySelection)
{
    EXPECT_TRUE(_area->_button_group->buttons().isEmpty());
    EXPECT_EQ(_area->getUserSettingsConfig(), std::make_pair(QString(), CameraPosition::Top));
    EXPECT_EQ(_area->mainScreenIndex(), -1);
}

TEST_F(PlacementAreaFixture, FrameAddsOnlyTheStyleSheetPaddingAroundTheArea)
{
    ScreenCameraPlacementWidget frame(false);
    frame.show();
    EXPECT_EQ(frame.parentWidget(), nullptr);
    EXPECT_EQ(frame.interactive_widget->parentWidget(), &frame);
    EXPECT_EQ(frame.interactive_widget->size(), QSize(508, 250));
    EXPECT_EQ(frame.interactive_widget->geometry().topLeft(), QPoint(10, 10));
}

TEST_F(PlacementAreaFixture, OneScreenFillsTheHeight)
{
    AddedTestScreen screen(QRect(0, 0, 1920, 1080), QSizeF(600, 340));
    _area->updateWithUserSettings(uid(screen), CameraPosition::Top);
    _area->updateScreensStatus({screen.screen()}, ScreenLayoutsMm{{screen.screen(), QRectF(0, 0, 600, 340)}});

    ASSERT_EQ(_area->screensRectsInWidgetCoordinates().size(), 1);
    expectRect(_area->screensRectsInWidgetCoordinates()[0], 34.4118, 1, 439.1765, 248);
    const ScreenWidgets& widgets = widgetsOf(0);
    EXPECT_EQ(widgets.top_camera_button->size(), QSize(32, 32));   // with its border
    EXPECT_EQ(widgets.top_camera_button->pos(), QPoint(238, 0));
    EXPECT_EQ(widgets.bottom_camera_button->pos(), QPoint(238, 218));
    EXPECT_TRUE(widgets.top_camera_button->isChecked());
    EXPECT_TRUE(widgets.text->text().isEmpty());
    EXPECT_TRUE(widgets.text->styleSheet().isEmpty());   // sized by the application sheet alone
    EXPECT_EQ(widgets.text->pos(),
              (QPointF(254, 125) - QPointF(widgets.text->width() / 2.0, widgets.text->height() / 2.0)).toPoint());
    EXPECT_TRUE(widgets.info_icon.isNull());   // a main screen of a good size
    EXPECT_EQ(_area->mainScreenIndex(), 0);
}

TEST_F(PlacementAreaFixture, TheScreensLabelLiesUnderItsButtonsAsADeclaredOverlay)
{
    AddedTestScreen screen(QRect(0, 0, 1920, 1080), QSizeF(600, 340));
    _area->updateWithUserSettings(uid(screen), CameraPosition::Top);
    _area->updateScreensStatus({screen.screen()}, ScreenLayoutsMm{{screen.screen(), QRectF(0, 0, 600, 340)}});

    const ScreenWidgets& widgets = widgetsOf(0);
    // The large font makes the centred label reach both buttons; the buttons stay above it and take the clicks.
    EXPECT_TRUE(widgets.text->geometry().intersects(widgets.top_camera_button->geometry()));
    EXPECT_TRUE(widgets.text->geometry().intersects(widgets.bottom_camera_button->geometry()));
    const QObjectList& stack = _area->children();
    EXPECT_LT(stack.indexOf(widgets.text.data()), stack.indexOf(widgets.top_camera_button.data()));
    EXPECT_LT(stack.indexOf(widgets.text.data()), stack.indexOf(widgets.bottom_camera_button.data()));
    EXPECT_TRUE(widgets.text->property("lookOverlay").toBool());
    EXPECT_FALSE(widgets.top_camera_button->property("lookOverlay").toBool());
}

TEST_F(PlacementAreaFixture, ScreensOfDifferentSizesShareOneScale)
{
    AddedTestScreen main(QRect(0, 0, 1920, 1080), QSizeF(600, 340));
    AddedTestScreen second(QRect(1920, 0, 1280, 800), QSizeF(300, 200));
    _area->updateWithUserSettings(uid(main), CameraPosition::Bottom);
    _area->updateScreensStatus({main.screen(), second.screen()},
                               ScreenLayoutsMm{{main.screen(), QRectF(0, 0, 600, 340)},
                                               {second.screen(), QRectF(600, 140, 300, 200)}});

    ASSERT_EQ(_area->screensRectsInWidgetCoordinates().size(), 2);
    expectRect(_area->screensRectsInWidgetCoordinates()[0], 1, 30.0444, 336.6667, 189.9111);
    expectRect(_area->screensRectsInWidgetCoordinates()[1], 339.6667, 109.0667, 167.3333, 110.8889);
    EXPECT_EQ(widgetsOf(0).top_camera_button->pos(), QPoint(153, 29));
    EXPECT_EQ(widgetsOf(0).bottom_camera_button->pos(), QPoint(153, 189));
    EXPECT_EQ(widgetsOf(1).top_camera_button->pos(), QPoint(407, 108));
    EXPECT_EQ(widgetsOf(1).bottom_camera_button->pos(), QPoint(407, 189));
    EXPECT_TRUE(widgetsOf(0).bottom_camera_button->isChecked());
}

TEST_F(PlacementAreaFixture, MainScreenNeedNotComeFirst)
{
    AddedTestScreen a(QRect(0, 0, 1920, 1080), QSizeF(600, 340));
    AddedTestScreen b(QRect(1920, 0, 1920, 1080), QSizeF(600, 340));
    _area->updateWithUserSettings(uid(a), CameraPosition::Bottom);
    _area->updateScreensStatus({b.screen(), a.screen()}, ScreenLayoutsMm{{b.screen(), QRectF(600, 0, 600, 340)},
                                                                         {a.screen(), QRectF(0, 0, 600, 340)}});
    EXPECT_EQ(_area->mainScreenIndex(), 1);
    EXPECT_TRUE(widgetsOf(1).bottom_camera_button->isChecked());
    EXPECT_FALSE(widgetsOf(0).top_camera_button->isChecked());
    EXPECT_FALSE(widgetsOf(0).bottom_camera_button->isChecked());
}

TEST_F(PlacementAreaFixture, TheStyleSheetColoursTheScreensAndMarksTheMainOneLighter)
{
    AddedTestScreen other(QRect(0, 0, 1920, 1080), QSizeF(600, 340));
    AddedTestScreen main(QRect(1920, 0, 1920, 1080), QSizeF(600, 340));
    _area->updateWithUserSettings(uid(main), CameraPosition::Top);
    _area->updateScreensStatus({other.screen(), main.screen()},
                               ScreenLayoutsMm{{other.screen(), QRectF(0, 0, 600, 340)},
                                               {main.screen(), QRectF(600, 0, 600, 340)}});
    const QImage image = _area->grab().toImage();
    const QList<QRectF>& rects = _area->screensRectsInWidgetCoordinates();
    ASSERT_EQ(rects.size(), 2);
    // A quarter in from the left, clear of the buttons and the status icon.
    const auto inside = [&](const QRectF& rect) {
        return image.pixelColor(QPointF(rect.left() + rect.width() / 4, rect.center().y()).toPoint());
    };
    EXPECT_EQ(inside(rects[0]), QColor("#282828"));
    EXPECT_EQ(inside(rects[1]), QColor("#3C3C3C"));
    // The first screen's left edge lies on a whole pixel, so its 2-pixel border there is not blended.
    ASSERT_DOUBLE_EQ(rects[0].left(), 1.0);
    EXPECT_EQ(image.pixelColor(1, qRound(rects[0].center().y())), QColor("#8F8F8F"));
}

TEST_F(PlacementAreaFixture, OfTwoScreensWithOneUidTheFirstIsMain)
{
    AddedTestScreen a(QRect(0, 0, 1920, 1080), QSizeF(600, 340));
    AddedTestScreen b(QRect(1920, 0, 1920, 1080), QSizeF(600, 340));
    ScreenManager::set_device_id_lookup_for_testing([](const QScreen*) { return QStringLiteral("same"); });
    _area->updateWithUserSettings("same", CameraPosition::Top);
    _area->updateScreensStatus({a.screen(), b.screen()}, ScreenLayoutsMm{{a.screen(), QRectF(0, 0, 600, 340)},
                                                                         {b.screen(), QRectF(600, 0, 600, 340)}});
    EXPECT_EQ(_area->mainScreenIndex(), 0);
    EXPECT_TRUE(widgetsOf(0).top_camera_button->isChecked());
    EXPECT_FALSE(widgetsOf(1).top_camera_button->isChecked());
}

TEST_F(PlacementAreaFixture, OfTwoScreensWithOneEdidTheChosenOneIsMain)
{
    AddedTestScreen a(QRect(0, 0, 1920, 1080), QSizeF(600, 340));
    AddedTestScreen b(QRect(1920, 0, 1920, 1080), QSizeF(600, 340));
    orvel_test::ScratchFolder drm;
    drm.write_file("card0-" + a.screen()->name().toStdString() + "/edid", std::string(128, '\x5a'));
    drm.write_file("card0-" + b.screen()->name().toStdString() + "/edid", std::string(128, '\x5a'));
    set_drm_sysfs_root_for_testing(drm.path());
    ScreenManager::set_device_id_lookup_for_testing(nullptr);

    // As after a restart: the stored uid of the second screen.
    _area->updateWithUserSettings(ScreenManager::get_screen_uid(b.screen()), CameraPosition::Bottom);
    _area->updateScreensStatus({a.screen(), b.screen()}, ScreenLayoutsMm{{a.screen(), QRectF(0, 0, 600, 340)},
                                                                         {b.screen(), QRectF(600, 0, 600, 340)}});
    reset_drm_sysfs_root_for_testing();
    EXPECT_EQ(_area->mainScreenIndex(), 1);
    EXPECT_FALSE(widgetsOf(0).bottom_camera_button->isChecked());
    EXPECT_TRUE(widgetsOf(1).bottom_camera_button->isChecked());
}

TEST_F(PlacementAreaFixture, ZeroSizeAreaCollapsesEverythingOntoItsCorner)
{
    AddedTestScreen screen(QRect(0, 0, 1920, 1080), QSizeF(90, 60));
    _area->updateWithUserSettings(uid(screen), CameraPosition::Top);
    _area->updateScreensStatus({screen.screen()}, ScreenLayoutsMm{{screen.screen(), QRectF(0, 0, 600, 340)}});
    _area->setGeometry(0, 0, 0, 0);

    expectRect(_area->screensRectsInWidgetCoordinates()[0], 1, 1, -2, -2);
    EXPECT_EQ(widgetsOf(0).top_camera_button->pos(), QPoint(-16, 0));
    EXPECT_EQ(widgetsOf(0).bottom_camera_button->pos(), QPoint(-16, -32));
    ASSERT_FALSE(widgetsOf(0).info_icon.isNull());   // too small a main screen
    EXPECT_EQ(widgetsOf(0).info_icon->pos(), QPoint(-30, 6));
}

TEST_F(PlacementAreaFixture, LayoutWithoutPhysicalWidthCollapsesOntoTheCentreInsteadOfDividingByZero)
{
    AddedTestScreen screen(QRect(0, 0, 1920, 1080), QSizeF(0, 0));
    _area->updateScreensStatus({screen.screen()}, ScreenLayoutsMm{{screen.screen(), QRectF(0, 0, 0, 340)}});

    const QRectF rect = _area->screensRectsInWidgetCoordinates().value(0);
    EXPECT_TRUE(std::isfinite(rect.x()) && std::isfinite(rect.y()));
    expectRect(rect, 255, 126, -2, -2);
    EXPECT_EQ(widgetsOf(0).top_camera_button->pos(), QPoint(254 - 16, 125));
}

TEST_F(PlacementAreaFixture, ScreensWithoutLayoutsGetButtonsButNoRectangles)
{
    AddedTestScreen screen(QRect(0, 0, 1920, 1080), QSizeF(600, 340));
    _area->updateScreensStatus({screen.screen()}, ScreenLayoutsMm{});
    EXPECT_TRUE(_area->screensRectsInWidgetCoordinates().isEmpty());
    EXPECT_EQ(_area->_button_group->buttons().size(), 2);
}

TEST_F(PlacementAreaFixture, NoScreensNoWidgets)
{
    _area->updateWithUserSettings("gone", CameraPosition::Bottom);
    _area->updateScreensStatus({}, ScreenLayoutsMm{});
    EXPECT_TRUE(_area->screensWidgets().empty());
    EXPECT_TRUE(_area->screensRectsInWidgetCoordinates().isEmpty());
    EXPECT_EQ(_area->getUserSettingsConfig(), std::make_pair(QString("gone"), CameraPosition::Bottom));
}

// ---- Status icons ----

struct IconCase
{
    const char* name;
    QSizeF main_physical_mm;
    QRect second_geometry;
    QRectF second_layout_mm;
    bool icons_on;
    const char* main_icon;     // nullptr: none
    const char* second_icon;
};

class PlacementIconTest : public PlacementAreaFixture, public ::testing::WithParamInterface<IconCase> {};

TEST_P(PlacementIconTest, ChoosesTheIconByTheScreensRole)
{
    const IconCase& row = GetParam();
    auto* area = new ScreenCameraPlacementInteractiveWidget(row.icons_on, QString("not here"), _window.get());
    area->setGeometry(0, 0, 508, 250);
    area->show();
    AddedTestScreen main(QRect(0, 0, 1920, 1080), row.main_physical_mm);
    AddedTestScreen second(row.second_geometry, QSizeF(300, 200));
    area->updateWithUserSettings(uid(main), CameraPosition::Top);
    area->updateScreensStatus({main.screen(), second.screen()},
                              ScreenLayoutsMm{{main.screen(), QRectF(0, 0, 600, 340)},
                                              {second.screen(), row.second_layout_mm}});

    const ScreenWidgets& main_widgets = area->screensWidgets().at(0).second;
    const ScreenWidgets& second_widgets = area->screensWidgets().at(1).second;
    EXPECT_EQ(main_widgets.info_icon.isNull(), row.main_icon == nullptr);
    EXPECT_EQ(second_widgets.info_icon.isNull(), row.second_icon == nullptr);
    if (row.second_icon != nullptr) {
        QSignalSpy tooltips(area, &ScreenCameraPlacementInteractiveWidget::toolTipNeedsUpdate);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(second_widgets.info_icon.data(), &enter);
        ASSERT_EQ(tooltips.size(), 1);
        const bool cross = std::string(row.second_icon) == "cross";
        EXPECT_EQ(tooltips[0][0].toString(), cross ? "Bad Screen" : "Limited support display");
        if (!cross) {
            EXPECT_EQ(tooltips[0][1].toString(), "CAMERA_BETA_TITLE_CUSTOM_TOOLTIP_IDENTIFIER");
        }
        EXPECT_EQ(second_widgets.info_icon->toolTip(), cross ? QString("not here") : QString());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(second_widgets.info_icon.data(), &leave);
        ASSERT_EQ(tooltips.size(), 2);
        EXPECT_EQ(tooltips[1][0].toString(), QString());
        EXPECT_EQ(tooltips[1][1].toString(), QString());
        EXPECT_EQ(second_widgets.info_icon->pos(),
                  (area->screensRectsInWidgetCoordinates()[1].topRight() - QPointF(24 + INFO_ICON_OFFSET, -INFO_ICON_OFFSET))
                      .toPoint());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementIconTest, ::testing::Values(
    IconCase{"SupportedSecondaryGetsInfo", QSizeF(600, 340), QRect(1920, 0, 1280, 800), QRectF(600, 0, 300, 200), true,
             nullptr, "info"},
    IconCase{"FarSecondaryGetsCross", QSizeF(600, 340), QRect(9000, 9000, 1280, 800), QRectF(3000, 3000, 300, 200),
             true, nullptr, "cross"},
    IconCase{"SmallMainGetsInfo", QSizeF(90, 60), QRect(1920, 0, 1280, 800), QRectF(600, 0, 300, 200), true, "info",
             "info"},
    IconCase{"IconsOffShowNone", QSizeF(90, 60), QRect(9000, 9000, 1280, 800), QRectF(3000, 3000, 300, 200), false,
             nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlacementAreaFixture, WithoutAMainScreenNoScreenHasAnIcon)
{
    AddedTestScreen a(QRect(0, 0, 1920, 1080), QSizeF(90, 60));
    AddedTestScreen b(QRect(9000, 9000, 1280, 800), QSizeF(300, 200));
    _area->updateWithUserSettings("unplugged", CameraPosition::Bottom);
    _area->updateScreensStatus({a.screen(), b.screen()}, ScreenLayoutsMm{{a.screen(), QRectF(0, 0, 600, 340)},
                                                                         {b.screen(), QRectF(3000, 3000, 300, 200)}});
    EXPECT_TRUE(widgetsOf(0).info_icon.isNull());
    EXPECT_TRUE(widgetsOf(1).info_icon.isNull());
    EXPECT_EQ(_area->_button_group->checkedId(), -1);
    EXPECT_EQ(_area->mainScreenIndex(), -1);
    EXPECT_EQ(_area->getUserSettingsConfig(), std::make_pair(QString("unplugged"), CameraPosition::Bottom));
}

// ---- Presses and picks ----

class PlacementPressTest : public PlacementAreaFixture
{
protected:
    void SetUp() override
    {
        PlacementAreaFixture::SetUp();
        _a = std::make_unique<AddedTestScreen>(QRect(0, 0, 1920, 1080), QSizeF(600, 340));
        _b = std::make_unique<AddedTestScreen>(QRect(1920, 0, 1280, 800), QSizeF(300, 200));
        _area->updateWithUserSettings(uid(*_a), CameraPosition::Top);
        _area->updateScreensStatus({_a->screen(), _b->screen()},
                                   ScreenLayoutsMm{{_a->screen(), QRectF(0, 0, 600, 340)},
                                                   {_b->screen(), QRectF(600, 140, 300, 200)}});
    }

    void TearDown() override
    {
        PlacementAreaFixture::TearDown();
        _b.reset();
        _a.reset();
    }

    std::unique_ptr<AddedTestScreen> _a;
    std::unique_ptr<AddedTestScreen> _b;
};

TEST_F(PlacementPressTest, PressOnAnotherButtonPicksItOnceAndRetiresTheOldButtonsLater)
{
    QSignalSpy modified(_area, &ScreenCameraPlacementInteractiveWidget::settingsModified);
    const QPointer<CameraButton> old_top = widgetsOf(0).top_camera_button;
    const QPointer<CameraButton> pressed = widgetsOf(1).bottom_camera_button;
    QTest::mousePress(_area, Qt::LeftButton, {}, pressed->geometry().bottomRight());   // its outermost pixel

    EXPECT_EQ(modified.size(), 1);
    EXPECT_EQ(_area->getUserSettingsConfig(), std::make_pair(uid(*_b), CameraPosition::Bottom));
    EXPECT_TRUE(widgetsOf(1).bottom_camera_button->isChecked());
    EXPECT_EQ(_area->mainScreenIndex(), 1);
    // The rebuild replaced every button; the old ones wait for the event loop.
    ASSERT_FALSE(old_top.isNull());
    EXPECT_TRUE(old_top->isHidden());
    EXPECT_EQ(old_top->group(), nullptr);
    EXPECT_EQ(_area->_button_group->buttons().size(), 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old_top.isNull());
    EXPECT_TRUE(pressed.isNull());
}

TEST_F(PlacementPressTest, PressOnTheCheckedButtonChangesNothing)
{
    QSignalSpy modified(_area, &ScreenCameraPlacementInteractiveWidget::settingsModified);
    QTest::mousePress(_area, Qt::LeftButton, {}, widgetsOf(0).top_camera_button->geometry().topLeft());
    EXPECT_EQ(modified.size(), 0);
    EXPECT_EQ(_area->getUserSettingsConfig(), std::make_pair(uid(*_a), CameraPosition::Top));
}

TEST_F(PlacementPressTest, PressOutsideEveryButtonPicksNothing)
{
    QSignalSpy modified(_area, &ScreenCameraPlacementInteractiveWidget::settingsModified);
    QTest::mousePress(_area, Qt::LeftButton, {}, QPoint(100, 120));
    EXPECT_EQ(modified.size(), 0);
    EXPECT_TRUE(widgetsOf(0).top_camera_button->isChecked());
}

TEST_F(PlacementPressTest, ClickOnTheButtonItselfReachesTheArea)
{
    QSignalSpy modified(_area, &ScreenCameraPlacementInteractiveWidget::settingsModified);
    CameraButton* button = widgetsOf(0).bottom_camera_button;
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(modified.size(), 1);
    EXPECT_EQ(_area->getUserSettingsConfig(), std::make_pair(uid(*_a), CameraPosition::Bottom));
}

TEST_F(PlacementPressTest, SameScreensAgainKeepTheSelectionAndUpdatesNeverReport)
{
    QSignalSpy modified(_area, &ScreenCameraPlacementInteractiveWidget::settingsModified);
    _area->updateScreensStatus({_a->screen(), _b->screen()},
                               ScreenLayoutsMm{{_a->screen(), QRectF(0, 0, 600, 340)},
                                               {_b->screen(), QRectF(600, 140, 300, 200)}});
    _area->updateWithUserSettings(uid(*_b), CameraPosition::Bottom);
    EXPECT_EQ(modified.size(), 0);
    EXPECT_TRUE(widgetsOf(1).bottom_camera_button->isChecked());
}

TEST_F(PlacementPressTest, RebuildKeepsTheGroupsSignalsBlockedWhenTheyWere)
{
    _area->_button_group->blockSignals(true);
    _area->updateWithUserSettings(uid(*_b), CameraPosition::Top);
    EXPECT_TRUE(_area->_button_group->signalsBlocked());
    _area->_button_group->blockSignals(false);
    _area->updateWithUserSettings(uid(*_a), CameraPosition::Top);
    EXPECT_FALSE(_area->_button_group->signalsBlocked());
}

TEST_F(PlacementAreaFixture, OverlappingButtonsOfAFlatScreenPickTheBottomOne)
{
    AddedTestScreen flat(QRect(0, 0, 1920, 100), QSizeF(600, 20));
    _area->updateWithUserSettings("none", CameraPosition::Top);
    _area->updateScreensStatus({flat.screen()}, ScreenLayoutsMm{{flat.screen(), QRectF(0, 0, 600, 20)}});
    const QRect overlap = widgetsOf(0).top_camera_button->geometry().intersected(widgetsOf(0).bottom_camera_button->geometry());
    ASSERT_FALSE(overlap.isEmpty());
    QTest::mousePress(_area, Qt::LeftButton, {}, overlap.center());
    EXPECT_EQ(_area->getUserSettingsConfig().second, CameraPosition::Bottom);
}

TEST_F(PlacementAreaFixture, PressCoveringTwoScreensButtonsPicksTheFirstUncheckedOne)
{
    AddedTestScreen a(QRect(0, 0, 1920, 1080), QSizeF(600, 340));
    AddedTestScreen b(QRect(1920, 0, 1920, 1080), QSizeF(600, 340));
    // Two screens at almost one place: their top buttons overlap.
    _area->updateWithUserSettings("none", CameraPosition::Top);
    _area->updateScreensStatus({a.screen(), b.screen()}, ScreenLayoutsMm{{a.screen(), QRectF(0, 0, 600, 340)},
                                                                         {b.screen(), QRectF(10, 0, 600, 340)}});
    QSignalSpy modified(_area, &ScreenCameraPlacementInteractiveWidget::settingsModified);
    const QRect overlap = widgetsOf(0).top_camera_button->geometry().intersected(widgetsOf(1).top_camera_button->geometry());
    ASSERT_FALSE(overlap.isEmpty());
    QTest::mousePress(_area, Qt::LeftButton, {}, overlap.center());
    EXPECT_EQ(modified.size(), 1);
    EXPECT_EQ(_area->getUserSettingsConfig(), std::make_pair(uid(a), CameraPosition::Top));
}

}   // namespace
