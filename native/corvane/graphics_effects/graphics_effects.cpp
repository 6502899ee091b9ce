#include "corvane/graphics_effects/graphics_effects.h"

#include <cstdlib>

#include "corvane/graphics_effects/recording_graphics_effects.h"

namespace corvane::graphics_effects {

namespace {

struct LoaderState
{
    std::optional<GraphicsEffectsModule> installed;
    int load_count = 0;
};

LoaderState& loader_state()
{
    static LoaderState state;
    return state;
}

}   // namespace

std::optional<GraphicsEffectsModule> load_graphics_effects_module()
{
    LoaderState& state = loader_state();
    ++state.load_count;
    if (state.installed)
        return state.installed;
    // Only a recording journal is made here: the environment names a file to append to, nothing more.
    const char* journal_file = std::getenv("CORVANE_GRAPHICS_EFFECTS_RECORD");
    if (journal_file != nullptr && journal_file[0] != '\0')
        return recording_graphics_effects_for_journal(journal_file).module();
    return std::nullopt;
}

GraphicsEffectsBinding bind_graphics_effects(const std::optional<GraphicsEffectsModule>& module)
{
    GraphicsEffectsBinding binding;
    if (!module)
        return binding;
    binding.window_switching_gaze_effect = module->window_switching_gaze_effect;
    binding.desktop_overlay_gaze_effect = module->desktop_overlay_gaze_effect;
    binding.has_blur_quality_mode = module->has_blur_quality_mode;
    binding.graphics_effect_screen = module->screen;
    binding.available = binding.window_switching_gaze_effect && binding.desktop_overlay_gaze_effect
                        && binding.has_blur_quality_mode && binding.graphics_effect_screen;
    return binding;
}

int graphics_effects_load_count()
{
    return loader_state().load_count;
}

void install_graphics_effects_module_for_testing(std::optional<GraphicsEffectsModule> module)
{
    LoaderState& state = loader_state();
    state.installed = std::move(module);
    state.load_count = 0;
}

}   // namespace corvane::graphics_effects
