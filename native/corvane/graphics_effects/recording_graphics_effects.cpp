#include "corvane/graphics_effects/recording_graphics_effects.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <utility>

namespace corvane::graphics_effects {

struct RecordingGraphicsEffects::Journal
{
    struct Line
    {
        std::string object;
        std::string call;
        std::string args;
        std::string text;
    };

    std::optional<std::filesystem::path> file;
    mutable std::mutex lock;   // guards everything below; the effects are GUI-thread objects, the log is cheap to guard
    std::vector<Line> lines;
    std::map<std::string, int> instances;

    std::string new_object(const std::string& class_name)
    {
        std::lock_guard held(lock);
        return class_name + "#" + std::to_string(++instances[class_name]);
    }

    void add(const std::string& object, const std::string& call, const std::string& args)
    {
        std::string text = "{\"object\": \"" + object + "\", \"call\": \"" + call + "\", \"args\": " + args + "}";
        std::lock_guard held(lock);
        if (file) {
            std::ofstream out(*file, std::ios::app);
            out << text << '\n';
        }
        lines.push_back(Line{object, call, args, std::move(text)});
    }
};

namespace {

using JournalPtr = std::shared_ptr<RecordingGraphicsEffects::Journal>;

std::string json_text(const std::string& value)
{
    std::string out = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string json_bool(bool value)
{
    return value ? "true" : "false";
}

std::string list(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : ", ") + items[i];
    return out + "]";
}

std::string blur_quality_name(BlurQualityMode mode)
{
    switch (mode) {
    case BlurQualityMode::SPEED: return "SPEED";
    case BlurQualityMode::BALANCED: return "BALANCED";
    case BlurQualityMode::QUALITY: return "QUALITY";
    }
    return std::to_string(static_cast<int>(mode));
}

// One recorded instance: its name in the journal, and a line for each call.
class Recorded
{
protected:
    Recorded(JournalPtr journal, const std::string& class_name)
        : _journal(std::move(journal))
        , _object(_journal->new_object(class_name))
    {
    }

    void _record(const std::string& call, const std::vector<std::string>& args = {})
    {
        _journal->add(_object, call, list(args));
    }

private:
    JournalPtr _journal;
    std::string _object;
};

class RecordingWindowSwitchingGazeEffect : public WindowSwitchingGazeEffect, private Recorded
{
public:
    explicit RecordingWindowSwitchingGazeEffect(JournalPtr journal)
        : Recorded(std::move(journal), "WindowSwitchingGazeEffect")
    {
        _record("new");
    }
    ~RecordingWindowSwitchingGazeEffect() override { _record("release"); }

    void set_minimum_time_gazed_at_window_to_change_focus_in_ms(int delay_ms) override
    {
        _record("set_minimum_time_gazed_at_window_to_change_focus_in_ms", {std::to_string(delay_ms)});
    }
    void start() override { _record("start"); }
    void stop() override { _record("stop"); }
    void update_screen(const Screen& main_screen) override
    {
        _record("update_screen", {RecordingGraphicsEffects::format_screen(main_screen)});
    }
    void update_gaze_info(bool lost, double x, double y) override
    {
        _record("update_gaze_info", {json_bool(lost), RecordingGraphicsEffects::format_double(x),
                                     RecordingGraphicsEffects::format_double(y)});
    }
};

class RecordingDesktopOverlayGazeEffect : public DesktopOverlayGazeEffect, private Recorded
{
public:
    RecordingDesktopOverlayGazeEffect(JournalPtr journal, const std::string& window_name, const Screen& main_screen,
                                      const std::vector<Screen>& secondary_screens,
                                      const std::vector<std::string>& excluded_window_classes,
                                      BlurQualityMode blur_quality_mode)
        : Recorded(std::move(journal), "DesktopOverlayGazeEffect")
    {
        std::vector<std::string> secondary;
        for (const Screen& screen : secondary_screens)
            secondary.push_back(RecordingGraphicsEffects::format_screen(screen));
        std::vector<std::string> excluded;
        for (const std::string& window_class : excluded_window_classes)
            excluded.push_back(json_text(window_class));
        _record("new", {json_text(window_name), RecordingGraphicsEffects::format_screen(main_screen), list(secondary),
                        list(excluded), json_text(blur_quality_name(blur_quality_mode))});
    }
    ~RecordingDesktopOverlayGazeEffect() override { _record("release"); }

    void start() override { _record("start"); }
    void stop() override { _record("stop"); }
    void set_ellipse_view(int radius_x_px, int radius_y_px) override
    {
        _record("set_ellipse_view", {std::to_string(radius_x_px), std::to_string(radius_y_px)});
    }
    void set_rectangle_view(int left_px, int right_px, int top_px, int bottom_px) override
    {
        _record("set_rectangle_view", {std::to_string(left_px), std::to_string(right_px), std::to_string(top_px),
                                       std::to_string(bottom_px)});
    }
    void set_window_view() override { _record("set_window_view"); }
    void set_blur_effect() override { _record("set_blur_effect"); }
    void set_blur_effect_std(double blur_std_px) override
    {
        _record("set_blur_effect_std", {RecordingGraphicsEffects::format_double(blur_std_px)});
    }
    void set_darken_effect() override { _record("set_darken_effect"); }
    void set_darken_effect_opacity(double opacity) override
    {
        _record("set_darken_effect_opacity", {RecordingGraphicsEffects::format_double(opacity)});
    }
    void set_view_shape_blur_std(double fade_std_px) override
    {
        _record("set_view_shape_blur_std", {RecordingGraphicsEffects::format_double(fade_std_px)});
    }
    void update_main_screen_gaze_info(bool lost, double x, double y) override
    {
        _record("update_main_screen_gaze_info", {json_bool(lost), RecordingGraphicsEffects::format_double(x),
                                                 RecordingGraphicsEffects::format_double(y)});
    }
    void update_secondary_screen_gaze_info(int secondary_screen_position, bool lost) override
    {
        _record("update_secondary_screen_gaze_info", {std::to_string(secondary_screen_position), json_bool(lost)});
    }
};

}   // namespace

RecordingGraphicsEffects::RecordingGraphicsEffects(std::optional<std::filesystem::path> journal_file)
    : _journal(std::make_shared<Journal>())
{
    _journal->file = std::move(journal_file);
}

GraphicsEffectsModule RecordingGraphicsEffects::module(bool with_screen) const
{
    JournalPtr journal = _journal;
    GraphicsEffectsModule module;
    module.window_switching_gaze_effect = [journal]() -> std::unique_ptr<WindowSwitchingGazeEffect> {
        return std::make_unique<RecordingWindowSwitchingGazeEffect>(journal);
    };
    module.desktop_overlay_gaze_effect =
        [journal](const std::string& window_name, const Screen& main_screen, const std::vector<Screen>& secondary_screens,
                  const std::vector<std::string>& excluded_window_classes,
                  BlurQualityMode blur_quality_mode) -> std::unique_ptr<DesktopOverlayGazeEffect> {
        return std::make_unique<RecordingDesktopOverlayGazeEffect>(journal, window_name, main_screen, secondary_screens,
                                                                   excluded_window_classes, blur_quality_mode);
    };
    module.has_blur_quality_mode = true;
    if (with_screen) {
        module.screen = [journal](int x, int y, int width, int height) {
            journal->add(journal->new_object("GraphicsEffectScreen"), "new",
                         list({std::to_string(x), std::to_string(y), std::to_string(width), std::to_string(height)}));
            return Screen{x, y, width, height};
        };
    }
    return module;
}

std::vector<std::string> RecordingGraphicsEffects::calls() const
{
    std::lock_guard held(_journal->lock);
    std::vector<std::string> out;
    for (const Journal::Line& line : _journal->lines)
        out.push_back(line.text);
    return out;
}

std::vector<std::string> RecordingGraphicsEffects::sequence() const
{
    std::lock_guard held(_journal->lock);
    std::vector<std::string> out;
    for (const Journal::Line& line : _journal->lines)
        out.push_back(line.object + "." + line.call);
    return out;
}

std::vector<std::string> RecordingGraphicsEffects::args_of(const std::string& call) const
{
    std::lock_guard held(_journal->lock);
    std::vector<std::string> out;
    for (const Journal::Line& line : _journal->lines) {
        if (line.call == call)
            out.push_back(line.args);
    }
    return out;
}

void RecordingGraphicsEffects::clear()
{
    std::lock_guard held(_journal->lock);
    _journal->lines.clear();
}

std::string RecordingGraphicsEffects::format_double(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return text;
}

std::string RecordingGraphicsEffects::format_screen(const Screen& screen)
{
    return list({std::to_string(screen.x), std::to_string(screen.y), std::to_string(screen.width),
                 std::to_string(screen.height)});
}

RecordingGraphicsEffects& recording_graphics_effects_for_journal(const std::filesystem::path& journal_file)
{
    // Effects built from its module share the journal, so they may outlive it.
    static RecordingGraphicsEffects recorder(journal_file);
    return recorder;
}

}   // namespace corvane::graphics_effects
