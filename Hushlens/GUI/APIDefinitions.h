#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QString>
#include <QStringList>

#include "Hushlens/GUI/SettingsRecord.h"

// Which desktop features that lead to camera access and tracking the user has switched on.
class FeaturesEnabledConfig
{
public:
    FeaturesEnabledConfig(bool privacy_view_enabled, bool presence_detection_enabled, bool gaze_overlay_enabled,
                          bool window_switching_enabled, bool mouse_jump_enabled, bool mouse_warping_enabled);

    bool privacy_view_enabled() const { return _privacy_view_enabled; }
    bool presence_detection_enabled() const { return _presence_detection_enabled; }
    bool gaze_overlay_enabled() const { return _gaze_overlay_enabled; }
    bool window_switching_enabled() const { return _window_switching_enabled; }
    bool mouse_jump_enabled() const { return _mouse_jump_enabled; }
    bool mouse_warping_enabled() const { return _mouse_warping_enabled; }

    bool operator==(const FeaturesEnabledConfig&) const = default;

private:
    bool _privacy_view_enabled;
    bool _presence_detection_enabled;
    bool _gaze_overlay_enabled;
    bool _window_switching_enabled;
    bool _mouse_jump_enabled;
    bool _mouse_warping_enabled;
};

// Shape of the privacy view's visible area. Stored in settings as the member's name.
enum class VisibleAreaMode
{
    Circular,
    Rectangular,
    Window,
};
inline constexpr std::array<VisibleAreaMode, 3> VISIBLE_AREA_MODES = {
    VisibleAreaMode::Circular, VisibleAreaMode::Rectangular, VisibleAreaMode::Window};
std::string to_string(VisibleAreaMode mode);
std::optional<VisibleAreaMode> visible_area_mode_from_string(std::string_view text);

// How the privacy view hides what the user is not looking at. Stored in settings as the member's name.
enum class PrivacyMode
{
    Blur,
    Dim,
};
inline constexpr std::array<PrivacyMode, 2> PRIVACY_MODES = {PrivacyMode::Blur, PrivacyMode::Dim};
std::string to_string(PrivacyMode mode);
std::optional<PrivacyMode> privacy_mode_from_string(std::string_view text);


// ---- Immersive camera settings ------------------------------------------------------------------------------

// The basic controls of the immersive camera: stability, amplification and speed for head and eyes, the view link
// and the two master switches. Values are on the settings tab's scales and are not range-checked.
class InGameCameraBasicSettingsConfig
{
public:
    InGameCameraBasicSettingsConfig(std::int64_t head_tracking_stability, std::int64_t eye_tracking_stability,
                                    std::int64_t head_tracking_sensitivity, std::int64_t head_tracking_responsiveness,
                                    std::int64_t eye_tracking_sensitivity, std::int64_t eye_tracking_responsiveness,
                                    bool position_linked_to_view, bool enable_response_to_head_tracking,
                                    bool enable_response_to_eye_tracking)
        : _head_tracking_stability(head_tracking_stability)
        , _eye_tracking_stability(eye_tracking_stability)
        , _head_tracking_sensitivity(head_tracking_sensitivity)
        , _head_tracking_responsiveness(head_tracking_responsiveness)
        , _eye_tracking_sensitivity(eye_tracking_sensitivity)
        , _eye_tracking_responsiveness(eye_tracking_responsiveness)
        , _position_linked_to_view(position_linked_to_view)
        , _enable_response_to_head_tracking(enable_response_to_head_tracking)
        , _enable_response_to_eye_tracking(enable_response_to_eye_tracking)
    {
    }

    bool operator==(const InGameCameraBasicSettingsConfig&) const = default;
    // Numbers within the relative tolerance, switches exactly, in field order.
    bool practically_equal(const InGameCameraBasicSettingsConfig& other) const;

    ORVEL_RECORD_FIELD(std::int64_t, head_tracking_stability)
    ORVEL_RECORD_FIELD(std::int64_t, eye_tracking_stability)
    ORVEL_RECORD_FIELD(std::int64_t, head_tracking_sensitivity)
    ORVEL_RECORD_FIELD(std::int64_t, head_tracking_responsiveness)
    ORVEL_RECORD_FIELD(std::int64_t, eye_tracking_sensitivity)
    ORVEL_RECORD_FIELD(std::int64_t, eye_tracking_responsiveness)
    ORVEL_RECORD_FIELD(bool, position_linked_to_view)
    ORVEL_RECORD_FIELD(bool, enable_response_to_head_tracking)
    ORVEL_RECORD_FIELD(bool, enable_response_to_eye_tracking)
};

// The response curve of one axis; a negative max_output inverts the axis.
class InGameCameraAdvancedDoFSettingsConfig
{
public:
    InGameCameraAdvancedDoFSettingsConfig(double abs_max_input, bool enabled, double deadzone, double max_output,
                                          std::int64_t exponent, std::int64_t importance)
        : _abs_max_input(abs_max_input)
        , _enabled(enabled)
        , _deadzone(deadzone)
        , _max_output(max_output)
        , _exponent(exponent)
        , _importance(importance)
    {
    }

    bool operator==(const InGameCameraAdvancedDoFSettingsConfig&) const = default;
    bool practically_equal(const InGameCameraAdvancedDoFSettingsConfig& other) const;

    ORVEL_RECORD_FIELD(double, abs_max_input)
    ORVEL_RECORD_FIELD(bool, enabled)
    ORVEL_RECORD_FIELD(double, deadzone)
    ORVEL_RECORD_FIELD(double, max_output)
    ORVEL_RECORD_FIELD(std::int64_t, exponent)
    ORVEL_RECORD_FIELD(std::int64_t, importance)
};

// One response curve per axis; readers walk the axes in field order by name.
class InGameCameraAdvancedSettingsConfig
{
public:
    InGameCameraAdvancedSettingsConfig(InGameCameraAdvancedDoFSettingsConfig head_yaw,
                                       InGameCameraAdvancedDoFSettingsConfig head_pitch,
                                       InGameCameraAdvancedDoFSettingsConfig head_roll,
                                       InGameCameraAdvancedDoFSettingsConfig head_x,
                                       InGameCameraAdvancedDoFSettingsConfig head_y,
                                       InGameCameraAdvancedDoFSettingsConfig head_z,
                                       InGameCameraAdvancedDoFSettingsConfig eyes_yaw,
                                       InGameCameraAdvancedDoFSettingsConfig eyes_pitch)
        : _head_yaw(std::move(head_yaw))
        , _head_pitch(std::move(head_pitch))
        , _head_roll(std::move(head_roll))
        , _head_x(std::move(head_x))
        , _head_y(std::move(head_y))
        , _head_z(std::move(head_z))
        , _eyes_yaw(std::move(eyes_yaw))
        , _eyes_pitch(std::move(eyes_pitch))
    {
    }

    static constexpr std::array<std::string_view, 8> FIELD_NAMES = {
        "head_yaw", "head_pitch", "head_roll", "head_x", "head_y", "head_z", "eyes_yaw", "eyes_pitch"};

    // Throws std::out_of_range for a name that is not an axis.
    const InGameCameraAdvancedDoFSettingsConfig& axis(std::string_view field_name) const;
    [[nodiscard]] InGameCameraAdvancedSettingsConfig with_axis(std::string_view field_name,
                                                               InGameCameraAdvancedDoFSettingsConfig value) const;

    bool operator==(const InGameCameraAdvancedSettingsConfig&) const = default;
    // Axis by axis in field order; the first that differs decides.
    bool practically_equal(const InGameCameraAdvancedSettingsConfig& other) const;

    ORVEL_RECORD_FIELD(InGameCameraAdvancedDoFSettingsConfig, head_yaw)
    ORVEL_RECORD_FIELD(InGameCameraAdvancedDoFSettingsConfig, head_pitch)
    ORVEL_RECORD_FIELD(InGameCameraAdvancedDoFSettingsConfig, head_roll)
    ORVEL_RECORD_FIELD(InGameCameraAdvancedDoFSettingsConfig, head_x)
    ORVEL_RECORD_FIELD(InGameCameraAdvancedDoFSettingsConfig, head_y)
    ORVEL_RECORD_FIELD(InGameCameraAdvancedDoFSettingsConfig, head_z)
    ORVEL_RECORD_FIELD(InGameCameraAdvancedDoFSettingsConfig, eyes_yaw)
    ORVEL_RECORD_FIELD(InGameCameraAdvancedDoFSettingsConfig, eyes_pitch)
};

// ---- Immersive camera profiles ------------------------------------------------------------------------------

// Where a profile comes from; the integers are stored.
enum class InGameCameraProfileSource : int
{
    LOCAL = 0,
    STEAM = 1,
    MEMORY = 2,
    STEAM_WORKSHOP_MIRROR = 3,
};

template <>
struct EnumMembers<InGameCameraProfileSource> {
    static constexpr const char* type_name = "InGameCameraProfileSource";
    static constexpr std::array<std::pair<InGameCameraProfileSource, const char*>, 4> members = {{
        {InGameCameraProfileSource::LOCAL, "LOCAL"},
        {InGameCameraProfileSource::STEAM, "STEAM"},
        {InGameCameraProfileSource::MEMORY, "MEMORY"},
        {InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR, "STEAM_WORKSHOP_MIRROR"},
    }};
};

// A profile's identity: text for local and built-in profiles, the 64-bit workshop item id otherwise. Any
// combination is a valid value; (LOCAL, "") means that no profile is selected.
class InGameCameraProfileId
{
public:
    using Id = std::variant<std::string, std::int64_t>;

    InGameCameraProfileId(InGameCameraProfileSource source, Id id) : _source(source), _id(std::move(id)) {}

    // The id alone as text: decimal digits for a workshop id.
    std::string text() const;

    bool operator==(const InGameCameraProfileId&) const = default;

    ORVEL_RECORD_FIELD(InGameCameraProfileSource, source)
    ORVEL_RECORD_FIELD(Id, id)
};

template <>
struct std::hash<InGameCameraProfileId> {
    std::size_t operator()(const InGameCameraProfileId& id) const noexcept;
};

// The workshop item a profile is linked to.
class InGameCameraProfileSteamWorkshopInfo
{
public:
    explicit InGameCameraProfileSteamWorkshopInfo(std::int64_t published_file_id) : _published_file_id(published_file_id) {}

    bool operator==(const InGameCameraProfileSteamWorkshopInfo&) const = default;

    ORVEL_RECORD_FIELD(std::int64_t, published_file_id)
};

// One item the user has published on the workshop.
class UploadedCommunityProfileInfo
{
public:
    UploadedCommunityProfileInfo(std::int64_t published_file_id, QString title)
        : _published_file_id(published_file_id)
        , _title(std::move(title))
    {
    }

    bool operator==(const UploadedCommunityProfileInfo&) const = default;

    ORVEL_RECORD_FIELD(std::int64_t, published_file_id)
    ORVEL_RECORD_FIELD(QString, title)
};

// The descriptive part of an immersive camera profile: description, author, game tags and genre tags.
class InGameCameraProfileMetadata
{
public:
    explicit InGameCameraProfileMetadata(QString description, QString author = {}, QStringList games = {},
                                         QStringList genres = {})
        : _description(std::move(description))
        , _author(std::move(author))
        , _games(std::move(games))
        , _genres(std::move(genres))
    {
    }

    bool operator==(const InGameCameraProfileMetadata&) const = default;

    ORVEL_RECORD_FIELD(QString, description)
    ORVEL_RECORD_FIELD(QString, author)
    ORVEL_RECORD_FIELD(QStringList, games)
    ORVEL_RECORD_FIELD(QStringList, genres)
};

// The whole content of one profile.
class InGameCameraProfileSettingsConfig
{
public:
    InGameCameraProfileSettingsConfig(InGameCameraProfileMetadata metadata, InGameCameraBasicSettingsConfig basic_settings,
                                      InGameCameraAdvancedSettingsConfig advanced_settings,
                                      std::optional<InGameCameraProfileSteamWorkshopInfo> steam_workshop_info = std::nullopt)
        : _metadata(std::move(metadata))
        , _basic_settings(std::move(basic_settings))
        , _advanced_settings(std::move(advanced_settings))
        , _steam_workshop_info(std::move(steam_workshop_info))
    {
    }

    bool operator==(const InGameCameraProfileSettingsConfig&) const = default;
    // The camera settings only: metadata and workshop link take no part.
    bool practically_equal(const InGameCameraProfileSettingsConfig& other) const;

    ORVEL_RECORD_FIELD(InGameCameraProfileMetadata, metadata)
    ORVEL_RECORD_FIELD(InGameCameraBasicSettingsConfig, basic_settings)
    ORVEL_RECORD_FIELD(InGameCameraAdvancedSettingsConfig, advanced_settings)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraProfileSteamWorkshopInfo>, steam_workshop_info)
};

// The summary of one known profile, as the profile list shows it.
class InGameCameraProfileInfo
{
public:
    InGameCameraProfileInfo(InGameCameraProfileId id, QString display_name, bool is_mutable,
                            InGameCameraProfileMetadata metadata,
                            std::optional<InGameCameraProfileSteamWorkshopInfo> steam_workshop_info = std::nullopt)
        : _id(std::move(id))
        , _display_name(std::move(display_name))
        , _is_mutable(is_mutable)
        , _metadata(std::move(metadata))
        , _steam_workshop_info(std::move(steam_workshop_info))
    {
    }

    bool operator==(const InGameCameraProfileInfo&) const = default;

    ORVEL_RECORD_FIELD(InGameCameraProfileId, id)
    ORVEL_RECORD_FIELD(QString, display_name)
    ORVEL_RECORD_FIELD(bool, is_mutable)   // "mutable" in the design; a keyword here
    ORVEL_RECORD_FIELD(InGameCameraProfileMetadata, metadata)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraProfileSteamWorkshopInfo>, steam_workshop_info)
};

// ---- Game connections ---------------------------------------------------------------------------------------

// The route by which the game camera output reaches games; the integers are stored.
enum class GameCameraOutputMode : int
{
    THROUGH_OPENTRACK_APPLICATION = 0,
    DEVICE_INTERFACE = 1,
    OPENTRACK_UDP = 2,
};

template <>
struct EnumMembers<GameCameraOutputMode> {
    static constexpr const char* type_name = "GameCameraOutputMode";
    static constexpr std::array<std::pair<GameCameraOutputMode, const char*>, 3> members = {{
        {GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION, "THROUGH_OPENTRACK_APPLICATION"},
        {GameCameraOutputMode::DEVICE_INTERFACE, "DEVICE_INTERFACE"},
        {GameCameraOutputMode::OPENTRACK_UDP, "OPENTRACK_UDP"},
    }};
};

// Which NPClient interface is registered in an install scope; the integers are stored.
enum class NPClientInterfaceMode : int
{
    NOT_INSTALLED = 0,
    COMPATIBILITY = 1,
    OPTIMIZED = 2,
};

template <>
struct EnumMembers<NPClientInterfaceMode> {
    static constexpr const char* type_name = "NPClientInterfaceMode";
    static constexpr std::array<std::pair<NPClientInterfaceMode, const char*>, 3> members = {{
        {NPClientInterfaceMode::NOT_INSTALLED, "NOT_INSTALLED"},
        {NPClientInterfaceMode::COMPATIBILITY, "COMPATIBILITY"},
        {NPClientInterfaceMode::OPTIMIZED, "OPTIMIZED"},
    }};
};

// The application-wide game connection output settings.
class GameConnectionsSettingsConfig
{
public:
    GameConnectionsSettingsConfig(GameCameraOutputMode game_camera_output_mode, std::int64_t opentrack_udp_port,
                                  NPClientInterfaceMode windows_npclient_interface_mode)
        : _game_camera_output_mode(game_camera_output_mode)
        , _opentrack_udp_port(opentrack_udp_port)
        , _windows_npclient_interface_mode(windows_npclient_interface_mode)
    {
    }

    bool operator==(const GameConnectionsSettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(GameCameraOutputMode, game_camera_output_mode)
    ORVEL_RECORD_FIELD(std::int64_t, opentrack_udp_port)
    ORVEL_RECORD_FIELD(NPClientInterfaceMode, windows_npclient_interface_mode)
};

// ---- Software updates ---------------------------------------------------------------------------------------

// The two persisted choices of the software update section.
class SoftwareUpdateSettingsConfig
{
public:
    SoftwareUpdateSettingsConfig(bool automatic_software_updates_enabled, QString software_update_channel)
        : _automatic_software_updates_enabled(automatic_software_updates_enabled)
        , _software_update_channel(std::move(software_update_channel))
    {
    }

    bool operator==(const SoftwareUpdateSettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(bool, automatic_software_updates_enabled)
    ORVEL_RECORD_FIELD(QString, software_update_channel)
};

static_assert(!std::is_default_constructible_v<InGameCameraBasicSettingsConfig>);
static_assert(!std::is_default_constructible_v<InGameCameraAdvancedDoFSettingsConfig>);
static_assert(!std::is_default_constructible_v<InGameCameraAdvancedSettingsConfig>);
static_assert(!std::is_default_constructible_v<InGameCameraProfileId>);
static_assert(!std::is_default_constructible_v<InGameCameraProfileMetadata>);
static_assert(!std::is_default_constructible_v<InGameCameraProfileSettingsConfig>);
static_assert(!std::is_default_constructible_v<InGameCameraProfileInfo>);
static_assert(!std::is_default_constructible_v<GameConnectionsSettingsConfig>);
static_assert(!std::is_default_constructible_v<SoftwareUpdateSettingsConfig>);
