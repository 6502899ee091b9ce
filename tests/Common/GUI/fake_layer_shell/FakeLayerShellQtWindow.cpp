// The window interface the overlay backend expects of the layer-shell library, declared here so that the
// compiler produces the exported names; every call is appended to a text the test reads back.
#include <QFlags>
#include <cstdint>
#include <string>

class QWindow;

namespace {
std::string _calls;
}

namespace LayerShellQt {

class Window
{
public:
    enum Layer { LayerBackground = 0, LayerBottom = 1, LayerTop = 2, LayerOverlay = 3 };
    enum Anchor { AnchorNone = 0, AnchorTop = 1, AnchorBottom = 2, AnchorLeft = 4, AnchorRight = 8 };
    enum KeyboardInteractivity { KeyboardInteractivityNone = 0, KeyboardInteractivityExclusive = 1 };

    __attribute__((visibility("default"))) static Window* get(QWindow* window);
    __attribute__((visibility("default"))) void setLayer(Layer layer);
    __attribute__((visibility("default"))) void setAnchors(QFlags<Anchor> anchors);
    __attribute__((visibility("default"))) void setKeyboardInteractivity(KeyboardInteractivity interactivity);
    __attribute__((visibility("default"))) void setExclusiveZone(int32_t zone);
#ifndef FAKE_LAYER_SHELL_WITHOUT_ACTIVATE_ON_SHOW
    __attribute__((visibility("default"))) void setActivateOnShow(bool activate_on_show);
#endif
};

Window* Window::get(QWindow* window)
{
    static Window instance;
    _calls += std::string("get ") + (window != nullptr ? "window" : "null") + ";";
    return &instance;
}

void Window::setLayer(Layer layer)
{
    _calls += "setLayer " + std::to_string(layer) + ";";
}

void Window::setAnchors(QFlags<Anchor> anchors)
{
    _calls += "setAnchors " + std::to_string(anchors.toInt()) + ";";
}

void Window::setKeyboardInteractivity(KeyboardInteractivity interactivity)
{
    _calls += "setKeyboardInteractivity " + std::to_string(interactivity) + ";";
}

void Window::setExclusiveZone(int32_t zone)
{
    _calls += "setExclusiveZone " + std::to_string(zone) + ";";
}

#ifndef FAKE_LAYER_SHELL_WITHOUT_ACTIVATE_ON_SHOW
void Window::setActivateOnShow(bool activate_on_show)
{
    _calls += std::string("setActivateOnShow ") + (activate_on_show ? "true" : "false") + ";";
}
#endif

}   // namespace LayerShellQt

extern "C" __attribute__((visibility("default"))) const char* fake_layer_shell_calls()
{
    return _calls.c_str();
}

// The library stays loaded once a backend opened it, so each test starts its own record.
extern "C" __attribute__((visibility("default"))) void fake_layer_shell_clear_calls()
{
    _calls.clear();
}
