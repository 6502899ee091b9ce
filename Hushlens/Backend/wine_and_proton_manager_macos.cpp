// Apple property lists (XML and binary) and the time-limited metadata-search command the CrossOver lookups share.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#include <unistd.h>

#include <plist/plist.h>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/OS/ChildProcess.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"

namespace wine_and_proton_manager {

PlistValue::PlistValue() = default;
PlistValue::PlistValue(const PlistValue&) = default;
PlistValue::PlistValue(PlistValue&&) noexcept = default;
PlistValue& PlistValue::operator=(const PlistValue&) = default;
PlistValue& PlistValue::operator=(PlistValue&&) noexcept = default;
PlistValue::~PlistValue() = default;

namespace {

struct PlistHandle {
    plist_t node = nullptr;
    ~PlistHandle()
    {
        if (node != nullptr)
            plist_free(node);
    }
};

std::string _take_c_text(char* text)
{
    std::string out = text != nullptr ? std::string(text) : std::string();
    std::free(text);
    return out;
}

PlistValue _convert(plist_t node)
{
    PlistValue value;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t flag = 0;
        plist_get_bool_val(node, &flag);
        value.kind = PlistValue::Kind::Boolean;
        value.boolean = flag != 0;
        break;
    }
    case PLIST_UINT: {
        uint64_t number = 0;
        plist_get_uint_val(node, &number);
        value.kind = PlistValue::Kind::Integer;
        value.integer = static_cast<std::int64_t>(number);
        break;
    }
    case PLIST_REAL:
        value.kind = PlistValue::Kind::Real;
        plist_get_real_val(node, &value.real);
        break;
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        value.kind = PlistValue::Kind::Date;
        value.real = seconds + microseconds / 1e6;
        break;
    }
    case PLIST_DATA: {
        char* bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        value.kind = PlistValue::Kind::Data;
        value.data.assign(bytes != nullptr ? bytes : "", bytes != nullptr ? length : 0);
        std::free(bytes);
        break;
    }
    case PLIST_UID: {
        uint64_t number = 0;
        plist_get_uid_val(node, &number);
        value.kind = PlistValue::Kind::Uid;
        value.integer = static_cast<std::int64_t>(number);
        break;
    }
    case PLIST_ARRAY: {
        value.kind = PlistValue::Kind::Array;
        const uint32_t size = plist_array_get_size(node);
        for (uint32_t i = 0; i < size; ++i)
            value.array.push_back(_convert(plist_array_get_item(node, i)));
        break;
    }
    case PLIST_DICT: {
        value.kind = PlistValue::Kind::Dictionary;
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        while (iter != nullptr) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, iter, &key, &item);
            if (item == nullptr) {
                std::free(key);
                break;
            }
            std::string key_text = _take_c_text(key);
            value.dictionary.emplace_back(std::move(key_text), _convert(item));
        }
        std::free(iter);
        break;
    }
    case PLIST_STRING:
    case PLIST_KEY:
    default: {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        value.kind = PlistValue::Kind::Text;
        value.text = _take_c_text(text);
        break;
    }
    }
    return value;
}

std::string _seconds_text(double seconds)
{
    return py_text::float_repr(seconds);
}

bool _starts_with(std::string_view text, std::size_t at, std::string_view prefix)
{
    return text.compare(at, prefix.size(), prefix) == 0;
}

// Arrays and dictionaries open minus closed, at most; a tag ending in "/>" opens nothing.
bool _xml_plist_nesting_within(std::string_view bytes, std::size_t max_depth)
{
    std::size_t depth = 0;
    for (std::size_t at = bytes.find('<'); at != std::string_view::npos; at = bytes.find('<', at + 1)) {
        if (_starts_with(bytes, at, "</array") || _starts_with(bytes, at, "</dict")) {
            depth -= depth > 0 ? 1 : 0;
        } else if (_starts_with(bytes, at, "<array") || _starts_with(bytes, at, "<dict")) {
            const std::size_t close = bytes.find('>', at);
            if (close != std::string_view::npos && bytes[close - 1] == '/')
                continue;
            if (++depth > max_depth)
                return false;
        }
    }
    return true;
}

std::uint64_t _big_endian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Follows the object references from the top object with a stack of its own; a table it cannot follow, a
// reference cycle or more visits than a preferences file needs count as too deep.
bool _binary_plist_nesting_within(std::string_view bytes, std::size_t max_depth)
{
    constexpr std::size_t TRAILER = 32;
    constexpr std::size_t MAX_VISITS = std::size_t{1} << 20;
    if (bytes.size() < 8 + TRAILER)
        return true;   // too short for a table: the reader refuses it
    const std::size_t trailer = bytes.size() - TRAILER;
    const std::size_t offset_size = static_cast<unsigned char>(bytes[trailer + 6]);
    const std::size_t ref_size = static_cast<unsigned char>(bytes[trailer + 7]);
    const std::uint64_t count = _big_endian(bytes, trailer + 8, 8);
    const std::uint64_t top = _big_endian(bytes, trailer + 16, 8);
    const std::uint64_t table = _big_endian(bytes, trailer + 24, 8);
    if (offset_size == 0 || offset_size > 8 || ref_size == 0 || ref_size > 8 || top >= count || table > trailer
        || count > (trailer - table) / offset_size)
        return false;
    std::vector<std::pair<std::uint64_t, std::size_t>> pending = {{top, 1}};
    std::size_t visits = 0;
    while (!pending.empty()) {
        const auto [object, depth] = pending.back();
        pending.pop_back();
        if (depth > max_depth || ++visits > MAX_VISITS || object >= count)
            return false;
        const std::uint64_t offset = _big_endian(bytes, table + object * offset_size, offset_size);
        if (offset >= table)
            return false;
        const unsigned char marker = static_cast<unsigned char>(bytes[offset]);
        const unsigned kind = marker >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD)
            continue;   // no references
        std::uint64_t items = marker & 0x0F;
        std::size_t refs_at = offset + 1;
        if (items == 0x0F) {
            if (refs_at >= table || (static_cast<unsigned char>(bytes[refs_at]) >> 4) != 0x1)
                return false;
            const std::size_t size = std::size_t{1} << (bytes[refs_at] & 0x03);
            if (refs_at + 1 + size > table)
                return false;
            items = _big_endian(bytes, refs_at + 1, size);
            refs_at += 1 + size;
        }
        const std::uint64_t refs = kind == 0xD ? items * 2 : items;
        if (items > table || refs > (table - refs_at) / ref_size)
            return false;
        for (std::uint64_t i = 0; i < refs; ++i)
            pending.emplace_back(_big_endian(bytes, refs_at + i * ref_size, ref_size), depth + 1);
    }
    return true;
}

}   // namespace

bool _plist_nesting_within_bound(std::string_view bytes, std::size_t max_depth)
{
    return bytes.substr(0, 6) == "bplist" ? _binary_plist_nesting_within(bytes, max_depth)
                                          : _xml_plist_nesting_within(bytes, max_depth);
}

std::optional<PlistValue> _read_macos_plist(const fs::path& path)
{
    std::error_code status_error;
    if (!fs::is_regular_file(path, status_error))
        return std::nullopt;
    try {
        const std::string bytes = read_regular_file_bytes(path);
        if (bytes.size() > std::numeric_limits<uint32_t>::max())
            throw std::runtime_error("file too large for a property list");
        if (!_plist_nesting_within_bound(bytes, MAX_PLIST_NESTING))
            throw std::runtime_error("property list nested too deeply");
        PlistHandle root;
        if (!bytes.empty())
            plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root.node);
        if (root.node == nullptr)
            throw std::runtime_error("not a valid XML or binary property list");
        return _convert(root.node);
    } catch (const std::exception& failure) {
        Logger::logd("WineCompat: failed to read macOS plist at " + shown_text(path.string()) + ": "
                     + shown_text(failure.what()));
        return std::nullopt;
    }
}

std::vector<std::string> _strings_from_nested_plist_value(const PlistValue& value)
{
    std::vector<std::string> texts;
    switch (value.kind) {
    case PlistValue::Kind::Text:
        texts.push_back(value.text);
        break;
    case PlistValue::Kind::Dictionary:
        for (const auto& [key, item] : value.dictionary) {
            texts.push_back(key);
            const auto nested = _strings_from_nested_plist_value(item);
            texts.insert(texts.end(), nested.begin(), nested.end());
        }
        break;
    case PlistValue::Kind::Array:
        for (const PlistValue& item : value.array) {
            const auto nested = _strings_from_nested_plist_value(item);
            texts.insert(texts.end(), nested.begin(), nested.end());
        }
        break;
    default:
        break;
    }
    return texts;
}

std::vector<std::string> _run_macos_metadata_command(const std::vector<std::string>& command, double timeout_seconds)
{
    const std::string shown = _quoted_list(command);
    const auto failed = [&](const std::string& description) {
        Logger::logd("WineCompat: macOS metadata command failed: " + shown + ": " + shown_text(description));
        return std::vector<std::string>{};
    };
    if (command.empty())
        return failed("no program given");
    const auto program = command.front().find('/') != std::string::npos
        ? std::optional<fs::path>(command.front())
        : _find_program_on_search_path(command.front());
    if (!program)
        return failed("[Errno 2] No such file or directory: " + py_text::str_repr(command.front()));

    ChildProcessOptions options;
    options.argv = command;
    options.argv.front() = program->string();
    const auto limit = std::chrono::milliseconds(static_cast<long long>(std::max(0.0, timeout_seconds) * 1000.0));
    const ChildProcessResult result = run_child_process(options, limit);
    if (!result.started())
        return failed(result.start_error);
    if (result.timed_out)
        return failed("Command " + py_text::str_repr(shown) + " timed out after " + _seconds_text(timeout_seconds)
                      + " seconds");
    if (result.exit_code != 0) {
        const std::string error_text(py_text::strip(_decode_utf8_replacing(result.err)));
        if (!error_text.empty())
            Logger::logd("WineCompat: macOS metadata command returned " + std::to_string(result.exit_code) + ": "
                         + shown + ": " + shown_text(error_text));
        return {};
    }
    std::vector<std::string> lines;
    for (const std::string& line : _splitlines(_decode_utf8_replacing(result.out))) {
        const std::string_view stripped = py_text::strip(line);
        if (!stripped.empty())
            lines.emplace_back(stripped);
    }
    return lines;
}

}   // namespace wine_and_proton_manager
