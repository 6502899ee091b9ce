// In-game camera profiles: the first current profile, the page's edit requests and folder, and the debounced save
// of tuned settings with its copy on write.
#include <QDesktopServices>
#include <QSlider>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <filesystem>

#include "Common/GUI/LabeledHorizontalSlider.h"
#include "Common/Utils/Json.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"

namespace orvel_test {

// Receives the URLs the window asks the desktop to open.
class ProfilesFolderUrlRecorderForMainWindowTest : public QObject
{
    Q_OBJECT

public:
    std::vector<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

namespace {

InGameCameraProfileId _memory(const char* name) { return { InGameCameraProfileSource::MEMORY, std::string(name) }; }
InGameCameraProfileId _local(const char* name) { return { InGameCameraProfileSource::LOCAL, std::string(name) }; }

InGameCameraProfileId _current(UserSettingsManager& store)
{
    return std::get<InGameCameraProfileId>(store.getProperty(UserSettingsManager::InGameCameraCurrentProfileId));
}

// A German catalogue of the profile names.
class ProfileNamesTranslatorForMainWindowTest : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArrayView(context) != "global")
            return {};
        if (QByteArrayView(source) == "Default Profile")
            return QStringLiteral("Standardprofil");
        if (QByteArrayView(source) == "My Profile")
            return QStringLiteral("Mein Profil");
        return {};
    }
};

class MainWindowProfilesTest : public MainWindowTest
{
protected:
    InGameCameraProfileManager& profiles() { return *window->_in_game_camera_profiles_manager; }
    InGameCameraSettingsWidget& page() { return *window->_settingsDialog()->_in_game_camera_settings_widget; }

    // The page as the user tuned it: the shown profile's settings with another description.
    void tune_on_page(const InGameCameraProfileId& shown, const QString& description)
    {
        InGameCameraProfileSettingsConfig settings = *profiles().get_profile_settings_config(shown);
        page().updateWithInGameCameraProfileSettings(
            settings.with_metadata(settings.metadata().with_description(description)));
        window->_onInGameCameraSelectedProfileSettingsChanged(shown);
    }
    void run_save() { window->_saveInGameCameraProfileSettings(); }

    // "Mine", linked to the Workshop item 123, current on the page.
    void select_published_mine()
    {
        ASSERT_TRUE(profiles().add_profile(_local("Mine"), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
        profiles().assign_steam_workshop_info_and_save(_local("Mine"), InGameCameraProfileSteamWorkshopInfo(123));
        profiles().flush_all_pending_saves();
        window->_updateUIWithCurrentInGameCameraProfilesList();
        window->_changeSelectedProfile(_local("Mine"));
        process_posted();
    }
};

TEST_F(MainWindowProfilesTest, AFirstStartChoosesTheDefaultProfileOnceInOneWrite)
{
    make_window();
    EXPECT_EQ(_current(store()), _memory("Default Profile"));
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::ImmersiveCameraDefaultSettingsSetOnce));
    EXPECT_TRUE(std::filesystem::is_directory(UserFolderManager::userFolderPath() + "/profiles/ImmersiveCamera"));
    std::vector<std::string> ids;
    for (const InGameCameraProfileInfo& info : profiles().get_profile_infos())
        ids.push_back(info.id().text());
    EXPECT_EQ(ids, (std::vector<std::string> { "Default Profile", "Default Profile for Opentrack",
                       "Demo - Head Movements - Relaxed", "Demo - Head Movements - Fast",
                       "Demo - Eye Movements - Smooth", "Demo - Eye Movements - Snappy" }));
    EXPECT_EQ(profiles().RECOMMENDED_PROFILE_ID_FOR_FREETRACK, _memory("Default Profile"));
}

TEST_F(MainWindowProfilesTest, BuiltInIdsAndCopyNamesAreTheTranslatedTexts)
{
    ProfileNamesTranslatorForMainWindowTest german;
    QCoreApplication::installTranslator(&german);
    make_window();
    EXPECT_EQ(_current(store()), _memory("Standardprofil"));
    tune_on_page(_memory("Standardprofil"), "tuned");
    run_save();
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(_current(store()), _local("Mein Profil"));
}

TEST_F(MainWindowProfilesTest, AStoredBuiltInIdOfAnotherLanguageFallsBackToTheDefault)
{
    store().setProperties(UserSettingsManager::ConvertedValues {
        { UserSettingsManager::InGameCameraCurrentProfileId, _memory("Standardprofil") },
        { UserSettingsManager::ImmersiveCameraDefaultSettingsSetOnce, orvel_json::Value(true) } });
    make_window();
    EXPECT_EQ(_current(store()), _memory("Default Profile"));
}

TEST_F(MainWindowProfilesTest, AStoredProfileWhoseFileIsALinkToNothingStaysCurrentWithTheDefaultsShown)
{
    const std::filesystem::path folder
        = std::filesystem::path(UserFolderManager::userFolderPath()) / "profiles" / "ImmersiveCamera";
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(folder / "elsewhere.json", folder / "Race.json");
    store().setProperties(UserSettingsManager::ConvertedValues {
        { UserSettingsManager::InGameCameraCurrentProfileId, _local("Race") },
        { UserSettingsManager::ImmersiveCameraDefaultSettingsSetOnce, orvel_json::Value(true) } });
    make_window();
    EXPECT_EQ(_current(store()), _local("Race"));
    EXPECT_EQ(page().getInGameCameraProfileSettingsConfig().basic_settings(),
        DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().basic_settings());
    EXPECT_EQ(log.count("profile file cannot be read, defaults are shown: " + (folder / "Race.json").string()
                  + " it is a link that leads nowhere"),
        1);
}

TEST_F(MainWindowProfilesTest, AnEarlierChoiceIsLeftAlone)
{
    store().setProperties(UserSettingsManager::ConvertedValues {
        { UserSettingsManager::InGameCameraCurrentProfileId, _memory("Demo - Head Movements - Fast") },
        { UserSettingsManager::ImmersiveCameraDefaultSettingsSetOnce, orvel_json::Value(true) } });
    make_window();
    EXPECT_EQ(_current(store()), _memory("Demo - Head Movements - Fast"));
}

TEST_F(MainWindowProfilesTest, TheOpenBetaProfileWinsWhenBothConvertedProfilesExist)
{
    // Both converted profiles as files of the user's profiles folder, as the conversion leaves them.
    make_window();
    ASSERT_TRUE(profiles().add_profile(_local("Your Settings for Opentrack"), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
    ASSERT_TRUE(profiles().add_profile(_local("Your Open Beta Settings"), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
    profiles().flush_all_pending_saves();
    window.reset();
    store().setProperty(UserSettingsManager::ImmersiveCameraDefaultSettingsSetOnce, orvel_json::Value(false));
    make_window();
    EXPECT_EQ(_current(store()), _local("Your Open Beta Settings"));
}

struct EditCase {
    const char* name;
    std::function<ProfileEditResult()> request;
    std::optional<InGameCameraProfileId> selected_after;   // none: the request changes nothing
    const char* description_after;   // of the selected profile; "" unchecked, DEFAULT_DESCRIPTION the default's
    std::function<void(const std::filesystem::path&)> before_request = {};   // given the profiles folder
};

// A folder the disk will not write over or remove, standing at a profile file's name.
void _folder_at(const std::filesystem::path& path)
{
    std::filesystem::remove(path);
    std::filesystem::create_directories(path / "inside");
}

constexpr char DEFAULT_DESCRIPTION[] = "<the default profile's description>";

class MainWindowProfileEditTest : public MainWindowProfilesTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(MainWindowProfileEditTest, AppliesTheRequest)
{
    const EditCase& c = GetParam();
    make_window();
    ASSERT_TRUE(profiles().add_profile(_local("Mine"), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
    ASSERT_TRUE(profiles().add_profile(_local("Taken"), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
    window->_changeSelectedProfile(_local("Mine"));
    window->calls.clear();
    if (c.before_request)
        c.before_request(profiles().get_profiles_folder_path().toStdString());
    window->_onProfileModificationRequested(c.request());
    if (!c.selected_after) {
        EXPECT_EQ(window->count("_updateUIWithCurrentInGameCameraProfilesList"), 0u);
        EXPECT_EQ(_current(store()), _local("Mine"));
        EXPECT_NE(profiles().get_profile_settings_config(_local("Mine"))->metadata().description(), "edited");
        return;
    }
    EXPECT_EQ(window->count("_updateUIWithCurrentInGameCameraProfilesList"), 1u);
    EXPECT_EQ(_current(store()), *c.selected_after);
    const QString description = profiles().get_profile_settings_config(*c.selected_after)->metadata().description();
    if (std::string(c.description_after) == DEFAULT_DESCRIPTION) {
        EXPECT_EQ(description, DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().metadata().description());
    } else if (*c.description_after != '\0') {
        EXPECT_EQ(description, QString(c.description_after));
    }
}

const InGameCameraProfileMetadata EDITED_METADATA(QString("edited"), QString("me"));

INSTANTIATE_TEST_SUITE_P(Requests, MainWindowProfileEditTest, ::testing::Values(
    EditCase{"AddWithoutMetadata",
        [] { return ProfileEditResult(ProfileEditAction::ADD, std::nullopt, _local("New")); }, _local("New"),
        DEFAULT_DESCRIPTION},
    EditCase{"AddWithMetadata",
        [] { return ProfileEditResult(ProfileEditAction::ADD, std::nullopt, _local("New"), EDITED_METADATA); },
        _local("New"), "edited"},
    EditCase{"DuplicateRefused",
        [] { return ProfileEditResult(ProfileEditAction::DUPLICATE, _local("Mine"), _local("Taken")); }, std::nullopt,
        ""},
    EditCase{"DuplicateWithMetadata",
        [] { return ProfileEditResult(ProfileEditAction::DUPLICATE, _local("Mine"), _local("Copy"), EDITED_METADATA); },
        _local("Copy"), "edited"},
    EditCase{"EditSameId",
        [] { return ProfileEditResult(ProfileEditAction::EDIT, _local("Mine"), _local("Mine"), EDITED_METADATA); },
        _local("Mine"), "edited"},
    EditCase{"EditFailedRename",
        [] { return ProfileEditResult(ProfileEditAction::EDIT, _local("Mine"), _local("Taken"), EDITED_METADATA); },
        std::nullopt, ""},
    EditCase{"EditRename",
        [] { return ProfileEditResult(ProfileEditAction::EDIT, _local("Mine"), _local("Renamed")); }, _local("Renamed"), ""},
    EditCase{"DeleteOfAnotherProfile",
        [] { return ProfileEditResult(ProfileEditAction::DELETE, _local("Taken"), std::nullopt); },
        _memory("Default Profile"), ""},
    EditCase{"DeleteOfTheCurrentProfile",
        [] { return ProfileEditResult(ProfileEditAction::DELETE, _local("Mine"), std::nullopt); },
        _memory("Default Profile"), ""},
    EditCase{"AddRefusedByTheDisk",
        [] { return ProfileEditResult(ProfileEditAction::ADD, std::nullopt, _local("New")); }, std::nullopt, "",
        [](const std::filesystem::path& folder) { _folder_at(folder / "New.json"); }},
    EditCase{"DeleteRefusedByTheDisk",
        [] { return ProfileEditResult(ProfileEditAction::DELETE, _local("Mine"), std::nullopt); }, std::nullopt, "",
        [](const std::filesystem::path& folder) { _folder_at(folder / "Mine.json"); }},
    EditCase{"MissingId", [] { return ProfileEditResult(ProfileEditAction::ADD, std::nullopt, std::nullopt); },
        std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowProfilesTest, TheProfilesFolderIsCreatedAgainAndOpened)
{
    make_window();
    ProfilesFolderUrlRecorderForMainWindowTest recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    const QString folder = profiles().get_profiles_folder_path();
    std::filesystem::remove_all(folder.toStdString());
    window->_onOpenProfilesFolderRequested();
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(std::filesystem::is_directory(folder.toStdString()));
    EXPECT_EQ(recorder.urls, (std::vector<QUrl> { QUrl::fromLocalFile(folder) }));
}

TEST_F(MainWindowProfilesTest, AProfilesFolderThatCannotBeMadeOpensNothing)
{
    make_window();
    ProfilesFolderUrlRecorderForMainWindowTest recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    const std::string folder = profiles().get_profiles_folder_path().toStdString();
    std::filesystem::remove_all(folder);
    _scratch.write_file(std::filesystem::relative(folder, home()).string(), "a file in the way");
    window->_onOpenProfilesFolderRequested();
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(recorder.urls.empty());
    EXPECT_EQ(log.count("MainWindow._onOpenProfilesFolderRequested: cannot create"), 1);
}

TEST_F(MainWindowProfilesTest, ASliderBurstSavesOnce400MsAfterTheLastChange)
{
    make_window();
    ASSERT_TRUE(profiles().add_profile(_local("Mine"), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
    window->_changeSelectedProfile(_local("Mine"));
    for (const char* description : { "one", "two", "three" })
        tune_on_page(_local("Mine"), description);
    EXPECT_EQ(window->_in_game_camera_profile_settings_debounce_timer->interval(), 400);
    EXPECT_TRUE(window->_in_game_camera_profile_settings_debounce_timer->isActive());
    window->calls.clear();
    ASSERT_TRUE(process_until([&] { return !window->_in_game_camera_profile_id_with_modified_settings; }));
    EXPECT_EQ(window->count("_updateExtensionsAPI"), 1u);
    EXPECT_EQ(profiles().get_profile_settings_config(_local("Mine"))->metadata().description(), "three");
}

TEST_F(MainWindowProfilesTest, ATuningMadeJustBeforeAQuitReachesTheProfileFile)
{
    make_window();
    ASSERT_TRUE(profiles().add_profile(_local("Mine"), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
    window->_updateUIWithCurrentInGameCameraProfilesList();
    window->_changeSelectedProfile(_local("Mine"));
    profiles().flush_all_pending_saves();
    process_posted();
    ASSERT_EQ(page().getUserSettingsConfig().current_profile_id(), _local("Mine"));
    QSlider* slider = page()._basic_head_tracking_stability_slider->slider;
    const int tuned = slider->value() == slider->maximum() ? slider->minimum() : slider->maximum();
    slider->setValue(tuned);   // as a drag does: the inner slider reports the change
    const QTimer& debounce = *window->_in_game_camera_profile_settings_debounce_timer;
    ASSERT_TRUE(debounce.isActive());
    // 100 ms later the user quits, well inside the 400 ms wait.
    ASSERT_TRUE(process_until([&] { return debounce.remainingTime() <= 300; }));
    ASSERT_TRUE(debounce.isActive());
    window->_onQuit();

    const std::filesystem::path file = profiles().get_profiles_folder_path().toStdString() + "/Mine.json";
    const orvel_json::Value saved = orvel_json::parse(ScratchFolder::read_file(file));
    EXPECT_EQ(saved.at("basic_settings").at("head_tracking_stability").get<std::int64_t>(), tuned) << saved.dump();
}

TEST_F(MainWindowProfilesTest, ATuningOfAPublishedLocalProfileKeepsItsWorkshopLink)
{
    make_window();
    select_published_mine();
    ASSERT_EQ(profiles().get_profile_settings_config(_local("Mine"))->steam_workshop_info(),
        InGameCameraProfileSteamWorkshopInfo(123));

    QSlider* slider = page()._basic_head_tracking_stability_slider->slider;
    slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->maximum());
    run_save();
    profiles().flush_all_pending_saves();

    // Still the published item: the publish button offers its update, not a second upload.
    EXPECT_EQ(profiles().get_profile_settings_config(_local("Mine"))->steam_workshop_info(),
        InGameCameraProfileSteamWorkshopInfo(123));
    const std::filesystem::path file = profiles().get_profiles_folder_path().toStdString() + "/Mine.json";
    const orvel_json::Value saved = orvel_json::parse(ScratchFolder::read_file(file));
    ASSERT_TRUE(saved.contains("steam_workshop_info")) << saved.dump();
    EXPECT_EQ(saved.at("steam_workshop_info").at("published_file_id").get<std::int64_t>(), 123);
}

// The steps a user takes on a published local profile.
class WorkshopLinkSteps : public MainWindowProfilesTest
{
public:
    void move_slider()
    {
        QSlider* slider = page()._basic_head_tracking_stability_slider->slider;
        slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->maximum());
        ASSERT_TRUE(window->_in_game_camera_profile_settings_debounce_timer->isActive());
    }
    void request(const ProfileEditResult& result)
    {
        window->_onProfileModificationRequested(result);
        process_posted();
    }
    void save_now() { run_save(); }
    void quit() { window->_onQuit(); }
    void assign(std::optional<InGameCameraProfileSteamWorkshopInfo> link)
    {
        profiles().assign_steam_workshop_info_and_save(_local("Mine"), link);
    }
    void select_downloaded_item()
    {
        ASSERT_TRUE(profiles().saveSteamWorkshopDownloadedProfileJsonStr(QString(
            R"({"result": {"metadata": {"orvel_file_basename": "Race", "publishedfileid": 77}, "data": {}}})")).first);
        window->_updateUIWithCurrentInGameCameraProfilesList();
        window->_changeSelectedProfile({ InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR, std::int64_t(77) });
        process_posted();
    }
};

// Each way a published local profile's file gets written again, starting with "Mine" (linked to item 123) current.
struct WorkshopLinkCase {
    const char* name;
    std::function<void(WorkshopLinkSteps&)> act;
    const char* written;   // the profile file checked afterwards, without ".json"
    std::optional<std::int64_t> link_after;
};

void PrintTo(const WorkshopLinkCase& row, std::ostream* os) { *os << row.name; }

class MainWindowWorkshopLinkTest : public WorkshopLinkSteps, public ::testing::WithParamInterface<WorkshopLinkCase> {};

TEST_P(MainWindowWorkshopLinkTest, WritesTheLinkTheProfileHas)
{
    const WorkshopLinkCase& c = GetParam();
    make_window();
    select_published_mine();
    const std::string file = profiles().get_profiles_folder_path().toStdString() + "/" + c.written + ".json";

    c.act(*this);
    if (!window->is_quitting())
        profiles().flush_all_pending_saves();

    const orvel_json::Value saved = orvel_json::parse(ScratchFolder::read_file(file));
    if (!c.link_after) {
        EXPECT_FALSE(saved.contains("steam_workshop_info")) << saved.dump();
        return;
    }
    ASSERT_TRUE(saved.contains("steam_workshop_info")) << saved.dump();
    EXPECT_EQ(saved.at("steam_workshop_info").at("published_file_id").get<std::int64_t>(), *c.link_after);
}

INSTANTIATE_TEST_SUITE_P(Writers, MainWindowWorkshopLinkTest, ::testing::Values(
    WorkshopLinkCase{"ATuningFlushedByTheQuit", [](WorkshopLinkSteps& t) { t.move_slider(); t.quit(); }, "Mine", 123},
    WorkshopLinkCase{"AMetadataEditWhileATuningIsPending",
        [](WorkshopLinkSteps& t) {
            t.move_slider();
            t.request(ProfileEditResult(ProfileEditAction::EDIT, _local("Mine"), _local("Mine"), EDITED_METADATA));
            t.save_now();
        },
        "Mine", 123},
    WorkshopLinkCase{"ATuningAfterARename",
        [](WorkshopLinkSteps& t) {
            t.request(ProfileEditResult(ProfileEditAction::EDIT, _local("Mine"), _local("Renamed")));
            t.move_slider();
            t.save_now();
        },
        "Renamed", 123},
    WorkshopLinkCase{"ALinkAssignedWhileATuningIsPending",
        [](WorkshopLinkSteps& t) {
            t.move_slider();
            t.assign(InGameCameraProfileSteamWorkshopInfo(456));
            t.save_now();
        },
        "Mine", 456},
    WorkshopLinkCase{"ALinkRemovedWhileATuningIsPending",
        [](WorkshopLinkSteps& t) { t.move_slider(); t.assign(std::nullopt); t.save_now(); }, "Mine", std::nullopt},
    WorkshopLinkCase{"ATuningOfADuplicate",
        [](WorkshopLinkSteps& t) {
            t.request(ProfileEditResult(ProfileEditAction::DUPLICATE, _local("Mine"), _local("Copy")));
            t.move_slider();
            t.save_now();
        },
        "Copy", std::nullopt},
    WorkshopLinkCase{"TheCopyOfATunedWorkshopItem",
        [](WorkshopLinkSteps& t) {
            t.select_downloaded_item();
            t.move_slider();
            t.save_now();
        },
        "Race Copy", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// An edit of the profile the user is tuning, made before the tuning's wait ran out: the file keeps both.
struct EditWhileTuningCase {
    const char* name;
    ProfileEditResult request;
    const char* written;           // the profile file checked afterwards, without ".json"
    const char* description_after;   // null: the description it had
};

void PrintTo(const EditWhileTuningCase& row, std::ostream* os) { *os << row.name; }

class MainWindowEditWhileTuningTest : public WorkshopLinkSteps,
                                      public ::testing::WithParamInterface<EditWhileTuningCase> {};

TEST_P(MainWindowEditWhileTuningTest, KeepsTheTuningAndTheEdit)
{
    const EditWhileTuningCase& c = GetParam();
    make_window();
    select_published_mine();
    QSlider* slider = page()._basic_head_tracking_stability_slider->slider;
    const int tuned = slider->value() == slider->maximum() ? slider->minimum() : slider->maximum();
    slider->setValue(tuned);
    ASSERT_TRUE(window->_in_game_camera_profile_settings_debounce_timer->isActive());

    request(c.request);
    save_now();   // the wait runs out after the edit
    profiles().flush_all_pending_saves();

    const std::string file = profiles().get_profiles_folder_path().toStdString() + "/" + c.written + ".json";
    const orvel_json::Value saved = orvel_json::parse(ScratchFolder::read_file(file));
    EXPECT_EQ(saved.at("basic_settings").at("head_tracking_stability").get<std::int64_t>(), tuned) << saved.dump();
    const std::string description = c.description_after != nullptr
        ? std::string(c.description_after)
        : DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().metadata().description().toStdString();
    EXPECT_EQ(saved.at("metadata").at("description").get<std::string>(), description) << saved.dump();
}

INSTANTIATE_TEST_SUITE_P(Edits, MainWindowEditWhileTuningTest, ::testing::Values(
    EditWhileTuningCase{"ADescription",
        ProfileEditResult(ProfileEditAction::EDIT, _local("Mine"), _local("Mine"), EDITED_METADATA), "Mine", "edited"},
    EditWhileTuningCase{"ARename",
        ProfileEditResult(ProfileEditAction::EDIT, _local("Mine"), _local("Renamed")), "Renamed", nullptr},
    EditWhileTuningCase{"ARenameWithADescription",
        ProfileEditResult(ProfileEditAction::EDIT, _local("Mine"), _local("Renamed"), EDITED_METADATA), "Renamed",
        "edited"},
    EditWhileTuningCase{"TheSourceOfADuplicate",
        ProfileEditResult(ProfileEditAction::DUPLICATE, _local("Mine"), _local("Copy")), "Mine", nullptr},
    EditWhileTuningCase{"ADuplicate",
        ProfileEditResult(ProfileEditAction::DUPLICATE, _local("Mine"), _local("Copy"), EDITED_METADATA), "Copy",
        "edited"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CopyNameCase {
    const char* name;
    InGameCameraProfileId tuned;
    std::vector<InGameCameraProfileId> existing;
    const char* copy_name;
};

class MainWindowProfileCopyNameTest : public MainWindowProfilesTest,
                                      public ::testing::WithParamInterface<CopyNameCase> {};

TEST_P(MainWindowProfileCopyNameTest, NamesTheCopy)
{
    const CopyNameCase& c = GetParam();
    make_window();
    for (const InGameCameraProfileId& id : c.existing) {
        if (id.source() == InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR) {
            // A downloaded Workshop item whose file is named like the copy would be.
            const QString json = QString(R"({"result": {"metadata": {"orvel_file_basename": "%1", "publishedfileid": 77},
                                             "data": {"metadata": {"description": ""}}}})")
                                     .arg(QString::fromStdString(id.text()));
            ASSERT_TRUE(profiles().saveSteamWorkshopDownloadedProfileJsonStr(json).first);
        } else {
            ASSERT_TRUE(profiles().add_profile(id, DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
        }
    }
    window->_changeSelectedProfile(c.tuned);
    tune_on_page(c.tuned, "tuned");
    run_save();
    const InGameCameraProfileId copy(InGameCameraProfileSource::LOCAL, std::string(c.copy_name));
    EXPECT_EQ(_current(store()), copy);
    ASSERT_TRUE(profiles().profile_exists(copy));
    EXPECT_TRUE(profiles().get_profile_settings_config(c.tuned).has_value()) << "the source stays";
}

INSTANTIATE_TEST_SUITE_P(Names, MainWindowProfileCopyNameTest, ::testing::Values(
    CopyNameCase{"DefaultProfile", _memory("Default Profile"), {}, "My Profile"},
    CopyNameCase{"DefaultProfileWithALocalMyProfile", _memory("Default Profile"), { _local("My Profile") }, "My Profile (1)"},
    CopyNameCase{"DefaultProfileTwiceTaken", _memory("Default Profile"), { _local("My Profile"), _local("My Profile (1)") },
        "My Profile (2)"},
    CopyNameCase{"OpentrackDefault", _memory("Default Profile for Opentrack"), {}, "My Profile for Opentrack"},
    CopyNameCase{"DemoProfile", _memory("Demo - Eye Movements - Snappy"), {}, "Demo - Eye Movements - Snappy Copy"},
    CopyNameCase{"WorkshopMyProfileDoesNotForceTheSuffix", _memory("Default Profile"),
        { InGameCameraProfileId(InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR, std::string("My Profile")) },
        "My Profile"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowProfilesTest, TheCopyDescribesItsSourceAndHasNoWorkshopLink)
{
    make_window();
    tune_on_page(_memory("Demo - Head Movements - Fast"), "held on the page");
    window->_changeSelectedProfile(_memory("Demo - Head Movements - Fast"));
    tune_on_page(_memory("Demo - Head Movements - Fast"), "held on the page");
    run_save();
    const auto copy = profiles().get_profile_settings_config(_local("Demo - Head Movements - Fast Copy"));
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->metadata().description(),
        "This profile was automatically duplicated from \"Demo - Head Movements - Fast\" which is not editable. You can "
        "freely edit this copy.\n\nheld on the page");
    EXPECT_FALSE(copy->steam_workshop_info().has_value());
}

TEST_F(MainWindowProfilesTest, AStalePendingIdIsSavedNowhere)
{
    make_window();
    ASSERT_TRUE(profiles().add_profile(_local("Mine"), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
    tune_on_page(_local("Mine"), "stale");   // the current profile is still "Default Profile"
    const std::size_t profiles_before = profiles().get_profile_infos().size();
    run_save();
    EXPECT_FALSE(window->_in_game_camera_profile_id_with_modified_settings);
    EXPECT_EQ(profiles().get_profile_infos().size(), profiles_before);
    EXPECT_NE(profiles().get_profile_settings_config(_local("Mine"))->metadata().description(), "stale");
    EXPECT_EQ(_current(store()), _memory("Default Profile"));
}

TEST_F(MainWindowProfilesTest, ARefusedCopyKeepsTheCurrentProfile)
{
    make_window();
    const InGameCameraProfileId demo = _memory("Demo - Eye Movements - Smooth");
    window->_changeSelectedProfile(demo);
    // A plain file where the profiles folder was: the store cannot write the copy and refuses it.
    const std::string folder = profiles().get_profiles_folder_path().toStdString();
    std::filesystem::remove_all(folder);
    _scratch.write_file(std::filesystem::relative(folder, home()).string(), "not a folder");
    tune_on_page(demo, "tuned");
    window->calls.clear();
    run_save();
    EXPECT_EQ(_current(store()), demo);
    EXPECT_EQ(window->count("_onSaveModifiedSettings"), 0u) << "nothing is selected";
    EXPECT_EQ(window->count("_updateUIInGameCameraToCurrentProfileSettings"), 1u);
    EXPECT_EQ(log.count("MainWindow._saveInGameCameraProfileSettings: the profile store refused the copy "
                        "Demo - Eye Movements - Smooth Copy"),
        1);
}

TEST_F(MainWindowProfilesTest, AListRefreshWithAVanishedCurrentProfileMakesTheDefaultCurrent)
{
    make_window();
    ASSERT_TRUE(profiles().add_profile(_local("Mine"), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
    window->_changeSelectedProfile(_local("Mine"));
    profiles().flush_all_pending_saves();
    std::filesystem::remove_all(profiles().get_profiles_folder_path().toStdString());
    profiles()._refresh_profiles_folder(true);
    window->_onInGameCameraProfileListRefreshRequested();
    EXPECT_EQ(_current(store()), _memory("Default Profile"));
}

TEST_F(MainWindowProfilesTest, TheStatusCardNamesTheCurrentProfileAndSkipsAnUnknownOne)
{
    make_window();
    window->_updateCurrentGameConnectionStatusCard(std::nullopt);
    ASSERT_TRUE(window->_settingsDialog()->currentGameConnectionStatus().has_value());
    EXPECT_EQ(window->_settingsDialog()->currentGameConnectionStatus()->profile_display_name, "Default Profile");
    EXPECT_FALSE(window->_settingsDialog()->currentGameConnectionStatus()->tracker_enabled);
    store().setProperty(UserSettingsManager::InGameCameraCurrentProfileId, _local("Nowhere"));
    window->_changeSelectedProfile(_memory("Demo - Head Movements - Fast"));
    window->_updateCurrentGameConnectionStatusCard(std::nullopt);
    EXPECT_EQ(window->_settingsDialog()->currentGameConnectionStatus()->profile_display_name,
        "Demo - Head Movements - Fast");
}

}   // namespace
}   // namespace orvel_test

#include "MainWindowProfilesTest.moc"
