#include "Common/GUI/LayerShellQtOverlayBackend.h"

#include <QWidget>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace {

// Names the layer-shell library for one test.
class LayerShellLibraryVariable : public orvel_test::ScopedEnv
{
public:
    explicit LayerShellLibraryVariable(const char* path)
        : orvel_test::ScopedEnv(LayerShellQtOverlayBackend::LIBRARY_PATH_VARIABLE, std::string(path))
    {
    }
};

std::string _recordedCalls(const char* library)
{
    void* handle = ::dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        return "<not loaded>";
    auto calls = reinterpret_cast<const char* (*)()>(::dlsym(handle, "fake_layer_shell_calls"));
    std::string text = calls != nullptr ? calls() : "<no record>";
    ::dlclose(handle);   // only drops the reference taken here
    return text;
}

// A backend keeps the library loaded for the rest of the process: an earlier case's calls are dropped.
void _clearRecordedCalls(const char* library)
{
    void* handle = ::dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        return;
    if (auto clear = reinterpret_cast<void (*)()>(::dlsym(handle, "fake_layer_shell_clear_calls")))
        clear();
    ::dlclose(handle);
}

enum class Candidate { None, Variable, BesideExecutable };

struct FindLibraryCase
{
    const char* name;
    bool variable_file_exists;
    bool variable_empty;
    bool beside_file_exists;
    Candidate expected;
};

class LayerShellQtOverlayBackendFindTest : public ::testing::TestWithParam<FindLibraryCase>
{
};

TEST_P(LayerShellQtOverlayBackendFindTest, TriesTheVariableThenTheFileBesideTheExecutable)
{
    orvel_test::ScratchFolder scratch;
    const QString dir = QString::fromStdString(scratch.path().string());
    const QString variable_file = dir + "/custom/liblayer.so";
    const QString beside_file = dir + "/" + LayerShellQtOverlayBackend::LIBRARY_NAME;
    if (GetParam().variable_file_exists)
        scratch.write_file("custom/liblayer.so", "x");
    if (GetParam().beside_file_exists)
        scratch.write_file(LayerShellQtOverlayBackend::LIBRARY_NAME, "x");
    const QString variable = GetParam().variable_empty ? QString() : variable_file;

    const std::optional<QString> found = LayerShellQtOverlayBackend::_findLibrary(variable, dir);
    switch (GetParam().expected) {
    case Candidate::None:
        EXPECT_FALSE(found.has_value());
        break;
    case Candidate::Variable:
        EXPECT_EQ(found, variable_file);
        break;
    case Candidate::BesideExecutable:
        EXPECT_EQ(found, beside_file);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerShellQtOverlayBackendFindTest,
    ::testing::Values(FindLibraryCase{"VariableWinsOverTheFileBeside", true, false, true, Candidate::Variable},
                      FindLibraryCase{"MissingVariableFileFallsBack", false, false, true, Candidate::BesideExecutable},
                      FindLibraryCase{"MissingVariableFileAndNothingBeside", false, false, false, Candidate::None},
                      FindLibraryCase{"EmptyVariableIsUnset", true, true, true, Candidate::BesideExecutable},
                      FindLibraryCase{"NeitherCandidate", false, true, false, Candidate::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayerShellQtOverlayBackendTest, TheDefaultLookupReadsTheVariable)
{
    LayerShellLibraryVariable variable(FAKE_LAYER_SHELL_QT_LIBRARY);
    EXPECT_EQ(LayerShellQtOverlayBackend::_findLibrary(), QString(FAKE_LAYER_SHELL_QT_LIBRARY));
}

TEST(LayerShellQtOverlayBackendTest, ActsOnlyOnWayland)
{
    LayerShellLibraryVariable variable(FAKE_LAYER_SHELL_QT_LIBRARY);
    QWidget widget;
    (void)widget.winId();
    auto [backend, status] = LayerShellQtOverlayBackend::tryCreate(&widget, "xcb");
    EXPECT_EQ(backend, nullptr);
    EXPECT_EQ(status, "not-wayland");
}

TEST(LayerShellQtOverlayBackendTest, WithoutALibraryFileThereIsNoBackend)
{
    LayerShellLibraryVariable variable("/nonexistent/libLayerShellQtInterface.so.6");
    QWidget widget;
    (void)widget.winId();
    auto [backend, status] = LayerShellQtOverlayBackend::tryCreate(&widget, "wayland");
    EXPECT_EQ(backend, nullptr);
    EXPECT_EQ(status, "library-not-found");
}

TEST(LayerShellQtOverlayBackendTest, ConfiguresTheWindowAsAnOverlaySurfaceThatNeverTakesTheFocus)
{
    LayerShellLibraryVariable variable(FAKE_LAYER_SHELL_QT_LIBRARY);
    _clearRecordedCalls(FAKE_LAYER_SHELL_QT_LIBRARY);
    QWidget widget;
    (void)widget.winId();
    auto [backend, status] = LayerShellQtOverlayBackend::tryCreate(&widget, "wayland");
    ASSERT_NE(backend, nullptr) << status.toStdString();
    EXPECT_EQ(status, "configured");
    EXPECT_NE(backend->nativeWindow(), 0u);
    EXPECT_EQ(_recordedCalls(FAKE_LAYER_SHELL_QT_LIBRARY),
              "get window;setLayer 3;setAnchors 15;setKeyboardInteractivity 0;setExclusiveZone -1;"
              "setActivateOnShow false;");
}

TEST(LayerShellQtOverlayBackendTest, AMissingSymbolEndsTheAttemptWithItsName)
{
    LayerShellLibraryVariable variable(FAKE_LAYER_SHELL_QT_INCOMPLETE_LIBRARY);
    QWidget widget;
    (void)widget.winId();
    auto [backend, status] = LayerShellQtOverlayBackend::tryCreate(&widget, "wayland");
    EXPECT_EQ(backend, nullptr);
    EXPECT_EQ(status.toStdString(), std::string("missing-symbol:") + LayerShellQtOverlayBackend::SYMBOL_SET_ACTIVATE_ON_SHOW);
}

TEST(LayerShellQtOverlayBackendTest, AWidgetWithoutANativeWindowIsReported)
{
    LayerShellLibraryVariable variable(FAKE_LAYER_SHELL_QT_LIBRARY);
    QWidget widget;
    auto [backend, status] = LayerShellQtOverlayBackend::tryCreate(&widget, "wayland");
    EXPECT_EQ(backend, nullptr);
    EXPECT_EQ(status, "no-window-handle");
}

}   // namespace
