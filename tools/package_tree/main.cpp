// Test tool, not shipped: prints where the package tree puts each shipped file for this process,
// classified with a chosen packaged-build flag and system.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

#include "Hushlens/Runtime/PackageTree.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

using namespace PackageTree;

void _print(const char* key, const std::function<std::string()>& value)
{
    std::string text;
    try {
        text = value();
    } catch (const std::exception& error) {
        text = std::string("ERROR: ") + error.what();
    }
    std::printf("%s=%s\n", key, text.c_str());
}

std::string _text(const OptionalPath& path)
{
    return path ? path->string() : std::string();
}

int _usage()
{
    std::fprintf(stderr, "usage: package_tree_probe [--frozen] [--system Linux|Darwin|Windows]\n");
    return 2;
}

int _run_tool(int argc, char* argv[])
{
    PackageContext context = process_context();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frozen") == 0) {
            context.frozen = true;
        } else if (std::strcmp(argv[i], "--system") == 0 && i + 1 < argc) {
            context.system_name = argv[++i];
            if (context.system_name != "Linux" && context.system_name != "Darwin" && context.system_name != "Windows")
                return _usage();
        } else {
            return _usage();
        }
    }
    try {
        context.kind = classify_runtime_package_kind(context);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ERROR: %s\n", error.what());
        return 1;
    }
    if (auto core = macos_packaged_core_path(context))
        ::setenv("OCULITH_SDK_ROOT", core->string().c_str(), 1);

    _print("kind", [&] { return runtime_package_kind_name(context.kind); });
    _print("OCULITH_SDK_ROOT", [] {
        const char* value = std::getenv("OCULITH_SDK_ROOT");
        return std::string(value != nullptr ? value : "");
    });
    _print("release_notes_dir", [&] { return _text(get_bundled_release_notes_dir(context)); });
    _print("credits", [&] { return get_credits_file_path(context).string(); });
    _print("crashpad", [&] { return get_crashpad_handler_path(context).string(); });
    _print("update_channel", [&] { return get_linux_appimage_update_channel(context).value_or(""); });
    _print("input_package", [&] { return get_linux_input_install_package_dir(context).string(); });
    _print("keyinput_server", [&] { return _text(get_linux_keyinput_server_path(context)); });
    _print("native_runtime", [&] { return get_orvel_sdk_native_runtime_source_path(context).string(); });
    _print("windows_runtime_md", [&] { return get_orvel_sdk_windows_runtime_source_path(context, "md").string(); });
    _print("windows_runtime_mt", [&] { return get_orvel_sdk_windows_runtime_source_path(context, "mt").string(); });
    _print("wine_modules", [&] { return get_wine_optimized_modules_dir(context).string(); });
    _print("opentrack", [&] { return get_custom_opentrack_executable_path(context).string(); });
    return 0;
}

}   // namespace

int main(int argc, char* argv[])
{
    return tool_args::checked_output_status("package_tree_probe", _run_tool(argc, argv));
}
