#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <QString>

class QWidget;

// Makes an overlay's Qt Wayland window a layer-shell surface through the LayerShellQt library, which is loaded
// at run time by path and called by exported symbol name, never linked. GUI thread only.
class LayerShellQtOverlayBackend
{
public:
    static constexpr const char* LIBRARY_NAME = "libLayerShellQtInterface.so.6";
    static constexpr const char* LIBRARY_PATH_VARIABLE = "ORVEL_LAYER_SHELL_QT_LIBRARY";

    // Exported names of the library's Window members used here.
    static constexpr const char* SYMBOL_GET = "_ZN12LayerShellQt6Window3getEP7QWindow";
    static constexpr const char* SYMBOL_SET_LAYER = "_ZN12LayerShellQt6Window8setLayerENS0_5LayerE";
    static constexpr const char* SYMBOL_SET_ANCHORS = "_ZN12LayerShellQt6Window10setAnchorsE6QFlagsINS0_6AnchorEE";
    static constexpr const char* SYMBOL_SET_KEYBOARD_INTERACTIVITY =
        "_ZN12LayerShellQt6Window24setKeyboardInteractivityENS0_21KeyboardInteractivityE";
    static constexpr const char* SYMBOL_SET_EXCLUSIVE_ZONE = "_ZN12LayerShellQt6Window16setExclusiveZoneEi";
    static constexpr const char* SYMBOL_SET_ACTIVATE_ON_SHOW = "_ZN12LayerShellQt6Window17setActivateOnShowEb";

    // The library's enumeration values.
    static constexpr int32_t LAYER_OVERLAY = 3;
    static constexpr int32_t ANCHOR_ALL = 1 | 2 | 4 | 8;   // top, bottom, left, right
    static constexpr int32_t KEYBOARD_INTERACTIVITY_NONE = 0;
    static constexpr int32_t EXCLUSIVE_ZONE_IGNORE_OTHERS = -1;

    LayerShellQtOverlayBackend(void* library, std::uintptr_t native_window);

    // A configured backend, or none with the reason; never throws. platform_name is the Qt platform's name.
    static std::pair<std::unique_ptr<LayerShellQtOverlayBackend>, QString> tryCreate(QWidget* widget,
                                                                                     const QString& platform_name);

    std::uintptr_t nativeWindow() const { return _native_window; }

    // The library file to load: the variable's path, else the file beside the resolved executable, else none.
    static std::optional<QString> _findLibrary();
    static std::optional<QString> _findLibrary(const QString& variable_value, const QString& executable_dir);

    // Calls `void Window::symbol(int32_t)` on native_window; throws std::runtime_error when the symbol is missing.
    static void _callIntSetter(void* library, const char* symbol, std::uintptr_t native_window, int32_t value);

private:
    // Never unloaded: the library keeps per-window state for the compositor as long as the process runs.
    void* _library = nullptr;
    std::uintptr_t _native_window = 0;
};
