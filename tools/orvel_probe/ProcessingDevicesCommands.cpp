// processing-devices: the system page's processing-device entries for a GPU list read on standard input.
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <corvane/oculith_utils/gpu_enumeration.h>

#include "Common/Utils/Json.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "tools/orvel_probe/ProbeCommands.h"

namespace {

using orvel_json::Value;

// [{"guid": "A", "integrated": true}, ...]; throws on anything else.
std::vector<corvane::oculith_utils::CoreProcessingGpuInfo> _read_gpus(const std::string& text)
{
    const Value list = orvel_json::parse(text);
    if (!list.is_array())
        throw std::invalid_argument("standard input must hold a JSON array of GPUs");
    std::vector<corvane::oculith_utils::CoreProcessingGpuInfo> gpus;
    int index = 0;
    for (const Value& entry : list) {
        if (!entry.is_object() || !entry.contains("guid") || !entry["guid"].is_string())
            throw std::invalid_argument("every GPU needs a text \"guid\"");
        const bool integrated = entry.contains("integrated") && entry["integrated"].is_boolean()
                                && entry["integrated"].get<bool>();
        gpus.push_back({entry["guid"].get<std::string>(), integrated, index++});
    }
    return gpus;
}

}   // namespace

int probe_processing_devices(const ProbeArguments& arguments)
{
    if (!arguments.empty()) {
        std::fputs("usage: orvel_probe processing-devices < GPUS.json\n", stderr);
        return 2;
    }
    try {
        const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
        const auto gpus = _read_gpus(input);
        Info::initialize(AppInfo());
        corvane::oculith_utils::stand_in::set_gpu_infos(gpus);
        const GraphicsDeviceSelectionUIMapping mapping;

        Value entries = Value::array();
        for (const auto& [label, number] : mapping.getUIStringArray())
            entries.push_back(Value::array({label.toStdString(), number}));
        const int gpu_count = static_cast<int>(gpus.size());
        const int default_gpu_idx = GraphicsDevice::enumerateGPUsForUseAndGetPreferredIfAvailable().second;
        Value guid_for_index = Value::array();
        for (int index = -1; index <= gpu_count + 1; ++index)
            guid_for_index.push_back(mapping.getGuidFromUIArrayIndex(index));
        Value index_for_guid = Value::object();
        std::vector<std::string> identifiers = {"", "CPU"};
        for (const auto& gpu : gpus)
            identifiers.push_back(gpu.guid);
        identifiers.push_back("no-such-gpu");
        for (const std::string& identifier : identifiers)
            index_for_guid[identifier] = mapping.getUIArrayIndexFromGuid(identifier);

        const Value result{{"entries", entries},
                           {"default_gpu_idx", default_gpu_idx},
                           {"shown", mapping.getNumShownProcessingDevices()},
                           {"guid_for_index", guid_for_index},
                           {"index_for_guid", index_for_guid}};
        std::printf("%s\n", orvel_json::dump(result).c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "processing-devices: %s\n", error.what());
        return 2;
    }
}
