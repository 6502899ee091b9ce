#include "Hushlens/GUI/CameraConfigurationWidgets.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ComposedCombo.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/UIStrings.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

using corvane::oculith_utils::PixelFormat;

const QString PHONE = IOS_APP_DEVICE_FRIENDLY_NAME;
const CameraDescription CAM_A("SYN-A", "Cam A", {"640x480@30", "1280x720@30", "1280x720@60"});
const CameraDescription CAM_B("SYN-B", "Cam B", {"1920x1080@30", "640x480@30"});
const CameraDescription PHONE_APP(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, {});

DeviceConfig stored(const std::string& id, const std::string& name, const std::string& format = "640x480@30",
                    bool exclusive = true, NetworkConnectionMode mode = NetworkConnectionMode::Hotspot,
                    const std::string& ip = "10.0.0.7")
{
    return DeviceConfig(id, name, exclusive, format, false, mode, ip);
}

DeviceConfig stored_phone(NetworkConnectionMode mode = NetworkConnectionMode::Hotspot,
                          const std::string& ip = "10.0.0.7")
{
    return stored(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, "", true, mode, ip);
}

QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

std::optional<DeviceConfig> request_at(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<std::optional<DeviceConfig>>();
}

// A shown page that places the seven widgets as the tracker page does: preview and list in a box, the other
// five in rows of their own.
class CameraWidgetsFixture : public ::testing::Test
{
public:   // the table rows arrange through it
    CameraWidgetsFixture()
    {
        orvel_test::ensure_thin_windows_info();
        set = new CameraConfigurationWidgets(&page);
        auto* layout = new QVBoxLayout(&page);
        layout->addWidget(set->_camera_combo);
        layout->addWidget(set->_video_preview_widget);
        access_row = new RowBoxWidget("Access", set->_camera_access_mode);
        format_row = new RowBoxWidget("Format", set->_video_format_combo);
        mirror_row = new RowBoxWidget("Mirror", set->_mirror_video_toggle);
        mode_row = new RowBoxWidget("Mode", set->_network_connection_mode);
        ip_row = new RowBoxWidget("Address", set->_ip_edit_widget);
        for (RowBoxWidget* row : {access_row, format_row, mirror_row, mode_row, ip_row})
            layout->addWidget(row);
        page.show();
    }

    QString current_camera() const { return set->_camera_combo->currentText(); }
    QString current_format() const { return set->_video_format_combo->currentText(); }
    void pick_camera(int index) { set->_camera_combo->setCurrentIndex(index); }   // as the user does
    void pick_mode(NetworkConnectionMode mode)
    {
        set->_network_connection_mode->combo->setCurrentIndex(mode == NetworkConnectionMode::Manual ? 1 : 0);
    }
    VideoPreviewWidget* preview() const { return set->_video_preview_widget; }
    QString button_text() const { return preview()->_video_button->text(); }

    QWidget page;
    CameraConfigurationWidgets* set = nullptr;
    RowBoxWidget* access_row = nullptr;
    RowBoxWidget* format_row = nullptr;
    RowBoxWidget* mirror_row = nullptr;
    RowBoxWidget* mode_row = nullptr;
    RowBoxWidget* ip_row = nullptr;
};

// ---- construction ----

TEST(CameraConfigurationWidgetsTest, WithoutParentsNoWidgetHasOneUntilPlaced)
{
    orvel_test::ensure_thin_windows_info();
    CameraConfigurationWidgets set;
    for (QWidget* widget : std::initializer_list<QWidget*>{set._camera_combo, set._video_preview_widget,
                                                           set._camera_access_mode, set._video_format_combo,
                                                           set._mirror_video_toggle, set._network_connection_mode,
                                                           set._ip_edit_widget})
        EXPECT_EQ(widget->parentWidget(), nullptr) << widget->metaObject()->className();
    for (QWidget* widget : std::initializer_list<QWidget*>{set._camera_combo, set._video_preview_widget,
                                                           set._camera_access_mode, set._video_format_combo,
                                                           set._mirror_video_toggle, set._network_connection_mode,
                                                           set._ip_edit_widget})
        delete widget;
}

TEST(CameraConfigurationWidgetsTest, TheMirrorToggleTakesTheCameraListsParent)
{
    orvel_test::ensure_thin_windows_info();
    QWidget list_parent;
    QWidget preview_parent;
    CameraConfigurationWidgets set(&list_parent, &preview_parent, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(set._camera_combo->parentWidget(), &list_parent);
    EXPECT_EQ(set._mirror_video_toggle->parentWidget(), &list_parent);
    EXPECT_EQ(set._video_preview_widget->parentWidget(), &preview_parent);
    delete set._camera_access_mode;
    delete set._video_format_combo;
    delete set._network_connection_mode;
    delete set._ip_edit_widget;
}

TEST_F(CameraWidgetsFixture, StartsEmptyExclusiveUnmirroredOnTheHotspot)
{
    EXPECT_EQ(set->_camera_combo->count(), 0);
    EXPECT_EQ(set->_video_format_combo->count(), 0);
    EXPECT_EQ(set->_camera_access_mode->selectedId(), 0);
    EXPECT_FALSE(set->_mirror_video_toggle->isChecked());
    EXPECT_EQ(items(set->_network_connection_mode->combo), QStringList({"Personal Hotspot", "IP Address Input"}));
    EXPECT_EQ(set->_network_connection_mode->label_choice->text(), "Personal Hotspot");
    EXPECT_EQ(set->_network_connection_mode->objectName(), "NetworkConnectionModeComposedCombo");
    EXPECT_EQ(set->_ip_edit_widget->getIPAddress(), "192.168.0.0");
    EXPECT_FALSE(set->isNetworkTrackerConnected());
    const DeviceConfig config = set->getCurrentCameraDeviceConfig();
    EXPECT_TRUE(config.unique_id().empty());
    EXPECT_EQ(config.ios_device_connection_mode(), NetworkConnectionMode::Hotspot);
    pick_mode(NetworkConnectionMode::Manual);
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().ios_device_connection_mode(), NetworkConnectionMode::Manual);
}

TEST_F(CameraWidgetsFixture, TheAccessSwitchAndMirrorShowTheirTexts)
{
    const auto buttons = set->_camera_access_mode->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), "Exclusive");
    EXPECT_EQ(buttons[1]->text(), "Shared");
    EXPECT_NE(set->_mirror_video_toggle->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(set->_mirror_video_toggle->findChild<QLabel*>()->text(), "Off");
}

TEST_F(CameraWidgetsFixture, APickNotifiesTheHostBeforeTheHandlerAndSettingsModifiedAfterIt)
{
    set->updateCamerasList({CAM_A, CAM_B});
    std::vector<std::pair<std::string, int>> seen;
    QObject context;   // goes before the recorded values: the page's hide at the end emits again
    QObject::connect(set, &CameraConfigurationWidgets::selectedCameraChanged, &context,
                     [&] { seen.emplace_back("selected", set->_camera_combo->count()); });
    QObject::connect(set, &CameraConfigurationWidgets::settingsModified, &context,
                     [&] { seen.emplace_back("modified", set->_camera_combo->count()); });
    pick_camera(1);
    // The call-to-action entry is still there for the host, gone by settingsModified.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"selected", 3}, {"modified", 2}}));
}

TEST_F(CameraWidgetsFixture, AReceiverConnectedAfterConstructionMissedItsLastStep)
{
    QSignalSpy selected(set, &CameraConfigurationWidgets::selectedCameraChanged);
    QCoreApplication::processEvents();
    EXPECT_EQ(selected.count(), 0);
}

struct HandlerFirstCase {
    const char* name;
    std::function<void(CameraWidgetsFixture&)> change;
    std::function<bool(CameraWidgetsFixture&)> handled;   // what the set's handler has done by settingsModified
};

void PrintTo(const HandlerFirstCase& row, std::ostream* out)
{
    *out << row.name;
}

class CameraWidgetsHandlerFirstTest : public CameraWidgetsFixture,
                                      public ::testing::WithParamInterface<HandlerFirstCase> {};

TEST_P(CameraWidgetsHandlerFirstTest, RunsTheSetsHandlerBeforeSettingsModified)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(stored_phone());
    set->enableVideoPreview(true);
    int requests = 0;
    std::optional<bool> handled_at_emission;
    QObject context;
    QObject::connect(set, &CameraConfigurationWidgets::requestCameraPreview, &context, [&] { ++requests; });
    QObject::connect(set, &CameraConfigurationWidgets::settingsModified, &context, [&] {
        if (!handled_at_emission)
            handled_at_emission = GetParam().handled(*this) && requests > 0;
    });
    GetParam().change(*this);
    EXPECT_EQ(handled_at_emission, true);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraWidgetsHandlerFirstTest, ::testing::Values(
    HandlerFirstCase{"AccessMode", [](CameraWidgetsFixture& f) { f.set->_camera_access_mode->select(1); },
                     [](CameraWidgetsFixture& f) {
                         return f.set->_video_format_combo->itemText(0) == "Externally controlled";
                     }},
    HandlerFirstCase{"Mirror", [](CameraWidgetsFixture& f) { f.set->_mirror_video_toggle->setChecked(true); },
                     [](CameraWidgetsFixture&) { return true; }},
    HandlerFirstCase{"ConnectionMode", [](CameraWidgetsFixture& f) { f.pick_mode(NetworkConnectionMode::Manual); },
                     [](CameraWidgetsFixture& f) { return f.ip_row->isVisible(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the camera list ----

TEST_F(CameraWidgetsFixture, FirstStartEndsWithTheCallToActionUntilAPick)
{
    set->updateCamerasList({CAM_A, CAM_B, PHONE_APP});
    EXPECT_EQ(items(set->_camera_combo), QStringList({"Cam A", "Cam B", PHONE, "Please select an input device."}));
    EXPECT_EQ(current_camera(), "Please select an input device.");
    EXPECT_FALSE(set->currentCameraIsReadyForTracking());

    QSignalSpy selected(set, &CameraConfigurationWidgets::selectedCameraChanged);
    QSignalSpy modified(set, &CameraConfigurationWidgets::settingsModified);
    pick_camera(0);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(items(set->_camera_combo), QStringList({"Cam A", "Cam B", PHONE}));
    EXPECT_EQ(current_camera(), "Cam A");
    EXPECT_TRUE(set->currentCameraIsReadyForTracking());

    set->updateCamerasList({CAM_A, CAM_B, PHONE_APP});
    EXPECT_EQ(set->_camera_combo->count(), 3);
}

TEST_F(CameraWidgetsFixture, AStoredCameraThatIsNotConnectedIsListedUnavailableAndSelected)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(stored("SYN-OLD", "Old Cam"));
    EXPECT_EQ(items(set->_camera_combo), QStringList({"Cam A", PHONE, "(Unavailable) Old Cam"}));
    EXPECT_EQ(current_camera(), "(Unavailable) Old Cam");
    EXPECT_FALSE(set->currentCameraIsReadyForTracking());
    const DeviceConfig config = set->getCurrentCameraDeviceConfig();
    EXPECT_EQ(config.unique_id(), "SYN-OLD");
    EXPECT_EQ(config.friendly_name(), "Old Cam");

    // Plugged in again: its own entry is selected and the unavailable one is gone.
    set->updateCamerasList({CAM_A, CameraDescription("SYN-OLD", "Old Cam", {"640x480@30"}), PHONE_APP});
    EXPECT_EQ(items(set->_camera_combo), QStringList({"Cam A", "Old Cam", PHONE}));
    EXPECT_EQ(current_camera(), "Old Cam");
    EXPECT_TRUE(set->currentCameraIsReadyForTracking());
}

// The list shows the name a camera reports now; the stored camera reads back under its stored name until the user
// picks another one.
struct StoredNameCase {
    const char* name;
    std::string stored_name;
    std::vector<int> picks;
    QString shown;
    std::string read_back;
};

void PrintTo(const StoredNameCase& row, std::ostream* out)
{
    *out << row.name;
}

class CameraWidgetsStoredNameTest : public CameraWidgetsFixture,
                                    public ::testing::WithParamInterface<StoredNameCase> {};

TEST_P(CameraWidgetsStoredNameTest, ReadsBackTheStoredNameOfTheStoredCamera)
{
    set->updateCamerasList({CAM_A, CAM_B});
    const DeviceConfig device = stored("SYN-A", GetParam().stored_name, "1280x720@30");
    set->updateWithUserSettings(device);
    for (int pick : GetParam().picks)
        pick_camera(pick);
    EXPECT_EQ(current_camera(), GetParam().shown);
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().friendly_name(), GetParam().read_back);
    if (GetParam().read_back == GetParam().stored_name)
        EXPECT_EQ(set->getCurrentCameraDeviceConfig(), device);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraWidgetsStoredNameTest, ::testing::Values(
    StoredNameCase{"AsListed", "Cam A", {}, "Cam A", "Cam A"},
    StoredNameCase{"NoneStored", "", {}, "Cam A", ""},
    StoredNameCase{"StoredUnderAnotherName", "Desk Cam", {}, "Cam A", "Desk Cam"},
    StoredNameCase{"AnotherCameraPicked", "Desk Cam", {1}, "Cam B", "Cam B"},
    StoredNameCase{"PickedBackToTheStoredCamera", "Desk Cam", {1, 0}, "Cam A", "Desk Cam"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraWidgetsFixture, UnpluggingTheSelectedCameraMovesToTheLastEntryWithoutTheStoredFormat)
{
    set->updateCamerasList({CAM_B, CAM_A});
    set->updateWithUserSettings(stored("SYN-A", "Cam A", "640x480@30"));
    pick_camera(0);
    ASSERT_EQ(current_camera(), "Cam B");
    set->updateCamerasList({CAM_A});
    EXPECT_EQ(current_camera(), "Cam A");
    EXPECT_EQ(current_format(), "1280x720@60");   // the preferred one, not the stored one
}

TEST_F(CameraWidgetsFixture, ACameraMovedInTheListStaysSelected)
{
    set->updateCamerasList({CAM_A, CAM_B});
    pick_camera(1);
    set->updateCamerasList({CAM_B, CAM_A});
    EXPECT_EQ(set->_camera_combo->currentIndex(), 0);
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().unique_id(), "SYN-B");
}

TEST_F(CameraWidgetsFixture, CamerasOfOneNameResolveByPositionAndTheStoredOneById)
{
    set->updateCamerasList({CameraDescription("SYN-1", "Same", {"640x480@30"}),
                            CameraDescription("SYN-2", "Same", {"1280x720@30"})});
    set->updateWithUserSettings(stored("SYN-2", "Same", "1280x720@30"));
    EXPECT_EQ(set->_camera_combo->currentIndex(), 1);
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().unique_id(), "SYN-2");
    pick_camera(0);
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().unique_id(), "SYN-1");
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().format(), "640x480@30");
}

TEST_F(CameraWidgetsFixture, ThePhoneAppIsReadyOnlyOnceStoredAndConnected)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(stored("SYN-A", "Cam A"));
    pick_camera(1);
    set->setNetworkTrackerConnectionStatus(true);
    EXPECT_FALSE(set->currentCameraIsReadyForTracking());
    set->updateWithUserSettings(stored_phone());
    EXPECT_TRUE(set->currentCameraIsReadyForTracking());
    set->setNetworkTrackerConnectionStatus(false);
    EXPECT_FALSE(set->currentCameraIsReadyForTracking());
}

TEST_F(CameraWidgetsFixture, ANewListEndsWithOneSettingsModifiedAfterTheLockIsFree)
{
    int modified = 0;
    bool ready_at_emission = false;
    QObject context;
    QObject::connect(set, &CameraConfigurationWidgets::settingsModified, &context, [&] {
        ++modified;
        ready_at_emission = set->currentCameraIsReadyForTracking();   // takes the lock
    });
    set->updateCamerasList({CAM_A});
    set->updateCamerasList({CAM_A});
    EXPECT_EQ(modified, 2);
    EXPECT_FALSE(ready_at_emission);
}

TEST_F(CameraWidgetsFixture, TheReadBackCarriesEveryField)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(DeviceConfig("SYN-A", "Cam A", false, "1280x720@30", true,
                                             NetworkConnectionMode::Manual, "10.1.2.3"));
    EXPECT_EQ(set->getCurrentCameraDeviceConfig(),
              DeviceConfig("SYN-A", "Cam A", false, "1280x720@30", true, NetworkConnectionMode::Manual, "10.1.2.3"));
}

TEST_F(CameraWidgetsFixture, StoredUsbShowsTheFirstChoiceWithoutAnnouncingIt)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    pick_mode(NetworkConnectionMode::Manual);
    QSignalSpy modified(set, &CameraConfigurationWidgets::settingsModified);
    set->updateWithUserSettings(stored("SYN-A", "Cam A", "640x480@30", true, NetworkConnectionMode::USB));
    EXPECT_EQ(modified.count(), 0);
    EXPECT_EQ(set->_network_connection_mode->combo->currentIndex(), 0);
    EXPECT_EQ(set->_network_connection_mode->label_choice->text(), "Personal Hotspot");
    EXPECT_EQ(set->getCurrentCameraDeviceConfig(), stored("SYN-A", "Cam A", "640x480@30", true, NetworkConnectionMode::USB));
}

// A stored mode the selector does not offer reads back as stored until the user picks a mode.
struct UnofferedModeCase {
    const char* name;
    DeviceConfig device;
    std::vector<NetworkConnectionMode> picks;
    NetworkConnectionMode read_back;
};

void PrintTo(const UnofferedModeCase& row, std::ostream* out)
{
    *out << row.name;
}

class CameraWidgetsUnofferedModeTest : public CameraWidgetsFixture,
                                       public ::testing::WithParamInterface<UnofferedModeCase> {};

TEST_P(CameraWidgetsUnofferedModeTest, ReadsBackTheStoredModeUntilTheUserPicksOne)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(GetParam().device);
    for (NetworkConnectionMode pick : GetParam().picks)
        pick_mode(pick);
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().ios_device_connection_mode(), GetParam().read_back);
    if (GetParam().picks.empty()) {
        EXPECT_EQ(set->getCurrentCameraDeviceConfig(), GetParam().device);
        // Nothing to save: the phone app's preview offers the preview itself.
        EXPECT_EQ(button_text(), "Preview Video");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraWidgetsUnofferedModeTest, ::testing::Values(
    UnofferedModeCase{"Webcam", stored("SYN-A", "Cam A", "640x480@30", true, NetworkConnectionMode::USB), {},
                      NetworkConnectionMode::USB},
    UnofferedModeCase{"PhoneApp", stored_phone(NetworkConnectionMode::USB), {}, NetworkConnectionMode::USB},
    UnofferedModeCase{"AnotherModePicked", stored_phone(NetworkConnectionMode::USB), {NetworkConnectionMode::Manual},
                      NetworkConnectionMode::Manual},
    UnofferedModeCase{"PickedBackToTheFirstChoice", stored_phone(NetworkConnectionMode::USB),
                      {NetworkConnectionMode::Manual, NetworkConnectionMode::Hotspot}, NetworkConnectionMode::Hotspot}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraWidgetsFixture, AppliedSettingsThatChangeAWidgetAnnounceIt)
{
    set->updateCamerasList({CAM_A});
    QSignalSpy modified(set, &CameraConfigurationWidgets::settingsModified);
    set->updateWithUserSettings(DeviceConfig("SYN-A", "Cam A", false, "640x480@30", true,
                                             NetworkConnectionMode::Manual, "10.1.2.3"));
    EXPECT_EQ(modified.count(), 3);   // access, connection mode, mirror
    EXPECT_TRUE(set->_mirror_video_toggle->isChecked());
    EXPECT_EQ(set->_camera_access_mode->selectedId(), 1);
}

// ---- format, access and mirror ----

TEST_F(CameraWidgetsFixture, AnotherCamerasFormatsOfferThePreferredOne)
{
    set->updateCamerasList({CAM_A, CAM_B});
    set->updateWithUserSettings(stored("SYN-B", "Cam B", "1920x1080@30"));
    pick_camera(0);
    EXPECT_EQ(items(set->_video_format_combo), QStringList({"640x480@30", "1280x720@30", "1280x720@60"}));
    EXPECT_EQ(current_format(), "1280x720@60");
    EXPECT_TRUE(set->_video_format_combo->isEnabled());
}

struct StoredFormatCase {
    const char* name;
    DeviceConfig device;
    QStringList entries;
    QString current;
    std::string read_back;
    bool exclusive;
};

void PrintTo(const StoredFormatCase& row, std::ostream* out)
{
    *out << row.name;
}

class CameraWidgetsStoredFormatTest : public CameraWidgetsFixture,
                                      public ::testing::WithParamInterface<StoredFormatCase> {};

TEST_P(CameraWidgetsStoredFormatTest, ListsAndSelectsTheStoredFormat)
{
    set->updateCamerasList({CAM_A, CAM_B});
    set->updateWithUserSettings(GetParam().device);
    EXPECT_EQ(items(set->_video_format_combo), GetParam().entries);
    EXPECT_EQ(current_format(), GetParam().current);
    EXPECT_EQ(set->_video_format_combo->isEnabled(), GetParam().exclusive);
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().format(), GetParam().read_back);
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().exclusive_control(), GetParam().exclusive);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraWidgetsStoredFormatTest, ::testing::Values(
    StoredFormatCase{"Offered", stored("SYN-A", "Cam A", "1280x720@30"),
                     {"640x480@30", "1280x720@30", "1280x720@60"}, "1280x720@30", "1280x720@30", true},
    StoredFormatCase{"NoLongerOffered", stored("SYN-A", "Cam A", "800x600@15"),
                     {"640x480@30", "1280x720@30", "1280x720@60", "800x600@15(Unavailable) "},
                     "800x600@15(Unavailable) ", "800x600@15", true},
    StoredFormatCase{"Empty", stored("SYN-A", "Cam A", ""),
                     {"640x480@30", "1280x720@30", "1280x720@60", "(Unavailable) "}, "(Unavailable) ", "", true},
    StoredFormatCase{"SharedKeepsTheExclusiveFormat", stored("SYN-A", "Cam A", "640x480@30", false),
                     {"Externally controlled", "640x480@30(Unavailable) "}, "640x480@30(Unavailable) ",
                     "640x480@30", false},
    StoredFormatCase{"SharedStoredAsInformation", stored("SYN-A", "Cam A", "Externally controlled", false),
                     {"Externally controlled"}, "Externally controlled", "Externally controlled", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraWidgetsFixture, SwitchingToSharedWithTheStoredCameraKeepsItsFormat)
{
    set->updateCamerasList({CAM_A});
    set->updateWithUserSettings(stored("SYN-A", "Cam A", "640x480@30"));
    set->_camera_access_mode->select(1);
    EXPECT_FALSE(set->_video_format_combo->isEnabled());
    EXPECT_EQ(items(set->_video_format_combo), QStringList({"Externally controlled", "640x480@30(Unavailable) "}));
    EXPECT_FALSE(set->getCurrentCameraDeviceConfig().exclusive_control());
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().format(), "640x480@30");
    set->_camera_access_mode->select(0);
    EXPECT_EQ(current_format(), "640x480@30");
}

// Translates the information text of the table's context only.
class GlobalContextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "global" && QByteArray(source) == "Externally controlled")
            return "Extern gesteuert";
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST_F(CameraWidgetsFixture, SharedAccessWithAnotherCameraReadsBackTheUntranslatedInformation)
{
    GlobalContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    set->updateCamerasList({CAM_A, CAM_B});
    set->updateWithUserSettings(stored("SYN-B", "Cam B", "1920x1080@30"));
    pick_camera(0);
    set->_camera_access_mode->select(1);
    const QStringList entries = items(set->_video_format_combo);
    const std::string format = set->getCurrentCameraDeviceConfig().format();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(entries, QStringList({"Extern gesteuert"}));
    EXPECT_EQ(format, "Externally controlled");
}

TEST_F(CameraWidgetsFixture, NoCameraAtAllOffersNoFormat)
{
    set->updateWithUserSettings(stored("", ""));
    EXPECT_EQ(set->_video_format_combo->count(), 0);
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().format(), "");
}

TEST_F(CameraWidgetsFixture, ChangesWhileThePreviewRunsRestartItWithTheNewSettings)
{
    set->updateCamerasList({CAM_A});
    set->updateWithUserSettings(stored("SYN-A", "Cam A", "640x480@30"));
    std::vector<std::string> order;
    QObject context;
    QObject::connect(set, &CameraConfigurationWidgets::requestCameraPreview, &context,
                     [&](const std::optional<DeviceConfig>& device) {
                         order.push_back(device ? "start " + device->format() + (device->mirror() ? " mirrored" : "")
                                                : "stop");
                     });
    QObject::connect(set, &CameraConfigurationWidgets::settingsModified, &context, [&] { order.push_back("modified"); });

    set->_mirror_video_toggle->setChecked(true);
    EXPECT_EQ(order, (std::vector<std::string>{"modified"}));
    order.clear();
    set->enableVideoPreview(true);
    set->_mirror_video_toggle->setChecked(false);
    set->_video_format_combo->setCurrentIndex(1);
    EXPECT_EQ(order, (std::vector<std::string>{"start 640x480@30", "modified", "start 1280x720@30", "modified"}));
    order.clear();
    // The set's own refills never restart it.
    set->updateCamerasList({CAM_A});
    EXPECT_EQ(std::count(order.begin(), order.end(), std::string("start 1280x720@60")), 0);
    EXPECT_EQ(std::count_if(order.begin(), order.end(), [](const std::string& o) { return o.rfind("start", 0) == 0; }),
              0);
}

// ---- the phone connection ----

TEST_F(CameraWidgetsFixture, ThePhoneAppShowsItsRowsAndTheAddressRowInTheManualMode)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(stored("SYN-A", "Cam A"));
    EXPECT_FALSE(mode_row->isVisible());
    EXPECT_FALSE(ip_row->isVisible());
    pick_mode(NetworkConnectionMode::Manual);
    pick_camera(1);
    EXPECT_FALSE(access_row->isVisible());
    EXPECT_FALSE(format_row->isVisible());
    EXPECT_FALSE(mirror_row->isVisible());
    EXPECT_TRUE(mode_row->isVisible());
    EXPECT_EQ(mode_row->rowType(), toInt(RowBoxType::TOP));
    EXPECT_TRUE(ip_row->isVisible());

    QSignalSpy requests(set, &CameraConfigurationWidgets::requestCameraPreview);
    QSignalSpy modified(set, &CameraConfigurationWidgets::settingsModified);
    pick_mode(NetworkConnectionMode::Hotspot);
    EXPECT_FALSE(ip_row->isVisible());
    EXPECT_TRUE(ip_row->sizePolicy().retainSizeWhenHidden());
    EXPECT_EQ(mode_row->rowType(), toInt(RowBoxType::STANDALONE));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_FALSE(request_at(requests, 0).has_value());
    EXPECT_EQ(modified.count(), 1);

    pick_mode(NetworkConnectionMode::Manual);
    pick_camera(0);
    EXPECT_TRUE(access_row->isVisible());
    EXPECT_TRUE(format_row->isVisible());
    EXPECT_TRUE(mirror_row->isVisible());
    EXPECT_FALSE(mode_row->isVisible());
    EXPECT_FALSE(ip_row->isVisible());
    EXPECT_FALSE(ip_row->sizePolicy().retainSizeWhenHidden());
}

TEST_F(CameraWidgetsFixture, AMirrorToggleWithoutARowIsLeftAlone)
{
    QWidget holder;
    set->_mirror_video_toggle->setParent(&holder);
    set->updateCamerasList({CAM_A, PHONE_APP});
    pick_camera(1);
    EXPECT_FALSE(set->_mirror_video_toggle->isHidden());
    EXPECT_FALSE(holder.isHidden() && holder.testAttribute(Qt::WA_WState_ExplicitShowHide));
    EXPECT_FALSE(access_row->isVisible());
    set->_mirror_video_toggle->setParent(nullptr);
    delete set->_mirror_video_toggle;
}

TEST_F(CameraWidgetsFixture, AStatusReportWhileAWebcamIsAppliedOnlyRefreshes)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(stored("SYN-A", "Cam A"));
    QSignalSpy requests(set, &CameraConfigurationWidgets::requestCameraPreview);
    QSignalSpy selected(set, &CameraConfigurationWidgets::selectedCameraChanged);
    set->setNetworkTrackerConnectionStatus(false);
    EXPECT_EQ(items(set->_camera_combo), QStringList({"Cam A", PHONE}));
    EXPECT_EQ(requests.count(), 0);
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(CameraWidgetsFixture, ThePhoneEntryCarriesTheConnectionStatusWhileThePhoneIsApplied)
{
    set->updateCamerasList({CAM_A, PHONE_APP, CameraDescription("SYN-P2", PHONE.toStdString() + " 2", {})});
    set->updateWithUserSettings(stored_phone());
    QSignalSpy requests(set, &CameraConfigurationWidgets::requestCameraPreview);
    set->setNetworkTrackerConnectionStatus(false);
    EXPECT_EQ(set->_camera_combo->itemText(1), PHONE + " (disconnected)");
    EXPECT_EQ(set->_camera_combo->itemText(2), PHONE + " 2");   // only the first match
    ASSERT_EQ(requests.count(), 1);
    EXPECT_FALSE(request_at(requests, 0).has_value());
    set->setNetworkTrackerConnectionStatus(true);
    EXPECT_EQ(set->_camera_combo->itemText(1), PHONE + " (connected)");
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(set->getCurrentCameraDeviceConfig().friendly_name(), IOS_APP_DEVICE_FRIENDLY_NAME);
}

TEST_F(CameraWidgetsFixture, AnUnavailablePhoneEntryLosesItsMarkerToTheStatus)
{
    set->updateCamerasList({CAM_A});
    set->updateWithUserSettings(stored_phone());
    EXPECT_EQ(set->_camera_combo->itemText(1), PHONE + " (disconnected)");
}

TEST_F(CameraWidgetsFixture, AFinishedAddressEditStopsThePreviewAndMovesNoRow)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(stored_phone(NetworkConnectionMode::Manual));
    ASSERT_TRUE(ip_row->isVisible());
    QSignalSpy requests(set, &CameraConfigurationWidgets::requestCameraPreview);
    QSignalSpy modified(set, &CameraConfigurationWidgets::settingsModified);
    emit set->_ip_edit_widget->valueChanged();
    ASSERT_EQ(requests.count(), 1);
    EXPECT_FALSE(request_at(requests, 0).has_value());
    EXPECT_EQ(modified.count(), 1);
    EXPECT_TRUE(ip_row->isVisible());
}

// ---- the preview control ----

struct DefaultViewCase {
    const char* name;
    std::function<void(CameraWidgetsFixture&)> arrange;
    QString message;         // "NoDevices": the no-devices text
    QString button;          // empty: no button
    bool enabled;
    bool help_box;
    bool call_to_action;
};

void PrintTo(const DefaultViewCase& row, std::ostream* out)
{
    *out << row.name;
}

class CameraWidgetsDefaultViewTest : public CameraWidgetsFixture,
                                     public ::testing::WithParamInterface<DefaultViewCase> {};

TEST_P(CameraWidgetsDefaultViewTest, ShowsTheViewOfTheTable)
{
    GetParam().arrange(*this);
    const QString message = GetParam().message == "NoDevices"
                                ? tr_global(UIStrings::VIDEO_PREVIEW_NO_DEVICES_AVAILABLE_TEXT())
                                : GetParam().message;
    EXPECT_EQ(preview()->_video_feed_label->text(), message);
    EXPECT_EQ(preview()->_video_button->isVisible(), !GetParam().button.isEmpty());
    if (!GetParam().button.isEmpty()) {
        EXPECT_EQ(button_text(), GetParam().button);
    }
    EXPECT_EQ(preview()->_video_button->isEnabled(), GetParam().enabled);
    EXPECT_EQ(preview()->_ios_help_box->isVisible(), GetParam().help_box);
    EXPECT_EQ(!preview()->_ios_connection_call_to_action_label->isHidden(), GetParam().call_to_action);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraWidgetsDefaultViewTest, ::testing::Values(
    DefaultViewCase{"NoCamera", [](CameraWidgetsFixture& f) { f.set->updateCamerasList({}); },
                    "NoDevices", "", true, false, false},
    DefaultViewCase{"PluggedWebcam",
                    [](CameraWidgetsFixture& f) {
                        f.set->updateCamerasList({CAM_A});
                        f.set->updateWithUserSettings(stored("SYN-A", "Cam A"));
                    },
                    "", "Preview Video", true, false, false},
    DefaultViewCase{"UnavailableWebcam",
                    [](CameraWidgetsFixture& f) {
                        f.set->updateCamerasList({CAM_A});
                        f.set->updateWithUserSettings(stored("SYN-OLD", "Old Cam"));
                    },
                    "", "Preview Video", false, false, false},
    DefaultViewCase{"PhoneNotApplied",
                    [](CameraWidgetsFixture& f) {
                        f.set->updateCamerasList({CAM_A, PHONE_APP});
                        f.set->updateWithUserSettings(stored("SYN-A", "Cam A"));
                        f.pick_camera(1);
                    },
                    "", "Save && Connect", true, true, true},
    DefaultViewCase{"PhoneAppliedConnected",
                    [](CameraWidgetsFixture& f) {
                        f.set->updateCamerasList({CAM_A, PHONE_APP});
                        f.set->updateWithUserSettings(stored_phone());
                        f.set->setNetworkTrackerConnectionStatus(true);
                    },
                    "", "Preview Video", true, true, false},
    DefaultViewCase{"PhoneAppliedDisconnected",
                    [](CameraWidgetsFixture& f) {
                        f.set->updateCamerasList({CAM_A, PHONE_APP});
                        f.set->updateWithUserSettings(stored_phone());
                    },
                    "", "Preview Video", false, true, true},
    DefaultViewCase{"PhoneModeChanged",
                    [](CameraWidgetsFixture& f) {
                        f.set->updateCamerasList({CAM_A, PHONE_APP});
                        f.set->updateWithUserSettings(stored_phone(NetworkConnectionMode::Hotspot));
                        f.pick_mode(NetworkConnectionMode::Manual);
                    },
                    "", "Save && Connect", true, true, true},
    DefaultViewCase{"PhoneModeChangedBack",
                    [](CameraWidgetsFixture& f) {
                        f.set->updateCamerasList({CAM_A, PHONE_APP});
                        f.set->updateWithUserSettings(stored_phone(NetworkConnectionMode::Hotspot));
                        f.set->setNetworkTrackerConnectionStatus(true);
                        f.pick_mode(NetworkConnectionMode::Manual);
                        f.pick_mode(NetworkConnectionMode::Hotspot);
                    },
                    "", "Preview Video", true, true, false},
    DefaultViewCase{"PhoneAddressChanged",
                    [](CameraWidgetsFixture& f) {
                        f.set->updateCamerasList({CAM_A, PHONE_APP});
                        f.set->updateWithUserSettings(stored_phone(NetworkConnectionMode::Manual, "10.0.0.7"));
                        f.set->_ip_edit_widget->setIPAddress("10.0.0.8");
                        emit f.set->_ip_edit_widget->valueChanged();
                    },
                    "", "Save && Connect", true, true, true},
    DefaultViewCase{"PhoneAddressRestored",
                    [](CameraWidgetsFixture& f) {
                        f.set->updateCamerasList({CAM_A, PHONE_APP});
                        f.set->updateWithUserSettings(stored_phone(NetworkConnectionMode::Manual, "10.0.0.7"));
                        f.set->_ip_edit_widget->setIPAddress("10.0.0.8");
                        emit f.set->_ip_edit_widget->valueChanged();
                        f.set->_ip_edit_widget->setIPAddress("10.0.0.7");
                        emit f.set->_ip_edit_widget->valueChanged();
                    },
                    "", "Preview Video", false, true, true},
    DefaultViewCase{"HotspotAddressTypedDoesNotCount",
                    [](CameraWidgetsFixture& f) {
                        f.set->updateCamerasList({CAM_A, PHONE_APP});
                        f.set->updateWithUserSettings(stored_phone(NetworkConnectionMode::Hotspot, "10.0.0.7"));
                        f.set->_ip_edit_widget->setIPAddress("10.0.0.8");
                        emit f.set->_ip_edit_widget->valueChanged();
                    },
                    "", "Preview Video", false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraWidgetsFixture, PreviewVideoRequestsTheCurrentCameraAndSaveAndConnectAsksToSave)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(stored("SYN-A", "Cam A", "1280x720@30"));
    QSignalSpy requests(set, &CameraConfigurationWidgets::requestCameraPreview);
    QSignalSpy saves(set, &CameraConfigurationWidgets::requestSaveSettings);
    QSignalSpy modified(set, &CameraConfigurationWidgets::settingsModified);
    preview()->_video_button->click();
    ASSERT_EQ(requests.count(), 1);
    ASSERT_TRUE(request_at(requests, 0).has_value());
    EXPECT_EQ(*request_at(requests, 0), set->getCurrentCameraDeviceConfig());
    EXPECT_EQ(saves.count(), 0);

    pick_camera(1);
    requests.clear();
    modified.clear();
    ASSERT_EQ(button_text(), "Save && Connect");
    preview()->_video_button->click();
    EXPECT_EQ(requests.count(), 0);
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(modified.count(), 0);
}

struct HideCase {
    const char* name;
    std::function<void(CameraWidgetsFixture&)> arrange;
    bool stop_requested;
    bool save_requested;
};

void PrintTo(const HideCase& row, std::ostream* out)
{
    *out << row.name;
}

class CameraWidgetsHideTest : public CameraWidgetsFixture, public ::testing::WithParamInterface<HideCase> {};

TEST_P(CameraWidgetsHideTest, TheButtonTextDecidesWhatAHideAsksFor)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(stored("SYN-A", "Cam A"));
    GetParam().arrange(*this);
    QSignalSpy requests(set, &CameraConfigurationWidgets::requestCameraPreview);
    QSignalSpy saves(set, &CameraConfigurationWidgets::requestSaveSettings);
    preview()->hide();
    EXPECT_EQ(requests.count() == 1 && !request_at(requests, 0).has_value(), GetParam().stop_requested);
    EXPECT_EQ(saves.count() == 1, GetParam().save_requested);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraWidgetsHideTest, ::testing::Values(
    HideCase{"PreviewVideo", [](CameraWidgetsFixture&) {}, true, false},
    HideCase{"SaveAndConnect", [](CameraWidgetsFixture& f) { f.pick_camera(1); }, false, true},
    HideCase{"Warning",
             [](CameraWidgetsFixture& f) { f.set->disableVideoPreviewWithMessage("Device is busy.", "Ignore"); },
             false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraWidgetsFixture, TheMainWindowsCallsDriveThePreview)
{
    set->updateCamerasList({CAM_A});
    set->updateWithUserSettings(stored("SYN-A", "Cam A"));
    set->setNewPreviewFrame(Image2d::create(64, 48, PixelFormat::R8G8B8_UINT));
    EXPECT_EQ(set->previewFrameCount(), 0);
    set->enableVideoPreview(true);
    EXPECT_TRUE(set->isVideoPreviewEnabled());
    set->setNewPreviewFrame(Image2d::create(64, 48, PixelFormat::R8G8B8_UINT));
    EXPECT_EQ(set->previewFrameCount(), 1);
    EXPECT_EQ(preview()->previewImageSize(), QSize(360, 270));

    set->disableVideoPreviewWithMessage("Device is busy.", "Ignore");
    EXPECT_FALSE(set->isVideoPreviewEnabled());
    EXPECT_EQ(set->videoPreviewMessage(), QString("Device is busy."));
    EXPECT_EQ(button_text(), "Ignore");
    set->enableVideoPreview(false);
    EXPECT_FALSE(set->videoPreviewMessage().has_value());
    EXPECT_EQ(button_text(), "Preview Video");
}

TEST_F(CameraWidgetsFixture, ADefaultViewChangedWhileThePreviewRunsShowsWhenItStops)
{
    set->updateCamerasList({CAM_A, PHONE_APP});
    set->updateWithUserSettings(stored("SYN-A", "Cam A"));
    set->enableVideoPreview(true);
    pick_camera(1);
    EXPECT_FALSE(preview()->_video_button->isVisible());
    EXPECT_FALSE(preview()->_ios_help_box->isVisible());
    set->enableVideoPreview(false);
    EXPECT_EQ(button_text(), "Save && Connect");
    EXPECT_TRUE(preview()->_ios_help_box->isVisible());
}

TEST_F(CameraWidgetsFixture, ThePreviewRequestCrossesAQueuedConnection)
{
    set->updateCamerasList({CAM_A});
    set->updateWithUserSettings(stored("SYN-A", "Cam A"));
    std::optional<DeviceConfig> received;
    int deliveries = 0;
    QObject receiver;
    QObject::connect(set, &CameraConfigurationWidgets::requestCameraPreview, &receiver,
                     [&](const std::optional<DeviceConfig>& device) {
                         received = device;
                         ++deliveries;
                     },
                     Qt::QueuedConnection);
    preview()->_video_button->click();
    EXPECT_EQ(deliveries, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(deliveries, 1);
    EXPECT_EQ(received, set->getCurrentCameraDeviceConfig());
}

}   // namespace
