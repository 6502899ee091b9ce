#include "Common/Utils/Template/TemplateSettingsManager.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/FileRead.h"
#include "Common/Utils/MoveAside.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"
#include "Common/Utils/Template/Obfuscation.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MASKED_SUFFIX = ".bin";
constexpr std::string_view CORRUPT_TAG = "corrupt";

// Content that is there but unusable; only such a file is moved aside.
class UnusableContent : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

std::string _error_with_path(const std::exception& error, const std::string& path)
{
    if (dynamic_cast<const fs::filesystem_error*>(&error) != nullptr)
        return error.what();   // already names the path
    return std::string(error.what()) + " [" + path + "]";
}

// A settings file the user keeps elsewhere and links in (a dotfiles folder) is written where the link leads, so the
// link stays and the file it names gets the save; a link to anything but a regular file is replaced as before.
fs::path _written_path(const fs::path& file_path)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file_path, error)) || !fs::is_regular_file(fs::status(file_path, error)))
        return file_path;
    fs::path resolved = fs::canonical(file_path, error);
    return error ? file_path : resolved;
}

}   // namespace

TemplateSettingsManager::TemplateSettingsManager(std::string file_path, std::string app_name, std::string app_version)
    : QObject(nullptr), _file_path(std::move(file_path)), _app_name(std::move(app_name)),
      _app_version(std::move(app_version))
{
    if (fs::path(_file_path).parent_path().empty()) {
        throw fs::filesystem_error("cannot create settings folder", _file_path,
                                   std::error_code(ENOENT, std::generic_category()));
    }
    try {
        _create_folder();
    } catch (const fs::filesystem_error& error) {
        // A file where a folder belongs, a read-only or foreign parent: the store runs in memory, and each save
        // meets the same cause again, so this is its one line.
        _note_failure(error);
    }
}

void TemplateSettingsManager::_create_folder()
{
    fs::create_directories(fs::path(_file_path).parent_path());
    _folder_made = true;
}

void TemplateSettingsManager::setProperty(const std::string& property_id, const Value& value, bool emit_signal,
                                          bool save_to_file)
{
    Value one = Value::object();
    one[property_id] = value;
    setProperties(one, emit_signal, save_to_file);
}

TemplateSettingsManager::Value TemplateSettingsManager::getProperty(const std::string& property_id)
{
    const Value result = getProperties({property_id});
    const auto found = result.find(property_id);
    return found == result.end() ? Value() : *found;
}

void TemplateSettingsManager::setProperties(const Value& properties_values_dictionary, bool emit_signal,
                                            bool save_to_file)
{
    std::vector<std::string> to_emit;
    std::vector<std::string> refused;
    if (properties_values_dictionary.is_object()) {
        for (const auto& [property_id, value] : properties_values_dictionary.items()) {
            Entry* entry = _find(property_id);
            if (entry == nullptr)
                continue;
            if (!entry->second.set_value(value)) {
                refused.push_back(property_id);
                ++_refused_values;
            } else if (emit_signal) {
                to_emit.push_back(property_id);
            }
        }
    }

    if (save_to_file)
        _save_keeping_values();

    // Looked up again for each emission: a receiver may change or remove properties.
    for (const auto& property_id : to_emit) {
        const Entry* entry = _find(property_id);
        if (entry == nullptr || !entry->second.signal())
            continue;
        const SettingsProperty::Emitter emitter = entry->second.signal();
        const Value value = entry->second.value();
        emitter(value);
    }

    if (!refused.empty()) {
        std::string names = "[";
        for (std::size_t i = 0; i < refused.size(); ++i) {
            names += i == 0 ? "" : ", ";
            names += py_text::str_repr(refused[i]);
        }
        names += "]";
        Logger::logw("Unable to set the following properties: " + names);
    }
}

TemplateSettingsManager::Value TemplateSettingsManager::getProperties(const std::vector<std::string>& properties_ids)
{
    Value result = Value::object();
    bool missing = false;
    for (const auto& property_id : properties_ids) {
        const Entry* entry = _find(property_id);
        if (entry == nullptr) {
            missing = true;
            result[property_id] = nullptr;
        } else {
            result[property_id] = entry->second.value();
        }
    }
    if (missing)
        Logger::logd("Unable to get at least one property.");
    return result;
}

void TemplateSettingsManager::_discard_legacy_properties(const std::vector<std::string>& properties_ids_to_keep)
{
    std::erase_if(_properties, [&](const Entry& entry) {
        if (!entry.second.is_legacy())
            return false;
        return std::find(properties_ids_to_keep.begin(), properties_ids_to_keep.end(), entry.first)
               == properties_ids_to_keep.end();
    });
    _reindex();
}

std::string TemplateSettingsManager::_file_bytes() const
{
    return _is_masked() ? Obfuscation::obfuscate_str_to_bytes(_text("\n")) : _text(orvel_json::native_line_end());
}

void TemplateSettingsManager::save()
{
    if (_deferred_saves > 0) {
        _save_deferred = true;
        return;
    }
    try {
        const std::string bytes = _file_bytes();
        // Only what changed is written: a start, or a change back and forth, leaves an equal file alone, so a
        // full or read-only disk is met only when there is something to keep.
        if (_file_bytes_on_disk == bytes) {
            _clear_failure();   // the file holds everything, whatever an earlier save met
            return;
        }
        if (_keep_file_before_write)
            _keep_refused_file();
        _write(bytes);
    } catch (const std::exception& error) {
        _note_failure(error);
        throw;
    }
    if (_save_failure.has_value())
        Logger::logi("TemplateSettingsManager::save : the settings file is written again -> " + shown_text(_file_path));
    _clear_failure();
}

void TemplateSettingsManager::_clear_failure()
{
    _behind = false;
    _save_failure.reset();
    _save_failure_path.reset();
    _logged_failure_cause.clear();
}

void TemplateSettingsManager::_write(const std::string& bytes)
{
    if (!_folder_made)
        _create_folder();   // one that went away during the run is not made again
    AtomicWriteOptions options;   // "<file>.tmp", the existing file's permissions
    options.refuse_unwritable_target = true;
    atomic_write_file(_written_path(_file_path), bytes, options, *_file_operations);
    _file_bytes_on_disk = bytes;
}

void TemplateSettingsManager::_keep_refused_file()
{
    std::error_code status_error;
    if (fs::symlink_status(_file_path, status_error).type() == fs::file_type::not_found) {
        _keep_file_before_write = false;
        return;
    }
    const fs::path copy = copy_aside(_file_path, CORRUPT_TAG, std::chrono::system_clock::now(), *_file_operations);
    _keep_file_before_write = false;
    Logger::logw("TemplateSettingsManager::save : the settings file whose values were refused is kept as "
                 + shown_text(copy.string()));
}

void TemplateSettingsManager::_note_failure(const std::exception& error)
{
    _behind = true;
    const std::string text = _error_with_path(error, _file_path);
    const auto* file_error = dynamic_cast<const fs::filesystem_error*>(&error);
    _save_failure = file_error != nullptr ? file_error->code().message() : std::string(error.what());
    _save_failure_path.reset();
    if (file_error != nullptr && !file_error->path1().empty())
        _save_failure_path = file_error->path1().string();
    // A disk that stays full or read-only fails every later save the same way: one line for the cause.
    const std::string cause = file_error != nullptr
        ? std::to_string(file_error->code().value()) + ":" + file_error->path1().string()
        : text;
    if (cause == _logged_failure_cause)
        return;
    _logged_failure_cause = cause;
    Logger::loge("TemplateSettingsManager::save : unable to save settings file with error -> " + shown_text(text));
}

void TemplateSettingsManager::_save_keeping_values() noexcept
{
    try {
        save();
    } catch (...) {
        // Logged by save(); the values stay in memory and the file is written with the next save.
    }
}

void TemplateSettingsManager::save_if_behind() noexcept
{
    if (_behind && _deferred_saves == 0)
        _save_keeping_values();
}

std::optional<std::string> TemplateSettingsManager::save_at_quit() noexcept
{
    save_if_behind();
    if (!_behind || _deferred_saves > 0)
        return std::nullopt;
    try {
        const std::string line = "TemplateSettingsManager::save_at_quit : the settings file cannot be written -> "
            + shown_text(_file_path) + ": " + shown_text(_save_failure.value_or("unknown error"))
            + "; the changes since its first refused save are not saved";
        Logger::loge(line);
        return line;
    } catch (...) {
        return std::nullopt;   // no memory for the line: nothing more can be said
    }
}

TemplateSettingsManager::DeferredSaves::DeferredSaves(TemplateSettingsManager& store)
    : _store(&store)
{
    ++_store->_deferred_saves;
}

TemplateSettingsManager::DeferredSaves::~DeferredSaves()
{
    try {
        commit();
    } catch (const std::exception&) {
        // save() logged it; the store stays as it was in memory.
    }
}

void TemplateSettingsManager::DeferredSaves::commit()
{
    if (_store == nullptr)
        return;
    TemplateSettingsManager* store = std::exchange(_store, nullptr);
    if (--store->_deferred_saves > 0 || !store->_save_deferred)
        return;
    store->_save_deferred = false;
    store->save();
}

std::optional<std::vector<std::string>> TemplateSettingsManager::_load_bytes(const std::string& bytes,
                                                                             std::string* problem)
{
    // Checked rather than thrown: most unusable content is refused before the JSON reader sees it.
    const auto refused = [problem](const char* why) {
        if (problem != nullptr)
            *problem = why;
        return std::nullopt;
    };
    const std::string text = _is_masked() ? Obfuscation::_mask_xor_bytes(bytes) : bytes;
    if (!py_text::is_valid_utf8(text))
        return refused(_is_masked() ? "settings bytes are not valid UTF-8" : "settings file is not valid UTF-8");
    std::string parse_error;
    std::optional<Value> document = orvel_json::try_parse(text, &parse_error);
    if (!document) {
        if (problem != nullptr)
            *problem = std::move(parse_error);
        return std::nullopt;
    }
    Value& parsed = *document;
    if (!parsed.is_object())
        return refused("settings file does not hold a JSON object");

    setProperties(parsed, false, false);

    std::vector<std::string> ids;
    ids.reserve(parsed.size());
    for (const auto& [property_id, value] : parsed.items())
        ids.push_back(property_id);
    return ids;
}

std::vector<std::string> TemplateSettingsManager::load()
{
    _load_problem.reset();
    std::error_code status_error;
    if (fs::status(_file_path, status_error).type() == fs::file_type::not_found) {
        if (fs::symlink_status(_file_path, status_error).type() != fs::file_type::symlink)
            return {};
        // A link whose file is not there (a drive not mounted): the save would replace the link itself.
        std::error_code ignored;
        const std::string why
            = "it is a link to " + fs::read_symlink(_file_path, ignored).string() + ", which is not there";
        Logger::loge("TemplateSettingsManager::load : unable to load settings file with error -> " + shown_text(why));
        _load_problem = why;
        _keep_aside_what_could_not_be_used("link");
        return {};
    }

    // A file that is there but could not be read this once (a disk or a share that hiccups, a permission, no memory
    // for its size) is the user's still: kept like unusable content, or the rewrite with the defaults would lose it.
    // A FIFO, a socket, a device or a folder at the path is not a settings file and stays where it is.
    const auto keep_a_regular_file = [this] {
        std::error_code kind_error;
        if (fs::is_regular_file(fs::status(_file_path, kind_error)))
            _keep_aside_what_could_not_be_used("file");
    };
    try {
        std::string problem;
        // Read before the first window: a FIFO there would hold the start for good.
        std::string bytes = read_regular_file_bytes(_file_path);
        const std::size_t refused_before = _refused_values;
        if (auto ids = _load_bytes(bytes, &problem)) {
            _file_bytes_on_disk = std::move(bytes);
            // Kept for the user before the store rewrites the file with the defaults in their place.
            _keep_file_before_write = _keep_file_before_write || _refused_values != refused_before;
            return std::move(*ids);
        }
        throw UnusableContent(problem);
    } catch (const UnusableContent& error) {
        Logger::loge(std::string("TemplateSettingsManager::load : unable to load settings file with error -> ")
                     + shown_text(error.what()));
        _load_problem = error.what();
        _keep_aside_what_could_not_be_used("file");
    } catch (const fs::filesystem_error& error) {
        Logger::loge(std::string("TemplateSettingsManager::load : unable to load settings file with error -> ")
                     + shown_text(error.what()));
        _load_problem = error.code().message();
        keep_a_regular_file();
    } catch (const std::exception& error) {
        Logger::loge(std::string("TemplateSettingsManager::load : unable to load settings file with error -> ")
                     + shown_text(error.what()));
        _load_problem = error.what();
        keep_a_regular_file();
    } catch (...) {
        Logger::loge("TemplateSettingsManager::load : unable to load settings file with error -> unknown error");
        _load_problem = "unknown error";
        keep_a_regular_file();
    }
    return {};
}

void TemplateSettingsManager::_keep_aside_what_could_not_be_used(const char* kind)
{
    // Kept for the user: the store would otherwise rewrite the file with defaults at once.
    try {
        // A linked file keeps its link: its bytes are copied aside where it lies, and the next save writes through.
        const fs::path written = _written_path(_file_path);
        const fs::path aside = written != fs::path(_file_path)
                                   ? copy_aside(written, CORRUPT_TAG, std::chrono::system_clock::now(), *_file_operations)
                                   : move_aside(_file_path, CORRUPT_TAG);
        Logger::logw(std::string("TemplateSettingsManager::load : the unreadable settings ") + kind
                     + " was moved aside to " + shown_text(aside.string()));
        *_load_problem += "; it was moved aside to " + aside.string();
    } catch (const std::exception& move_error) {
        Logger::logw(std::string("TemplateSettingsManager::load : unable to move the unreadable settings ") + kind
                     + " aside with error -> " + shown_text(move_error.what()));
    }
}

void TemplateSettingsManager::_add(const std::string& property_id, Value value, SettingsProperty::Emitter signal,
                                   bool legacy)
{
    SettingsProperty property(std::move(value), std::move(signal), legacy);
    if (Entry* entry = _find(property_id); entry != nullptr)
        entry->second = std::move(property);
    else {
        _properties.emplace_back(property_id, std::move(property));
        _positions[property_id] = _properties.size() - 1;
    }
}

void TemplateSettingsManager::_remove(const std::string& property_id)
{
    const auto found = _positions.find(property_id);
    if (found == _positions.end())
        throw std::out_of_range("no settings property '" + property_id + "'");
    _properties.erase(_properties.begin() + static_cast<std::ptrdiff_t>(found->second));
    _reindex();
}

void TemplateSettingsManager::_clear()
{
    _properties = {};
    _positions.clear();
}

TemplateSettingsManager::Value TemplateSettingsManager::_property_values_dictionary() const
{
    // Ids are unique in the store: appended as they are, without the search per member that operator[] makes
    // (time growing with the square of the number of properties, for every save and every full read).
    Value values = Value::object();
    auto& members = static_cast<Value::object_t::Container&>(values.get_ref<Value::object_t&>());
    members.reserve(_properties.size());
    for (const auto& [property_id, property] : _properties)
        members.emplace_back(property_id, property.value());
    return values;
}

std::string TemplateSettingsManager::to_string() const
{
    return _text("\n");
}

TemplateSettingsManager::Entry* TemplateSettingsManager::_find(const std::string& property_id)
{
    const auto found = _positions.find(property_id);
    return found == _positions.end() ? nullptr : &_properties[found->second];
}

void TemplateSettingsManager::_reindex()
{
    _positions.clear();
    for (std::size_t i = 0; i < _properties.size(); ++i)
        _positions[_properties[i].first] = i;
}

std::string TemplateSettingsManager::_text(std::string_view line_end) const
{
    orvel_json::WriteOptions options;
    options.indent = 2;
    options.ensure_ascii = true;
    options.line_end = line_end;
    return orvel_json::dump(_property_values_dictionary(), options);
}

bool TemplateSettingsManager::_is_masked() const
{
    return _file_path.ends_with(MASKED_SUFFIX);
}
