#include "Common/GUI/LayerShellQtOverlayBackend.h"

#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

namespace {

#ifdef Q_OS_LINUX
void* _resolve(void* library, const char* symbol)
{
    void* function = ::dlsym(library, symbol);
    if (function == nullptr)
        throw std::runtime_error(std::string("missing-symbol:") + symbol);
    return function;
}
#endif

}   // namespace

LayerShellQtOverlayBackend::LayerShellQtOverlayBackend(void* library, std::uintptr_t native_window)
    : _library(library), _native_window(native_window)
{
}

std::optional<QString> LayerShellQtOverlayBackend::_findLibrary()
{
    QString executable_dir;
    const QString executable = QCoreApplication::applicationFilePath();
    if (!executable.isEmpty()) {
        const QString resolved = QFileInfo(executable).canonicalFilePath();
        executable_dir = QFileInfo(resolved.isEmpty() ? executable : resolved).absolutePath();
    }
    return _findLibrary(qEnvironmentVariable(LIBRARY_PATH_VARIABLE), executable_dir);
}

std::optional<QString> LayerShellQtOverlayBackend::_findLibrary(const QString& variable_value,
                                                               const QString& executable_dir)
{
    QStringList candidates;
    if (!variable_value.isEmpty())
        candidates << variable_value;
    if (!executable_dir.isEmpty())
        candidates << QDir(executable_dir).filePath(LIBRARY_NAME);
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return candidate;
    return std::nullopt;
}

void LayerShellQtOverlayBackend::_callIntSetter(void* library, const char* symbol, std::uintptr_t native_window,
                                                int32_t value)
{
#ifdef Q_OS_LINUX
    // A member taking one enumeration, flags or integer value: the object's address goes first, by the C++ ABI.
    using Setter = void (*)(void*, int32_t);
    auto setter = reinterpret_cast<Setter>(_resolve(library, symbol));
    setter(reinterpret_cast<void*>(native_window), value);
#else
    (void)library;
    (void)native_window;
    (void)value;
    throw std::runtime_error(std::string("not-linux:") + symbol);
#endif
}

std::pair<std::unique_ptr<LayerShellQtOverlayBackend>, QString>
LayerShellQtOverlayBackend::tryCreate(QWidget* widget, const QString& platform_name)
{
#ifndef Q_OS_LINUX
    (void)widget;
    (void)platform_name;
    return {nullptr, "not-linux"};
#else
    try {
        if (!platform_name.toLower().startsWith("wayland"))
            return {nullptr, "not-wayland"};
        const std::optional<QString> path = _findLibrary();
        if (!path)
            return {nullptr, "library-not-found"};
        void* library = ::dlopen(QFile::encodeName(*path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* error = ::dlerror();
            return {nullptr, QString("library-load-failed:") + QString::fromLocal8Bit(error ? error : "")};
        }
        QWindow* window = widget == nullptr ? nullptr : widget->windowHandle();
        if (window == nullptr)
            return {nullptr, "no-window-handle"};

        using Accessor = void* (*)(QWindow*);
        auto get = reinterpret_cast<Accessor>(_resolve(library, SYMBOL_GET));
        void* layer_window = get(window);
        if (layer_window == nullptr)
            return {nullptr, "no-layer-shell-window"};
        const auto native_window = reinterpret_cast<std::uintptr_t>(layer_window);

        _callIntSetter(library, SYMBOL_SET_LAYER, native_window, LAYER_OVERLAY);
        _callIntSetter(library, SYMBOL_SET_ANCHORS, native_window, ANCHOR_ALL);
        _callIntSetter(library, SYMBOL_SET_KEYBOARD_INTERACTIVITY, native_window, KEYBOARD_INTERACTIVITY_NONE);
        _callIntSetter(library, SYMBOL_SET_EXCLUSIVE_ZONE, native_window, EXCLUSIVE_ZONE_IGNORE_OTHERS);
        using BoolSetter = void (*)(void*, bool);
        auto set_activate_on_show = reinterpret_cast<BoolSetter>(_resolve(library, SYMBOL_SET_ACTIVATE_ON_SHOW));
        set_activate_on_show(layer_window, false);

        return {std::make_unique<LayerShellQtOverlayBackend>(library, native_window), "configured"};
    } catch (const std::exception& error) {
        return {nullptr, QString::fromStdString(error.what())};
    } catch (...) {
        return {nullptr, "unexpected-error"};
    }
#endif
}
