#include <QButtonGroup>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/Backend/screen_manager.h"
#include "Hushlens/GUI/ScreenCameraPlacementWidget.h"
#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

class QuickSetupCameraPlacementPanelTest : public QuickSetupTest
{
protected:
    QuickSetupCameraPlacementPanelTest()
    {
        panel = new QuickSetupCameraPlacementPanel(&page, nullptr);
        auto* layout = new QVBoxLayout(&page);
        layout->addWidget(panel);
        page.resize(700, 500);
        page.show();
    }

    void feed_screens()
    {
        QList<QPointer<QScreen>> screens;
        ScreenLayoutsMm layouts;
        QScreen* screen = QGuiApplication::primaryScreen();
        screens.append(screen);
        layouts.insert(screen, QRectF(0.0, 0.0, 530.0, 300.0));
        panel->updateScreensStatus(screens, layouts);
    }

    static QString primary_uid() { return ScreenManager::get_screen_uid(QGuiApplication::primaryScreen()); }

    ScreenCameraPlacementInteractiveWidget* picker() const { return panel->placementPicker()->interactive_widget; }

    QWidget page;
    QuickSetupCameraPlacementPanel* panel = nullptr;
};

TEST_F(QuickSetupCameraPlacementPanelTest, AFreshPanelIsNotAcceptableAndReportsThePickersStart)
{
    EXPECT_FALSE(panel->userSelectionIsAcceptableToProceed());
    EXPECT_EQ(panel->getCameraPlacementSelectionSettingsConfig(), std::make_pair(QString(), CameraPosition::Top));
    QWidget* icon = panel->findChild<QWidget*>("ConfigurationNeededIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isHidden());
}

TEST_F(QuickSetupCameraPlacementPanelTest, AStoredDisplayThatIsNotConnectedKeepsItsPairButIsNotAcceptable)
{
    feed_screens();
    QSignalSpy requests(panel, &QuickSetupCameraPlacementPanel::nextButtonEnabledRequested);
    panel->updateWithUserSettings(camera(webcam(), "GONE-DISPLAY", 0.0, CameraPosition::Bottom));
    EXPECT_FALSE(panel->userSelectionIsAcceptableToProceed());
    EXPECT_EQ(panel->getCameraPlacementSelectionSettingsConfig(),
              std::make_pair(QString("GONE-DISPLAY"), CameraPosition::Bottom));
    EXPECT_EQ(requests.count(), 0);
}

TEST_F(QuickSetupCameraPlacementPanelTest, AStoredConnectedDisplayIsAcceptableAtOnceAndSilently)
{
    feed_screens();
    QSignalSpy requests(panel, &QuickSetupCameraPlacementPanel::nextButtonEnabledRequested);
    panel->updateWithUserSettings(camera(webcam(), primary_uid().toStdString(), 0.0, CameraPosition::Bottom));
    EXPECT_TRUE(panel->userSelectionIsAcceptableToProceed());
    EXPECT_EQ(panel->getCameraPlacementSelectionSettingsConfig(),
              std::make_pair(primary_uid(), CameraPosition::Bottom));
    EXPECT_EQ(requests.count(), 0);
}

TEST_F(QuickSetupCameraPlacementPanelTest, AClickOnACameraButtonAsksForAnEnabledNextOnce)
{
    feed_screens();
    QSignalSpy requests(panel, &QuickSetupCameraPlacementPanel::nextButtonEnabledRequested);
    ASSERT_FALSE(picker()->screensWidgets().empty());
    CameraButton* bottom = picker()->screensWidgets().front().second.bottom_camera_button;
    ASSERT_NE(bottom, nullptr);
    QTest::mouseClick(bottom, Qt::LeftButton, {}, bottom->rect().center());
    ASSERT_EQ(requests.count(), 1);
    EXPECT_TRUE(requests.at(0).at(0).toBool());
    EXPECT_EQ(panel->getCameraPlacementSelectionSettingsConfig(),
              std::make_pair(primary_uid(), CameraPosition::Bottom));

    // New screens redraw the picker; the panel asks nothing.
    feed_screens();
    EXPECT_EQ(requests.count(), 1);
}

class QuickSetupPlacementBlockingTest : public QuickSetupCameraPlacementPanelTest,
                                        public ::testing::WithParamInterface<bool>
{
};

TEST_P(QuickSetupPlacementBlockingTest, FillingLeavesTheSignalBlockingAsItWas)
{
    panel->blockSignals(GetParam());
    panel->updateWithUserSettings(camera(webcam(), "ANY", 20.0, CameraPosition::Top));
    EXPECT_EQ(panel->signalsBlocked(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupPlacementBlockingTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Blocked" : "Unblocked"); });

}   // namespace
