#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ComposedCombo.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/CameraConfigurationWidgets.h"
#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

class QuickSetupCameraSetupPanelTest : public QuickSetupTest
{
protected:
    QuickSetupCameraSetupPanelTest()
    {
        panel = new QuickSetupCameraSetupPanel(&page, nullptr);
        auto* layout = new QVBoxLayout(&page);
        layout->addWidget(panel);
        page.resize(700, 900);
        page.show();
    }

    CameraConfigurationWidgets* set() const { return panel->cameraSetupWidgets(); }

    static DeviceConfig phone()
    {
        return DeviceConfig(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, true, "", false,
                            NetworkConnectionMode::Hotspot, NETWORK_TRACKER_DEFAULT_MANUAL_IP);
    }

    QWidget page;
    QuickSetupCameraSetupPanel* panel = nullptr;
};

TEST_F(QuickSetupCameraSetupPanelTest, PlacesTheSetsWidgetsInTheBoxAndFiveJoinedRows)
{
    FramedBoxWidget* box = panel->videoSelectionBox();
    EXPECT_EQ(box->objectName(), "VideoSelectionFramedBox");
    EXPECT_EQ(set()->_video_preview_widget->parentWidget(), box);
    EXPECT_EQ(set()->_camera_combo->parentWidget(), box);
    QWidget* icon = box->findChild<QWidget*>("ConfigurationNeededIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isHidden());

    struct Row { QWidget* content; RowBoxType type; const char* title; };
    const Row rows[] = {
        {set()->_camera_access_mode, RowBoxType::TOP, "Camera Access"},
        {set()->_video_format_combo, RowBoxType::MIDDLE, "Resolution & Framerate"},
        {set()->_mirror_video_toggle, RowBoxType::BOTTOM, "Revert Mirroring"},
        {set()->_network_connection_mode, RowBoxType::TOP, "Device Connection Method"},
        {set()->_ip_edit_widget, RowBoxType::BOTTOM, "IP Address"},
    };
    auto* layout = qobject_cast<QVBoxLayout*>(panel->layout());
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->count(), 6);
    EXPECT_EQ(layout->itemAt(0)->widget(), box);
    for (int i = 0; i < 5; ++i) {
        auto* row = qobject_cast<RowBoxWidget*>(rows[i].content->parentWidget());
        ASSERT_NE(row, nullptr) << rows[i].title;
        EXPECT_EQ(layout->itemAt(i + 1)->widget(), row) << rows[i].title;
        EXPECT_EQ(layout->itemAt(i + 1)->alignment(), Qt::AlignHCenter) << rows[i].title;
        EXPECT_EQ(row->parentWidget(), panel);
        EXPECT_EQ(row->titleLabel()->text(), rows[i].title);
        // The connection-method row's type is the set's business once a camera is chosen.
        if (i != 3) {
            EXPECT_EQ(row->rowType(), toInt(rows[i].type)) << rows[i].title;
        }
    }
    EXPECT_TRUE(set()->_network_connection_mode->toolTip().contains(
        "Manually connect to your iOS device by entering its IP address."));
}

TEST_F(QuickSetupCameraSetupPanelTest, APickAsksForTheNextStateOfTheCamera)
{
    set()->updateCamerasList(cameras());
    QSignalSpy requests(panel, &QuickSetupCameraSetupPanel::nextButtonEnabledRequested);
    EXPECT_FALSE(panel->userSelectionIsAcceptableToProceed());   // the call-to-action entry

    set()->_camera_combo->setCurrentIndex(0);   // the webcam
    ASSERT_EQ(requests.count(), 1);
    EXPECT_TRUE(requests.at(0).at(0).toBool());

    set()->_camera_combo->setCurrentIndex(1);   // the phone app, not connected
    ASSERT_EQ(requests.count(), 2);
    EXPECT_FALSE(requests.at(1).at(0).toBool());
}

TEST_F(QuickSetupCameraSetupPanelTest, ThePhonesConnectionReportEnablesNextWithoutAClick)
{
    set()->updateCamerasList(cameras());
    set()->updateWithUserSettings(phone());
    QSignalSpy requests(panel, &QuickSetupCameraSetupPanel::nextButtonEnabledRequested);
    set()->setNetworkTrackerConnectionStatus(true);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_TRUE(requests.at(0).at(0).toBool());
}

TEST_F(QuickSetupCameraSetupPanelTest, ARefreshOfTheListAsksNothing)
{
    set()->updateCamerasList(cameras());
    set()->_camera_combo->setCurrentIndex(0);
    QSignalSpy requests(panel, &QuickSetupCameraSetupPanel::nextButtonEnabledRequested);
    set()->updateCamerasList({cameras().at(1)});   // the webcam unplugged
    EXPECT_EQ(requests.count(), 0);
}

TEST_F(QuickSetupCameraSetupPanelTest, SaveAndConnectAsksForOneSavePerPress)
{
    set()->updateCamerasList(cameras());
    set()->updateWithUserSettings(webcam());
    set()->_camera_combo->setCurrentIndex(1);   // the phone app, not yet stored
    QSignalSpy saves(panel, &QuickSetupCameraSetupPanel::requestSaveSettings);
    BoxShadowPushButton* button = set()->_video_preview_widget->_video_button;
    ASSERT_EQ(button->text(), "Save && Connect");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(saves.count(), 1);
}

}   // namespace
