#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/graphics_effects/graphics_effects.h"

// A fake module that records every call it receives, constructors and releases included, as one JSON line:
// {"object": "DesktopOverlayGazeEffect#1", "call": "set_ellipse_view", "args": [288, 288]}. n counts the instances
// of each class from 1; screens are [x, y, width, height], enumeration members their names ("SPEED"), reals the
// shortest text that reads back as the same double. Kept in memory, and appended to a file when one is given.
// GUI thread, like the module it stands for.
namespace corvane::graphics_effects {

class RecordingGraphicsEffects
{
public:
    // `journal_file`: each line is also appended to it, flushed at once (a failing write is dropped).
    explicit RecordingGraphicsEffects(std::optional<std::filesystem::path> journal_file = std::nullopt);

    // The module to install; `with_screen` false leaves out the screen type.
    GraphicsEffectsModule module(bool with_screen = true) const;

    // Every line so far, in order.
    std::vector<std::string> calls() const;
    // "<object>.<call>" of every line, in order ("DesktopOverlayGazeEffect#1.new").
    std::vector<std::string> sequence() const;
    // The argument list text of every line with that call, in order ("[288, 288]").
    std::vector<std::string> args_of(const std::string& call) const;
    // Forgets the lines; the instance counts go on.
    void clear();

    static std::string format_double(double value);
    static std::string format_screen(const Screen& screen);   // "[x, y, width, height]"

    struct Journal;

private:
    std::shared_ptr<Journal> _journal;
};

// The recording fake the loader takes when CORVANE_GRAPHICS_EFFECTS_RECORD names a file; one per process.
RecordingGraphicsEffects& recording_graphics_effects_for_journal(const std::filesystem::path& journal_file);

}   // namespace corvane::graphics_effects
