#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QString>
#include <QStringList>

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

    const QString& description() const { return _description; }
    const QString& author() const { return _author; }
    const QStringList& games() const { return _games; }
    const QStringList& genres() const { return _genres; }

    bool operator==(const InGameCameraProfileMetadata&) const = default;

private:
    QString _description;
    QString _author;
    QStringList _games;
    QStringList _genres;
};
