#include "corvane/oculith/head_tracker_module.h"

#include <stdexcept>

#include "corvane/modules/module_file.h"
#include "corvane/oculith/engine.h"
#include "corvane/oculith/head_pose.h"
#include "corvane/oculith/logs.h"

namespace corvane::oculith {

namespace {

constexpr const char* CANNOT_BE_LOADED = "the tracking engine cannot be loaded: ";

modules::ModuleTable<CorvaneHeadTrackerApi>& _table()
{
    static modules::ModuleTable<CorvaneHeadTrackerApi> table;
    return table;
}

bool _complete(const CorvaneHeadTrackerApi* api)
{
    return api != nullptr && api->size >= sizeof(CorvaneHeadTrackerApi) && api->create != nullptr
           && api->destroy != nullptr && api->set_filter != nullptr && api->track != nullptr
           && api->find_all != nullptr && api->last_error != nullptr;
}

// The table of the module in `file`, or null with the reason appended to `reasons`.
const CorvaneHeadTrackerApi* _load(const std::string& file, std::string& reasons)
{
    const auto module = modules::open_module(file, CORVANE_HEAD_TRACKER_ENTRY, reasons);
    if (!module)
        return nullptr;
    const auto entry = reinterpret_cast<CorvaneHeadTrackerEntry>(module->entry);
    const CorvaneHeadTrackerApi* api = entry != nullptr ? entry() : nullptr;
    if (!_complete(api)) {
        modules::refuse_module(*module, file, "not a head tracker module of this version", reasons);
        return nullptr;
    }
    return api;
}

// The module's table; throws the reason it cannot be loaded, logged the first time.
const CorvaneHeadTrackerApi* _loaded_api()
{
    const auto loaded = _table().get(CORVANE_HEAD_TRACKER_MODULE_FILE, CORVANE_HEAD_TRACKER_BUILD_MODULE, _load,
                                     [](const std::string& reasons) {
                                         // Without the first "; ".
                                         return CANNOT_BE_LOADED + (reasons.size() > 2 ? reasons.substr(2) : reasons);
                                     });
    if (loaded.api != nullptr)
        return loaded.api;
    if (loaded.just_failed)
        core_log("oculith: " + loaded.error);
    throw std::runtime_error(loaded.error);
}

void _log_line(const char* line) noexcept
try {
    if (line != nullptr)
        core_log(line);
} catch (...) {
}

CorvaneHeadTrackerPicture _picture(const oculith_utils::Image2d& rgb)
{
    if (rgb.pixel_format != oculith_utils::PixelFormat::R8G8B8_UINT || !rgb.has_consistent_size() || rgb.width <= 0
        || rgb.height <= 0)
        return {nullptr, 0, 0};
    return {rgb.bytes.data(), rgb.width, rgb.height};
}

CorvaneHeadTrackerView _view(const PinholeIntrinsics& intrinsics, const DetectionRectangle& search)
{
    return {intrinsics.fx, intrinsics.fy, intrinsics.cx, intrinsics.cy,
            search.x,      search.y,      search.width, search.height};
}

TrackedHead _head(const CorvaneHeadTrackerHead& head)
{
    TrackedHead tracked;
    tracked.score = head.score;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            tracked.head_to_camera.rotation.rows[i][j] = head.rotation[i * 3 + j];
    }
    tracked.head_to_camera.translation = {head.translation[0], head.translation[1], head.translation[2]};
    return tracked;
}

}   // namespace

ModuleHeadTracker::ModuleHeadTracker()
    : _api(_loaded_api())
    , _tracker(_api->create(nullptr, _log_line), Destroy{_api})
{
    if (_tracker == nullptr)
        throw std::runtime_error(std::string(CANNOT_BE_LOADED) + "the module made no tracker");
}

void ModuleHeadTracker::_throw_failure(const char* operation) const
{
    const char* why = _api->last_error(_tracker.get());
    throw std::runtime_error(std::string("head tracker ") + operation + " failed: "
                             + (why != nullptr && *why != '\0' ? why : "no reason given"));
}

void ModuleHeadTracker::set_filter_settings(const PoseFilterSettings& settings)
{
    const CorvaneHeadTrackerFilter filter{settings.enabled ? 1 : 0, settings.rotation_min_cutoff_hz,
                                          settings.rotation_beta, settings.translation_min_cutoff_hz,
                                          settings.translation_beta};
    if (_api->set_filter(_tracker.get(), &filter) != 0)
        _throw_failure("filter setting");
}

std::optional<TrackedHead> ModuleHeadTracker::track(const oculith_utils::Image2d& rgb, double timestamp,
                                                    const PinholeIntrinsics& intrinsics,
                                                    const DetectionRectangle& search)
{
    const CorvaneHeadTrackerPicture picture = _picture(rgb);
    const CorvaneHeadTrackerView view = _view(intrinsics, search);
    CorvaneHeadTrackerHead head{};
    const int found = _api->track(_tracker.get(), &picture, timestamp, &view, &head);
    if (found < 0)
        _throw_failure("tracking");
    if (found == 0)
        return std::nullopt;
    return _head(head);
}

std::vector<TrackedHead> ModuleHeadTracker::find_all(const oculith_utils::Image2d& rgb,
                                                     const PinholeIntrinsics& intrinsics, int max_people,
                                                     const DetectionRectangle& search)
{
    if (max_people <= 0)
        return {};
    const CorvaneHeadTrackerPicture picture = _picture(rgb);
    const CorvaneHeadTrackerView view = _view(intrinsics, search);
    _heads.resize(static_cast<std::size_t>(max_people));
    const int found = _api->find_all(_tracker.get(), &picture, &view, _heads.data(), max_people);
    if (found < 0)
        _throw_failure("search");
    std::vector<TrackedHead> people;
    for (int i = 0; i < found && i < max_people; ++i)
        people.push_back(_head(_heads[static_cast<std::size_t>(i)]));
    return people;
}

namespace testing {

void use_head_tracker_module(const std::string& file)
{
    _table().use_file(file);
}

}   // namespace testing

}   // namespace corvane::oculith
