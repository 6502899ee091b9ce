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
#include <QMetaType>
#include <QStringList>

#include "Common/Backend/backend_api_definitions.h"
#include "Hushlens/GUI/SettingsRecord.h"

// Which desktop features that lead to camera access and tracking the user has switched on.
// Getters answer by value: readers keep pointers to them.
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

    [[nodiscard]] FeaturesEnabledConfig with_privacy_view_enabled(bool value) const
    {
        FeaturesEnabledConfig copy = *this;
        copy._privacy_view_enabled = value;
        return copy;
    }
    [[nodiscard]] FeaturesEnabledConfig with_presence_detection_enabled(bool value) const
    {
        FeaturesEnabledConfig copy = *this;
        copy._presence_detection_enabled = value;
        return copy;
    }
    [[nodiscard]] FeaturesEnabledConfig with_gaze_overlay_enabled(bool value) const
    {
        FeaturesEnabledConfig copy = *this;
        copy._gaze_overlay_enabled = value;
        return copy;
    }
    [[nodiscard]] FeaturesEnabledConfig with_window_switching_enabled(bool value) const
    {
        FeaturesEnabledConfig copy = *this;
        copy._window_switching_enabled = value;
        return copy;
    }
    [[nodiscard]] FeaturesEnabledConfig with_mouse_jump_enabled(bool value) const
    {
        FeaturesEnabledConfig copy = *this;
        copy._mouse_jump_enabled = value;
        return copy;
    }
    [[nodiscard]] FeaturesEnabledConfig with_mouse_warping_enabled(bool value) const
    {
        FeaturesEnabledConfig copy = *this;
        copy._mouse_warping_enabled = value;
        return copy;
    }

    bool operator==(const FeaturesEnabledConfig&) const = default;

private:
    bool _privacy_view_enabled;
    bool _presence_detection_enabled;
    bool _gaze_overlay_enabled;
    bool _window_switching_enabled;
    bool _mouse_jump_enabled;
    bool _mouse_warping_enabled;
};

// ---- Text enumerations ---------------------------------------------------------------------------------------

// The members of a text enumeration with their text values, in declaration order; each one specialises it.
template <typename E>
struct TextEnumMembers;

template <typename E>
std::string_view textValue(E member)
{
    for (const auto& [candidate, text] : TextEnumMembers<E>::members) {
        if (candidate == member)
            return text;
    }
    return TextEnumMembers<E>::members.front().second;
}

// The conversions of a text enumeration: TextEnum<PrivacyMode>::fromString("Dim").
template <typename E>
struct TextEnum {
    // The first member whose text equals the value exactly; none otherwise.
    static std::optional<E> fromString(std::string_view value)
    {
        for (const auto& [member, text] : TextEnumMembers<E>::members) {
            if (text == value)
                return member;
        }
        return std::nullopt;
    }

    // The strict lookup: std::invalid_argument for a text that is no member's value.
    static E fromStringStrict(std::string_view value)
    {
        if (const std::optional<E> member = fromString(value))
            return *member;
        throw std::invalid_argument(std::string(TextEnumMembers<E>::type_name) + ": no member with the value \""
                                    + std::string(value) + "\"");
    }

    static std::vector<E> asArray()
    {
        std::vector<E> out;
        for (const auto& [member, text] : TextEnumMembers<E>::members)
            out.push_back(member);
        return out;
    }

    static std::vector<std::string> asStringArray()
    {
        std::vector<std::string> out;
        for (const auto& [member, text] : TextEnumMembers<E>::members)
            out.emplace_back(text);
        return out;
    }

    // Any index outside the members gives the first member.
    static E fromArrayIndex(int index)
    {
        const auto& members = TextEnumMembers<E>::members;
        if (index < 0 || index >= static_cast<int>(members.size()))
            return members.front().first;
        return members[static_cast<std::size_t>(index)].first;
    }
};

template <typename E>
int toArrayIndex(E member)
{
    const auto& members = TextEnumMembers<E>::members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].first == member)
            return static_cast<int>(i);
    }
    return 0;
}

// How the privacy view hides what the user is not looking at; stored as its text.
enum class PrivacyMode
{
    Blur,
    Dim,
};

template <>
struct TextEnumMembers<PrivacyMode> {
    static constexpr const char* type_name = "PrivacyMode";
    static constexpr std::array<std::pair<PrivacyMode, std::string_view>, 2> members = {{
        {PrivacyMode::Blur, "Blur"},
        {PrivacyMode::Dim, "Dim"},
    }};
};

// Which area around the gaze stays visible; stored as its text.
enum class VisibleAreaMode
{
    Circular,
    Rectangular,
    Window,
};

template <>
struct TextEnumMembers<VisibleAreaMode> {
    static constexpr const char* type_name = "VisibleAreaMode";
    static constexpr std::array<std::pair<VisibleAreaMode, std::string_view>, 3> members = {{
        {VisibleAreaMode::Circular, "Circular"},
        {VisibleAreaMode::Rectangular, "Rectangular"},
        {VisibleAreaMode::Window, "Window"},
    }};
};

// ---- Privacy view, overlay and productivity records ---------------------------------------------------------

// The settings shown in the tray menu.
class TraySettingsConfig
{
public:
    TraySettingsConfig(FeaturesEnabledConfig enabled_features, PrivacyMode privacy_mode, VisibleAreaMode visible_area_mode)
        : _enabled_features(std::move(enabled_features))
        , _privacy_mode(privacy_mode)
        , _visible_area_mode(visible_area_mode)
    {
    }

    bool operator==(const TraySettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(FeaturesEnabledConfig, enabled_features)
    ORVEL_RECORD_FIELD(PrivacyMode, privacy_mode)
    ORVEL_RECORD_FIELD(VisibleAreaMode, visible_area_mode)
};

// The user's values on the gaze overlay tab.
class GazeOverlaySettingsConfig
{
public:
    GazeOverlaySettingsConfig(bool gaze_overlay_enabled, bool gaze_overlay_for_streaming_enabled,
                              std::int64_t gaze_overlay_color_red, std::int64_t gaze_overlay_color_green,
                              std::int64_t gaze_overlay_color_blue, std::int64_t gaze_overlay_color_alpha,
                              std::int64_t gaze_overlay_radius_percentage)
        : _gaze_overlay_enabled(gaze_overlay_enabled)
        , _gaze_overlay_for_streaming_enabled(gaze_overlay_for_streaming_enabled)
        , _gaze_overlay_color_red(gaze_overlay_color_red)
        , _gaze_overlay_color_green(gaze_overlay_color_green)
        , _gaze_overlay_color_blue(gaze_overlay_color_blue)
        , _gaze_overlay_color_alpha(gaze_overlay_color_alpha)
        , _gaze_overlay_radius_percentage(gaze_overlay_radius_percentage)
    {
    }

    bool operator==(const GazeOverlaySettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(bool, gaze_overlay_enabled)
    ORVEL_RECORD_FIELD(bool, gaze_overlay_for_streaming_enabled)
    ORVEL_RECORD_FIELD(std::int64_t, gaze_overlay_color_red)
    ORVEL_RECORD_FIELD(std::int64_t, gaze_overlay_color_green)
    ORVEL_RECORD_FIELD(std::int64_t, gaze_overlay_color_blue)
    ORVEL_RECORD_FIELD(std::int64_t, gaze_overlay_color_alpha)
    ORVEL_RECORD_FIELD(std::int64_t, gaze_overlay_radius_percentage)
};

// The user's values on the productivity-and-privacy tab.
class ProductivityAndPrivacySettingsConfig
{
public:
    ProductivityAndPrivacySettingsConfig(bool window_switching_enabled, bool mouse_jump_enabled, bool mouse_warping_enabled,
                                         std::int64_t window_switching_delay, MouseJumpDestinationMode mouse_jump_mode,
                                         MouseJumpVisualizationMode mouse_jump_previous_visualization_mode,
                                         bool mouse_warp_on_touchpad_touch, bool privacy_view_enabled,
                                         PrivacyMode privacy_mode, VisibleAreaMode visible_area_mode,
                                         bool presence_detection_enabled, std::int64_t blur_intensity,
                                         std::int64_t blur_fade, std::int64_t dim_intensity, std::int64_t dim_fade,
                                         std::int64_t rectangle_width, std::int64_t rectangle_height,
                                         std::int64_t circle_diameter, std::int64_t system_lock_timeout)
        : _window_switching_enabled(window_switching_enabled)
        , _mouse_jump_enabled(mouse_jump_enabled)
        , _mouse_warping_enabled(mouse_warping_enabled)
        , _window_switching_delay(window_switching_delay)
        , _mouse_jump_mode(mouse_jump_mode)
        , _mouse_jump_previous_visualization_mode(mouse_jump_previous_visualization_mode)
        , _mouse_warp_on_touchpad_touch(mouse_warp_on_touchpad_touch)
        , _privacy_view_enabled(privacy_view_enabled)
        , _privacy_mode(privacy_mode)
        , _visible_area_mode(visible_area_mode)
        , _presence_detection_enabled(presence_detection_enabled)
        , _blur_intensity(blur_intensity)
        , _blur_fade(blur_fade)
        , _dim_intensity(dim_intensity)
        , _dim_fade(dim_fade)
        , _rectangle_width(rectangle_width)
        , _rectangle_height(rectangle_height)
        , _circle_diameter(circle_diameter)
        , _system_lock_timeout(system_lock_timeout)
    {
    }

    bool operator==(const ProductivityAndPrivacySettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(bool, window_switching_enabled)
    ORVEL_RECORD_FIELD(bool, mouse_jump_enabled)
    ORVEL_RECORD_FIELD(bool, mouse_warping_enabled)
    ORVEL_RECORD_FIELD(std::int64_t, window_switching_delay)
    ORVEL_RECORD_FIELD(MouseJumpDestinationMode, mouse_jump_mode)
    ORVEL_RECORD_FIELD(MouseJumpVisualizationMode, mouse_jump_previous_visualization_mode)
    ORVEL_RECORD_FIELD(bool, mouse_warp_on_touchpad_touch)
    ORVEL_RECORD_FIELD(bool, privacy_view_enabled)
    ORVEL_RECORD_FIELD(PrivacyMode, privacy_mode)
    ORVEL_RECORD_FIELD(VisibleAreaMode, visible_area_mode)
    ORVEL_RECORD_FIELD(bool, presence_detection_enabled)
    ORVEL_RECORD_FIELD(std::int64_t, blur_intensity)
    ORVEL_RECORD_FIELD(std::int64_t, blur_fade)
    ORVEL_RECORD_FIELD(std::int64_t, dim_intensity)
    ORVEL_RECORD_FIELD(std::int64_t, dim_fade)
    ORVEL_RECORD_FIELD(std::int64_t, rectangle_width)
    ORVEL_RECORD_FIELD(std::int64_t, rectangle_height)
    ORVEL_RECORD_FIELD(std::int64_t, circle_diameter)
    ORVEL_RECORD_FIELD(std::int64_t, system_lock_timeout)
};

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

// ---- Profile edit, upload and share ------------------------------------------------------------------------

// The operations of the profile edit dialog.
enum class ProfileEditAction : int
{
    ADD = 0,
    DUPLICATE = 1,
    EDIT = 2,
    DELETE = 3,
};

template <>
struct EnumMembers<ProfileEditAction> {
    static constexpr const char* type_name = "ProfileEditAction";
    static constexpr std::array<std::pair<ProfileEditAction, const char*>, 4> members = {{
        {ProfileEditAction::ADD, "ADD"},
        {ProfileEditAction::DUPLICATE, "DUPLICATE"},
        {ProfileEditAction::EDIT, "EDIT"},
        {ProfileEditAction::DELETE, "DELETE"},
    }};
};

// A confirmed operation of the profile edit dialog, applied by the main window through the profile store.
class ProfileEditResult
{
public:
    ProfileEditResult(ProfileEditAction action, std::optional<InGameCameraProfileId> source,
                      std::optional<InGameCameraProfileId> destination,
                      std::optional<InGameCameraProfileMetadata> metadata = std::nullopt)
        : _action(action)
        , _source(std::move(source))
        , _destination(std::move(destination))
        , _metadata(std::move(metadata))
    {
    }

    bool operator==(const ProfileEditResult&) const = default;

    ORVEL_RECORD_FIELD(ProfileEditAction, action)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraProfileId>, source)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraProfileId>, destination)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraProfileMetadata>, metadata)
};

// One publication of a local profile on the workshop; no published_file_id: a first publication.
class ProfileUploadRequest
{
public:
    explicit ProfileUploadRequest(QString change_note = {}, std::optional<std::int64_t> published_file_id = std::nullopt,
                                  QString preview_image_path = {})
        : _change_note(std::move(change_note))
        , _published_file_id(published_file_id)
        , _preview_image_path(std::move(preview_image_path))
    {
    }

    bool operator==(const ProfileUploadRequest&) const = default;

    ORVEL_RECORD_FIELD(QString, change_note)
    ORVEL_RECORD_FIELD(std::optional<std::int64_t>, published_file_id)
    ORVEL_RECORD_FIELD(QString, preview_image_path)
};

// The progress of one publication; reported from any thread.
enum class ProfileUploadStatus : int
{
    CREATED = 0,
    PREPARING = 1,
    UPLOADING = 2,
    UPDATED = 3,
    FAILED_TO_PREPARE_UPLOAD_FOLDER = 4,
    FAILED_TO_CREATE = 5,
    FAILED_TO_UPDATE = 6,
};

template <>
struct EnumMembers<ProfileUploadStatus> {
    static constexpr const char* type_name = "ProfileUploadStatus";
    static constexpr std::array<std::pair<ProfileUploadStatus, const char*>, 7> members = {{
        {ProfileUploadStatus::CREATED, "CREATED"},
        {ProfileUploadStatus::PREPARING, "PREPARING"},
        {ProfileUploadStatus::UPLOADING, "UPLOADING"},
        {ProfileUploadStatus::UPDATED, "UPDATED"},
        {ProfileUploadStatus::FAILED_TO_PREPARE_UPLOAD_FOLDER, "FAILED_TO_PREPARE_UPLOAD_FOLDER"},
        {ProfileUploadStatus::FAILED_TO_CREATE, "FAILED_TO_CREATE"},
        {ProfileUploadStatus::FAILED_TO_UPDATE, "FAILED_TO_UPDATE"},
    }};
};

// The outcome of one workshop download request; the values double as the account service's outcome codes.
enum class WorkshopProfileDownloadResult : int
{
    Ok = 0,
    NotFound = 1,
    Timeout = 2,
    PermissionDenied = 3,
    OtherError = 4,
    FailedToSave = 5,
    AlreadyDownloaded = 6,
};

template <>
struct EnumMembers<WorkshopProfileDownloadResult> {
    static constexpr const char* type_name = "WorkshopProfileDownloadResult";
    static constexpr std::array<std::pair<WorkshopProfileDownloadResult, const char*>, 7> members = {{
        {WorkshopProfileDownloadResult::Ok, "Ok"},
        {WorkshopProfileDownloadResult::NotFound, "NotFound"},
        {WorkshopProfileDownloadResult::Timeout, "Timeout"},
        {WorkshopProfileDownloadResult::PermissionDenied, "PermissionDenied"},
        {WorkshopProfileDownloadResult::OtherError, "OtherError"},
        {WorkshopProfileDownloadResult::FailedToSave, "FailedToSave"},
        {WorkshopProfileDownloadResult::AlreadyDownloaded, "AlreadyDownloaded"},
    }};
};

// The item id of a download request's text: trimmed, read as a decimal whole number; none (OtherError) otherwise.
std::optional<std::int64_t> workshop_item_id_from_text(const QString& text);
// The account service's outcome code; no code, or one that names no member, is OtherError.
WorkshopProfileDownloadResult workshop_download_result_from_outcome(std::optional<int> outcome);

// The entries of the share menu; compared with each other only, never stored.
enum class ShareSocials
{
    TWITTER = 0,
    FACEBOOK = 1,
    REDDIT = 2,
    COPY_TO_CLIPBOARD = 3,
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

// The setting of the immersive camera tab: the profile in use; (LOCAL, "") when none is selected.
class InGameCameraSettingsConfig
{
public:
    explicit InGameCameraSettingsConfig(InGameCameraProfileId current_profile_id)
        : _current_profile_id(std::move(current_profile_id))
    {
    }

    bool operator==(const InGameCameraSettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(InGameCameraProfileId, current_profile_id)
};

// Whether the FreeTrack device interface can reach games, and whether another application took it over.
class FreetrackUsabilityInfo
{
public:
    FreetrackUsabilityInfo(bool can_be_used, bool disabled_by_external_application)
        : _can_be_used(can_be_used)
        , _disabled_by_external_application(disabled_by_external_application)
    {
    }

    bool operator==(const FreetrackUsabilityInfo&) const = default;

    ORVEL_RECORD_FIELD(bool, can_be_used)
    ORVEL_RECORD_FIELD(bool, disabled_by_external_application)
};

// What drove the head-tracking output of release 2.4.5; stored as its text, blanks included.
enum class GamingHeadTrackingOutputMode
{
    Head,
    Gaze,
    HeadAndGaze,
};

template <>
struct TextEnumMembers<GamingHeadTrackingOutputMode> {
    static constexpr const char* type_name = "GamingHeadTrackingOutputMode";
    static constexpr std::array<std::pair<GamingHeadTrackingOutputMode, std::string_view>, 3> members = {{
        {GamingHeadTrackingOutputMode::Head, "Head"},
        {GamingHeadTrackingOutputMode::Gaze, "Gaze"},
        {GamingHeadTrackingOutputMode::HeadAndGaze, "Head and Gaze"},
    }};
};

// The head-tracking output settings of release 2.4.5, read to convert them; numbers on a 0 to 100 scale.
class LegacyGamingHeadTrackingOutputSettingsConfig
{
public:
    LegacyGamingHeadTrackingOutputSettingsConfig(GamingHeadTrackingOutputMode gaming_head_tracking_output_mode,
                                                 std::int64_t gaming_head_tracking_output_head_yaw,
                                                 std::int64_t gaming_head_tracking_output_head_pitch,
                                                 std::int64_t gaming_head_tracking_output_gaze_filter,
                                                 std::int64_t gaming_head_tracking_output_gaze_yaw,
                                                 std::int64_t gaming_head_tracking_output_gaze_pitch)
        : _gaming_head_tracking_output_mode(gaming_head_tracking_output_mode)
        , _gaming_head_tracking_output_head_yaw(gaming_head_tracking_output_head_yaw)
        , _gaming_head_tracking_output_head_pitch(gaming_head_tracking_output_head_pitch)
        , _gaming_head_tracking_output_gaze_filter(gaming_head_tracking_output_gaze_filter)
        , _gaming_head_tracking_output_gaze_yaw(gaming_head_tracking_output_gaze_yaw)
        , _gaming_head_tracking_output_gaze_pitch(gaming_head_tracking_output_gaze_pitch)
    {
    }

    bool operator==(const LegacyGamingHeadTrackingOutputSettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(GamingHeadTrackingOutputMode, gaming_head_tracking_output_mode)
    ORVEL_RECORD_FIELD(std::int64_t, gaming_head_tracking_output_head_yaw)
    ORVEL_RECORD_FIELD(std::int64_t, gaming_head_tracking_output_head_pitch)
    ORVEL_RECORD_FIELD(std::int64_t, gaming_head_tracking_output_gaze_filter)
    ORVEL_RECORD_FIELD(std::int64_t, gaming_head_tracking_output_gaze_yaw)
    ORVEL_RECORD_FIELD(std::int64_t, gaming_head_tracking_output_gaze_pitch)
};

// The legacy record the built-in profile for the OpenTrack application is converted from.
inline const LegacyGamingHeadTrackingOutputSettingsConfig& LEGACY_GAMING_HEAD_TRACKING_OUTPUT_SETTINGS_CONFIG_DEFAULT_FOR_OPENTRACK_APP()
{
    static const LegacyGamingHeadTrackingOutputSettingsConfig config(GamingHeadTrackingOutputMode::HeadAndGaze, 50, 50,
                                                                     20, 20, 20);
    return config;
}

// ---- Game install scopes ----------------------------------------------------------------------------------

// Where an install scope comes from; the integers are fixed.
enum class GameInstallScopeSource : int
{
    WINDOWS = 0,
    STEAM_PROTON = 1,
    CROSSOVER = 2,
    WHISKY = 3,
    WINE = 4,
    LUTRIS = 5,
    BOTTLES = 6,
    HEROIC = 7,
    CUSTOM_WINE = 8,
    UNKNOWN = 9,
};

template <>
struct EnumMembers<GameInstallScopeSource> {
    static constexpr const char* type_name = "GameInstallScopeSource";
    static constexpr std::array<std::pair<GameInstallScopeSource, const char*>, 10> members = {{
        {GameInstallScopeSource::WINDOWS, "WINDOWS"},
        {GameInstallScopeSource::STEAM_PROTON, "STEAM_PROTON"},
        {GameInstallScopeSource::CROSSOVER, "CROSSOVER"},
        {GameInstallScopeSource::WHISKY, "WHISKY"},
        {GameInstallScopeSource::WINE, "WINE"},
        {GameInstallScopeSource::LUTRIS, "LUTRIS"},
        {GameInstallScopeSource::BOTTLES, "BOTTLES"},
        {GameInstallScopeSource::HEROIC, "HEROIC"},
        {GameInstallScopeSource::CUSTOM_WINE, "CUSTOM_WINE"},
        {GameInstallScopeSource::UNKNOWN, "UNKNOWN"},
    }};
};

// How many games a change to the scope affects.
enum class GameInstallScopeTargetType : int
{
    SHARED = 0,
    GAME_SPECIFIC = 1,
};

template <>
struct EnumMembers<GameInstallScopeTargetType> {
    static constexpr const char* type_name = "GameInstallScopeTargetType";
    static constexpr std::array<std::pair<GameInstallScopeTargetType, const char*>, 2> members = {{
        {GameInstallScopeTargetType::SHARED, "SHARED"},
        {GameInstallScopeTargetType::GAME_SPECIFIC, "GAME_SPECIFIC"},
    }};
};

// Whether the application can manage the scope's interface wiring.
enum class GameInstallScopeManagedState : int
{
    MANAGED = 0,
    UNMANAGED = 1,
    UNKNOWN = 2,
};

template <>
struct EnumMembers<GameInstallScopeManagedState> {
    static constexpr const char* type_name = "GameInstallScopeManagedState";
    static constexpr std::array<std::pair<GameInstallScopeManagedState, const char*>, 3> members = {{
        {GameInstallScopeManagedState::MANAGED, "MANAGED"},
        {GameInstallScopeManagedState::UNMANAGED, "UNMANAGED"},
        {GameInstallScopeManagedState::UNKNOWN, "UNKNOWN"},
    }};
};

// Whether the scope's wiring matches what the application intends for it.
enum class GameInstallScopeReadinessStatus : int
{
    READY = 0,
    NEEDS_SETUP = 1,
    SETUP_DIFFERS = 2,
    RUNNING_OR_LOCKED = 3,
    MISSING_RUNNER = 4,
    MISSING_FILES = 5,
    UNMANAGED = 6,
    UNKNOWN = 7,
    CONFIGURING = 8,
};

template <>
struct EnumMembers<GameInstallScopeReadinessStatus> {
    static constexpr const char* type_name = "GameInstallScopeReadinessStatus";
    static constexpr std::array<std::pair<GameInstallScopeReadinessStatus, const char*>, 9> members = {{
        {GameInstallScopeReadinessStatus::READY, "READY"},
        {GameInstallScopeReadinessStatus::NEEDS_SETUP, "NEEDS_SETUP"},
        {GameInstallScopeReadinessStatus::SETUP_DIFFERS, "SETUP_DIFFERS"},
        {GameInstallScopeReadinessStatus::RUNNING_OR_LOCKED, "RUNNING_OR_LOCKED"},
        {GameInstallScopeReadinessStatus::MISSING_RUNNER, "MISSING_RUNNER"},
        {GameInstallScopeReadinessStatus::MISSING_FILES, "MISSING_FILES"},
        {GameInstallScopeReadinessStatus::UNMANAGED, "UNMANAGED"},
        {GameInstallScopeReadinessStatus::UNKNOWN, "UNKNOWN"},
        {GameInstallScopeReadinessStatus::CONFIGURING, "CONFIGURING"},
    }};
};

// One install scope. Built on the install-scope manager's worker and handed to the GUI thread by queued signals.
class GameInstallScopeConfig
{
public:
    GameInstallScopeConfig(QString stable_id, GameInstallScopeSource source, GameInstallScopeTargetType target_type,
                           QString user_facing_label, QString install_scope_impact_summary,
                           QString prefix_or_bottle_path = {}, QString app_id_or_game_identifier = {},
                           QString runner_path = {}, QString runner_source = {},
                           NPClientInterfaceMode npclient_interface_mode = NPClientInterfaceMode::NOT_INSTALLED,
                           GameInstallScopeManagedState managed_state = GameInstallScopeManagedState::UNKNOWN,
                           GameInstallScopeReadinessStatus readiness_status = GameInstallScopeReadinessStatus::UNKNOWN,
                           QString readiness_error_details = {}, double last_verification_timestamp_sec = 0.0,
                           std::int64_t schema_version = 1)
        : _stable_id(std::move(stable_id))
        , _source(source)
        , _target_type(target_type)
        , _user_facing_label(std::move(user_facing_label))
        , _install_scope_impact_summary(std::move(install_scope_impact_summary))
        , _prefix_or_bottle_path(std::move(prefix_or_bottle_path))
        , _app_id_or_game_identifier(std::move(app_id_or_game_identifier))
        , _runner_path(std::move(runner_path))
        , _runner_source(std::move(runner_source))
        , _npclient_interface_mode(npclient_interface_mode)
        , _managed_state(managed_state)
        , _readiness_status(readiness_status)
        , _readiness_error_details(std::move(readiness_error_details))
        , _last_verification_timestamp_sec(last_verification_timestamp_sec)
        , _schema_version(schema_version)
    {
    }

    bool operator==(const GameInstallScopeConfig&) const = default;

    ORVEL_RECORD_FIELD(QString, stable_id)
    ORVEL_RECORD_FIELD(GameInstallScopeSource, source)
    ORVEL_RECORD_FIELD(GameInstallScopeTargetType, target_type)
    ORVEL_RECORD_FIELD(QString, user_facing_label)
    ORVEL_RECORD_FIELD(QString, install_scope_impact_summary)
    ORVEL_RECORD_FIELD(QString, prefix_or_bottle_path)
    ORVEL_RECORD_FIELD(QString, app_id_or_game_identifier)
    ORVEL_RECORD_FIELD(QString, runner_path)
    ORVEL_RECORD_FIELD(QString, runner_source)
    ORVEL_RECORD_FIELD(NPClientInterfaceMode, npclient_interface_mode)
    ORVEL_RECORD_FIELD(GameInstallScopeManagedState, managed_state)
    ORVEL_RECORD_FIELD(GameInstallScopeReadinessStatus, readiness_status)
    ORVEL_RECORD_FIELD(QString, readiness_error_details)
    ORVEL_RECORD_FIELD(double, last_verification_timestamp_sec)
    ORVEL_RECORD_FIELD(std::int64_t, schema_version)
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

// ---- Hotkeys ------------------------------------------------------------------------------------------------

// The ten global hotkey actions. The values are fixed: a binding's detection id is value * 3 + slot.
enum class HotkeyActionId : int
{
    QUICK_RECALIBRATION = 0,
    TOGGLE_PRIVACY_VIEW = 1,
    OPEN_TRAY = 2,
    MOUSE_WARPING = 3,
    TOGGLE_IN_GAME_CAMERA_ACTIVE = 4,
    TOGGLE_IN_GAME_CAMERA_ZEROED = 5,
    TOGGLE_EYE_TRACKING_OVERLAY = 6,
    TOGGLE_TRACKER = 7,
    TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED = 8,
    TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED = 9,
};

template <>
struct EnumMembers<HotkeyActionId> {
    static constexpr const char* type_name = "HotkeyActionId";
    static constexpr std::array<std::pair<HotkeyActionId, const char*>, 10> members = {{
        {HotkeyActionId::QUICK_RECALIBRATION, "QUICK_RECALIBRATION"},
        {HotkeyActionId::TOGGLE_PRIVACY_VIEW, "TOGGLE_PRIVACY_VIEW"},
        {HotkeyActionId::OPEN_TRAY, "OPEN_TRAY"},
        {HotkeyActionId::MOUSE_WARPING, "MOUSE_WARPING"},
        {HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ACTIVE, "TOGGLE_IN_GAME_CAMERA_ACTIVE"},
        {HotkeyActionId::TOGGLE_IN_GAME_CAMERA_ZEROED, "TOGGLE_IN_GAME_CAMERA_ZEROED"},
        {HotkeyActionId::TOGGLE_EYE_TRACKING_OVERLAY, "TOGGLE_EYE_TRACKING_OVERLAY"},
        {HotkeyActionId::TOGGLE_TRACKER, "TOGGLE_TRACKER"},
        {HotkeyActionId::TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED, "TOGGLE_IN_GAME_CAMERA_EYE_TRACKING_ENABLED"},
        {HotkeyActionId::TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED, "TOGGLE_IN_GAME_CAMERA_HEAD_TRACKING_ENABLED"},
    }};
};

// The detection id of the binding in slot 0 to 2 of an action.
int hotkey_detection_id(HotkeyActionId action, int slot);
HotkeyActionId hotkey_action_of_detection_id(int detection_id);   // std::invalid_argument outside 0 to 29

// The user's values on the hotkeys tab: the bindings of each action. Field order is not value order.
class HotkeysSettingsConfig
{
public:
    HotkeysSettingsConfig(HotkeyActionHotkeys quick_recalibration_hotkeys, HotkeyActionHotkeys toggle_privacy_view_hotkeys,
                          HotkeyActionHotkeys open_tray_hotkeys, HotkeyActionHotkeys mouse_warping_hotkeys,
                          HotkeyActionHotkeys toggle_in_game_camera_active_hotkeys,
                          HotkeyActionHotkeys toggle_in_game_camera_zeroed_hotkeys,
                          HotkeyActionHotkeys toggle_eye_tracking_overlay_hotkeys,
                          HotkeyActionHotkeys toggle_in_game_camera_eye_tracking_enabled_hotkeys,
                          HotkeyActionHotkeys toggle_in_game_camera_head_tracking_enabled_hotkeys,
                          HotkeyActionHotkeys toggle_tracker_hotkeys)
        : _quick_recalibration_hotkeys(std::move(quick_recalibration_hotkeys))
        , _toggle_privacy_view_hotkeys(std::move(toggle_privacy_view_hotkeys))
        , _open_tray_hotkeys(std::move(open_tray_hotkeys))
        , _mouse_warping_hotkeys(std::move(mouse_warping_hotkeys))
        , _toggle_in_game_camera_active_hotkeys(std::move(toggle_in_game_camera_active_hotkeys))
        , _toggle_in_game_camera_zeroed_hotkeys(std::move(toggle_in_game_camera_zeroed_hotkeys))
        , _toggle_eye_tracking_overlay_hotkeys(std::move(toggle_eye_tracking_overlay_hotkeys))
        , _toggle_in_game_camera_eye_tracking_enabled_hotkeys(std::move(toggle_in_game_camera_eye_tracking_enabled_hotkeys))
        , _toggle_in_game_camera_head_tracking_enabled_hotkeys(std::move(toggle_in_game_camera_head_tracking_enabled_hotkeys))
        , _toggle_tracker_hotkeys(std::move(toggle_tracker_hotkeys))
    {
    }

    static constexpr std::array<std::string_view, 10> FIELD_NAMES = {
        "quick_recalibration_hotkeys", "toggle_privacy_view_hotkeys", "open_tray_hotkeys", "mouse_warping_hotkeys",
        "toggle_in_game_camera_active_hotkeys", "toggle_in_game_camera_zeroed_hotkeys",
        "toggle_eye_tracking_overlay_hotkeys", "toggle_in_game_camera_eye_tracking_enabled_hotkeys",
        "toggle_in_game_camera_head_tracking_enabled_hotkeys", "toggle_tracker_hotkeys"};

    // The field of an action, by name: its member name in lower case with "_hotkeys".
    static std::string field_name(HotkeyActionId action);
    // The action of a field name; none for a name that is no field.
    static std::optional<HotkeyActionId> action_of_field(std::string_view field_name);

    const HotkeyActionHotkeys& hotkeys(HotkeyActionId action) const;
    [[nodiscard]] HotkeysSettingsConfig with_hotkeys(HotkeyActionId action, HotkeyActionHotkeys value) const;

    bool operator==(const HotkeysSettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(HotkeyActionHotkeys, quick_recalibration_hotkeys)
    ORVEL_RECORD_FIELD(HotkeyActionHotkeys, toggle_privacy_view_hotkeys)
    ORVEL_RECORD_FIELD(HotkeyActionHotkeys, open_tray_hotkeys)
    ORVEL_RECORD_FIELD(HotkeyActionHotkeys, mouse_warping_hotkeys)
    ORVEL_RECORD_FIELD(HotkeyActionHotkeys, toggle_in_game_camera_active_hotkeys)
    ORVEL_RECORD_FIELD(HotkeyActionHotkeys, toggle_in_game_camera_zeroed_hotkeys)
    ORVEL_RECORD_FIELD(HotkeyActionHotkeys, toggle_eye_tracking_overlay_hotkeys)
    ORVEL_RECORD_FIELD(HotkeyActionHotkeys, toggle_in_game_camera_eye_tracking_enabled_hotkeys)
    ORVEL_RECORD_FIELD(HotkeyActionHotkeys, toggle_in_game_camera_head_tracking_enabled_hotkeys)
    ORVEL_RECORD_FIELD(HotkeyActionHotkeys, toggle_tracker_hotkeys)

private:
    HotkeyActionHotkeys* _field(HotkeyActionId action);
};

// ---- Application version ------------------------------------------------------------------------------------

// A version as three numbers.
class AppVersion
{
public:
    AppVersion(std::int64_t major, std::int64_t minor, std::int64_t patch) : _major(major), _minor(minor), _patch(patch) {}

    bool operator==(const AppVersion&) const = default;

    ORVEL_RECORD_FIELD(std::int64_t, major)
    ORVEL_RECORD_FIELD(std::int64_t, minor)
    ORVEL_RECORD_FIELD(std::int64_t, patch)
};

// The first three dot-separated decimal pieces ("2.06.0003" is 2, 6, 3); none for fewer pieces or a piece that is
// not decimal digits.
std::optional<AppVersion> parse_app_version(std::string_view text);

// What the user had before and what this version offers, for presenting an update.
class AppUpdateInfo
{
public:
    AppUpdateInfo(AppVersion app_version, std::optional<AppVersion> app_version_from_previous_launch,
                  std::optional<InGameCameraProfileInfo> current_profile_info,
                  std::optional<InGameCameraProfileInfo> default_profile_info,
                  std::optional<InGameCameraProfileInfo> default_profile_for_opentrack_info,
                  std::optional<InGameCameraProfileInfo> profile_info_from_orvel_2_4_5 = std::nullopt,
                  std::optional<InGameCameraProfileInfo> profile_info_from_orvel_2_5_2 = std::nullopt)
        : _app_version(std::move(app_version))
        , _app_version_from_previous_launch(std::move(app_version_from_previous_launch))
        , _current_profile_info(std::move(current_profile_info))
        , _default_profile_info(std::move(default_profile_info))
        , _default_profile_for_opentrack_info(std::move(default_profile_for_opentrack_info))
        , _profile_info_from_orvel_2_4_5(std::move(profile_info_from_orvel_2_4_5))
        , _profile_info_from_orvel_2_5_2(std::move(profile_info_from_orvel_2_5_2))
    {
    }

    bool operator==(const AppUpdateInfo&) const = default;

    ORVEL_RECORD_FIELD(AppVersion, app_version)
    ORVEL_RECORD_FIELD(std::optional<AppVersion>, app_version_from_previous_launch)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraProfileInfo>, current_profile_info)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraProfileInfo>, default_profile_info)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraProfileInfo>, default_profile_for_opentrack_info)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraProfileInfo>, profile_info_from_orvel_2_4_5)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraProfileInfo>, profile_info_from_orvel_2_5_2)
};

// ---- Settings dialog tabs -----------------------------------------------------------------------------------

// The text without any character outside ASCII (every byte of a multi-byte UTF-8 sequence goes).
std::string without_non_ascii(std::string_view text);

// A connected camera as the camera pickers list it. The name keeps only its ASCII characters.
class CameraDescription
{
public:
    CameraDescription(std::string unique_id, std::string_view name, std::vector<std::string> formats)
        : _unique_id(std::move(unique_id))
        , _name(without_non_ascii(name))
        , _formats(std::move(formats))
    {
    }

    bool operator==(const CameraDescription&) const = default;

    ORVEL_RECORD_FIELD(std::string, unique_id)
    ORVEL_RECORD_FIELD(std::string, name)
    ORVEL_RECORD_FIELD(std::vector<std::string>, formats)   // in the camera layer's order
};

// The camera part of the tracker tab.
class CameraSettingsConfig
{
public:
    CameraSettingsConfig(DeviceConfig device, std::string main_screen_uid, double camera_tilt,
                         CameraPosition camera_position)
        : _device(std::move(device))
        , _main_screen_uid(std::move(main_screen_uid))
        , _camera_tilt(camera_tilt)
        , _camera_position(camera_position)
    {
    }

    bool operator==(const CameraSettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(DeviceConfig, device)
    ORVEL_RECORD_FIELD(std::string, main_screen_uid)   // empty when none has been chosen
    ORVEL_RECORD_FIELD(double, camera_tilt)            // degrees
    ORVEL_RECORD_FIELD(CameraPosition, camera_position)
};

// The user's values on the tracker tab. A negative head_stability_override leaves the adaptive head rotation
// filter fields unused.
class TrackerSettingsConfig
{
public:
    TrackerSettingsConfig(std::int64_t head_tracking_filtering_amount, std::int64_t gaze_filtering_amount,
                          double head_tracking_translation_beta, double head_tracking_translation_fcmin,
                          double head_tracking_rotation_beta, double head_tracking_rotation_fcmin,
                          double head_rotation_adaptive_exponent, double head_rotation_adaptive_importance,
                          double head_rotation_adaptive_normalization_speed,
                          double head_rotation_adaptive_max_cutoff_freq_hz, double head_stability_override,
                          double head_rotation_adaptive_deadzone, TrackedEyesUsage eyes_selection,
                          std::optional<CameraSettingsConfig> camera_settings,
                          std::int64_t one_point_calibration_overlay_opacity_percentage)
        : _head_tracking_filtering_amount(head_tracking_filtering_amount)
        , _gaze_filtering_amount(gaze_filtering_amount)
        , _head_tracking_translation_beta(head_tracking_translation_beta)
        , _head_tracking_translation_fcmin(head_tracking_translation_fcmin)
        , _head_tracking_rotation_beta(head_tracking_rotation_beta)
        , _head_tracking_rotation_fcmin(head_tracking_rotation_fcmin)
        , _head_rotation_adaptive_exponent(head_rotation_adaptive_exponent)
        , _head_rotation_adaptive_importance(head_rotation_adaptive_importance)
        , _head_rotation_adaptive_normalization_speed(head_rotation_adaptive_normalization_speed)
        , _head_rotation_adaptive_max_cutoff_freq_hz(head_rotation_adaptive_max_cutoff_freq_hz)
        , _head_stability_override(head_stability_override)
        , _head_rotation_adaptive_deadzone(head_rotation_adaptive_deadzone)
        , _eyes_selection(eyes_selection)
        , _camera_settings(std::move(camera_settings))
        , _one_point_calibration_overlay_opacity_percentage(one_point_calibration_overlay_opacity_percentage)
    {
    }

    bool operator==(const TrackerSettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(std::int64_t, head_tracking_filtering_amount)
    ORVEL_RECORD_FIELD(std::int64_t, gaze_filtering_amount)
    ORVEL_RECORD_FIELD(double, head_tracking_translation_beta)
    ORVEL_RECORD_FIELD(double, head_tracking_translation_fcmin)
    ORVEL_RECORD_FIELD(double, head_tracking_rotation_beta)
    ORVEL_RECORD_FIELD(double, head_tracking_rotation_fcmin)
    ORVEL_RECORD_FIELD(double, head_rotation_adaptive_exponent)
    ORVEL_RECORD_FIELD(double, head_rotation_adaptive_importance)
    ORVEL_RECORD_FIELD(double, head_rotation_adaptive_normalization_speed)   // degrees
    ORVEL_RECORD_FIELD(double, head_rotation_adaptive_max_cutoff_freq_hz)
    ORVEL_RECORD_FIELD(double, head_stability_override)
    ORVEL_RECORD_FIELD(double, head_rotation_adaptive_deadzone)   // degrees
    ORVEL_RECORD_FIELD(TrackedEyesUsage, eyes_selection)
    ORVEL_RECORD_FIELD(std::optional<CameraSettingsConfig>, camera_settings)   // absent: no camera part
    ORVEL_RECORD_FIELD(std::int64_t, one_point_calibration_overlay_opacity_percentage)
};

// The user's values on the system tab.
class SystemSettingsConfig
{
public:
    SystemSettingsConfig(PowerMode power_mode, std::string graphics_device, bool run_at_startup,
                         bool start_tracker_at_app_launch, std::string language_locale)
        : _power_mode(power_mode)
        , _graphics_device(std::move(graphics_device))
        , _run_at_startup(run_at_startup)
        , _start_tracker_at_app_launch(start_tracker_at_app_launch)
        , _language_locale(std::move(language_locale))
    {
    }

    bool operator==(const SystemSettingsConfig&) const = default;

    ORVEL_RECORD_FIELD(PowerMode, power_mode)
    ORVEL_RECORD_FIELD(std::string, graphics_device)   // empty: the default device
    ORVEL_RECORD_FIELD(bool, run_at_startup)
    ORVEL_RECORD_FIELD(bool, start_tracker_at_app_launch)
    ORVEL_RECORD_FIELD(std::string, language_locale)   // a locale code, or "System Default"
};

// The user's values on the whole settings dialog, one part per tab. Complete: every part present, with the
// tracker's camera part. Modified: only the parts that changed are present (within the tracker part, the camera
// part only when it changed); an absent part is left as stored.
class SettingsConfig
{
public:
    SettingsConfig(std::optional<TrackerSettingsConfig> tracker_settings,
                   std::optional<SystemSettingsConfig> system_settings,
                   std::optional<HotkeysSettingsConfig> hotkeys_settings,
                   std::optional<GazeOverlaySettingsConfig> gaze_overlay_settings,
                   std::optional<InGameCameraSettingsConfig> in_game_camera_settings,
                   std::optional<GameConnectionsSettingsConfig> game_connections_settings,
                   std::optional<ProductivityAndPrivacySettingsConfig> productivity_and_privacy_settings)
        : _tracker_settings(std::move(tracker_settings))
        , _system_settings(std::move(system_settings))
        , _hotkeys_settings(std::move(hotkeys_settings))
        , _gaze_overlay_settings(std::move(gaze_overlay_settings))
        , _in_game_camera_settings(std::move(in_game_camera_settings))
        , _game_connections_settings(std::move(game_connections_settings))
        , _productivity_and_privacy_settings(std::move(productivity_and_privacy_settings))
    {
    }

    bool operator==(const SettingsConfig&) const = default;

    // Every part present, and the tracker part with its camera part.
    bool is_complete() const;
    // No part present: nothing to save.
    bool is_empty() const;

    ORVEL_RECORD_FIELD(std::optional<TrackerSettingsConfig>, tracker_settings)
    ORVEL_RECORD_FIELD(std::optional<SystemSettingsConfig>, system_settings)
    ORVEL_RECORD_FIELD(std::optional<HotkeysSettingsConfig>, hotkeys_settings)
    ORVEL_RECORD_FIELD(std::optional<GazeOverlaySettingsConfig>, gaze_overlay_settings)
    ORVEL_RECORD_FIELD(std::optional<InGameCameraSettingsConfig>, in_game_camera_settings)
    ORVEL_RECORD_FIELD(std::optional<GameConnectionsSettingsConfig>, game_connections_settings)
    ORVEL_RECORD_FIELD(std::optional<ProductivityAndPrivacySettingsConfig>, productivity_and_privacy_settings)
};

// The settings dialog's form for saving: each part equal to the one the dialog was filled with becomes absent; in a
// changed tracker part, an unchanged camera part becomes absent. A hotkeys part is equal when every action holds the
// same bindings in the same order, empty slots aside.
SettingsConfig settings_dialog_modified_config(const SettingsConfig& filled_with, const SettingsConfig& from_tabs);

// The quick setup wizard's form for saving: at most the tracker part (the given one with the chosen camera part,
// when that differs from the given camera part) and the hotkeys part (the given one with the chosen recentre hotkey
// as first slot, when it differs from the first slot given; the other two slots kept).
SettingsConfig setup_wizard_modified_config(const TrackerSettingsConfig& given_tracker_settings,
                                            const HotkeysSettingsConfig& given_hotkeys_settings,
                                            const CameraSettingsConfig& chosen_camera_settings,
                                            const HotkeySpecification& chosen_recalibration_hotkey);

// What a window shows after the stored settings went from `reference` to `changed` elsewhere while it showed `shown`:
// each field the change reached takes its new value (a change to a field the user edited wins), every other field
// keeps what is shown, so an edit not yet saved stays, even beside the change. A part absent from `changed` keeps
// what is shown; a part absent from `reference` or `shown` takes `changed` whole. Within a camera's device, the
// camera, its format and its access go together.
CameraSettingsConfig camera_settings_changed_beside_edits(const CameraSettingsConfig& reference,
                                                          const CameraSettingsConfig& shown,
                                                          const CameraSettingsConfig& changed);
SettingsConfig settings_changed_beside_edits(const SettingsConfig& reference, const SettingsConfig& shown,
                                             const SettingsConfig& changed);

static_assert(!std::is_default_constructible_v<FeaturesEnabledConfig>);
static_assert(!std::is_default_constructible_v<CameraDescription>);
static_assert(!std::is_default_constructible_v<CameraSettingsConfig>);
static_assert(!std::is_default_constructible_v<TrackerSettingsConfig>);
static_assert(!std::is_default_constructible_v<SystemSettingsConfig>);
static_assert(!std::is_default_constructible_v<SettingsConfig>);
static_assert(!std::is_default_constructible_v<TraySettingsConfig>);
static_assert(!std::is_default_constructible_v<GazeOverlaySettingsConfig>);
static_assert(!std::is_default_constructible_v<ProductivityAndPrivacySettingsConfig>);
static_assert(!std::is_default_constructible_v<HotkeysSettingsConfig>);
static_assert(!std::is_default_constructible_v<AppVersion>);
static_assert(!std::is_default_constructible_v<AppUpdateInfo>);
static_assert(!std::is_default_constructible_v<GameInstallScopeConfig>);
static_assert(!std::is_default_constructible_v<ProfileEditResult>);

Q_DECLARE_METATYPE(GameInstallScopeConfig)
Q_DECLARE_METATYPE(ProfileUploadStatus)
Q_DECLARE_METATYPE(WorkshopProfileDownloadResult)
static_assert(!std::is_default_constructible_v<InGameCameraBasicSettingsConfig>);
static_assert(!std::is_default_constructible_v<InGameCameraAdvancedDoFSettingsConfig>);
static_assert(!std::is_default_constructible_v<InGameCameraAdvancedSettingsConfig>);
static_assert(!std::is_default_constructible_v<InGameCameraProfileId>);
static_assert(!std::is_default_constructible_v<InGameCameraProfileMetadata>);
static_assert(!std::is_default_constructible_v<InGameCameraProfileSettingsConfig>);
static_assert(!std::is_default_constructible_v<InGameCameraProfileInfo>);
static_assert(!std::is_default_constructible_v<GameConnectionsSettingsConfig>);
static_assert(!std::is_default_constructible_v<SoftwareUpdateSettingsConfig>);

