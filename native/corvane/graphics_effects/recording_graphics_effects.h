#pragma once
#include <memory>
#include <string>
#include <vector>

#include "corvane/graphics_effects/graphics_effects.h"

// A fake module for tests: every effect it builds writes each call it receives, as one line such as
// "DesktopOverlayGazeEffect.set_ellipse_view(288, 288)", into the shared call log. GUI thread only.
namespace corvane::graphics_effects {

class RecordingGraphicsEffects
{
public:
    RecordingGraphicsEffects();

    // The module to install; `with_screen` false leaves out the screen type.
    GraphicsEffectsModule module(bool with_screen = true) const;

    const std::vector<std::string>& calls() const { return *_calls; }
    void clear() { _calls->clear(); }

    // Shortest text that reads back as the same double ("7.111111111111112", "0.65", "0.0").
    static std::string format_double(double value);
    static std::string format_screen(const Screen& screen);

private:
    std::shared_ptr<std::vector<std::string>> _calls;
};

}   // namespace corvane::graphics_effects
