#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QObject>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/Json.h"
#include "Common/Utils/Template/SettingsProperty.h"
#include "Common/Utils/Template/SingletonMetaClass.h"

// Base of a settings store: typed properties in registration order, each with an optional change signal
// of the derived store and a legacy flag, kept whole in one JSON settings file (masked when the path ends
// in ".bin"). A derived store declares its signals, registers its properties with _add(), then calls load()
// from its own constructor. GUI thread only; no lock is taken.
class TemplateSettingsManager : public QObject, public SingletonMetaClass<TemplateSettingsManager>
{
    Q_OBJECT
    friend class SingletonMetaClass<TemplateSettingsManager>;

public:
    using Value = orvel_json::Value;

    // Each sets through setProperties(), which an override receives.
    void setProperty(const std::string& property_id, const Value& value, bool emit_signal = true,
                     bool save_to_file = true);
    // No value (null) for an unregistered id.
    Value getProperty(const std::string& property_id);

    // `properties_values_dictionary` is an object {id: value}. Unregistered ids are skipped; refused values
    // are named in one warning after the save and the emissions. A save that fails is logged as save() logs it
    // and not thrown: the values stay changed in memory, are emitted, and reach the file with the next save.
    virtual void setProperties(const Value& properties_values_dictionary, bool emit_signal = true,
                               bool save_to_file = true);
    // An object with every requested id; copies of the values, null for unregistered ids.
    virtual Value getProperties(const std::vector<std::string>& properties_ids);

    void _discard_legacy_properties(const std::vector<std::string>& properties_ids_to_keep = {});

    // Writes every property to the file through a temporary file and a rename, unless the file already holds
    // exactly those bytes. An existing file the system refuses to write fails the save and stays as it was.
    // A failure is logged as one error line with the path and the system's reason, once for each cause in a
    // row, then thrown (std::filesystem::filesystem_error with errno and path for file-system failures); the
    // file is behind until a save succeeds. Before the first write after a load that refused a stored value,
    // the file as it was is kept beside it as "<name>.corrupt-<time>"; a copy that cannot be made fails the
    // save. While a DeferredSaves of this store lives, it only notes that the file is behind.
    virtual void save();
    // Whether the file lacks what the store holds: a save failed, or one was deferred.
    bool is_behind() const { return _behind || _save_deferred; }
    // Saves when the file is behind; a failure is logged as save() logs it, not thrown.
    void save_if_behind() noexcept;
    // The run's last save: save_if_behind(), then, when the file is still behind, one error line naming the file,
    // the reason and that the changes since the first refused save are lost, even when that cause was logged
    // before. Answers that line; none when the file holds everything.
    std::optional<std::string> save_at_quit() noexcept;
    // The system's reason for the last failed save ("No space left on device"); none once a save succeeded or
    // found the file holding everything.
    const std::optional<std::string>& save_failure_reason() const { return _save_failure; }
    // The path that failure named: the file, its temporary file or its folder; none with no failure or when it
    // named none.
    const std::optional<std::string>& save_failure_path() const { return _save_failure_path; }

    // Gathers the saves made while it lives into one write of the final content, made when the last one of
    // the store ends: each write is a new file, its flush to disk and a rename. The properties, their signals
    // and the order of both are as without it; only the file is written later. The store outlives it.
    class DeferredSaves
    {
    public:
        explicit DeferredSaves(TemplateSettingsManager& store);
        // Writes what is behind when it is the last; a failure is logged as save() logs it, not thrown.
        ~DeferredSaves();
        DeferredSaves(const DeferredSaves&) = delete;
        DeferredSaves& operator=(const DeferredSaves&) = delete;

        // Ends this one now and, when it was the last, writes what is behind; throws as save() does.
        void commit();

    private:
        TemplateSettingsManager* _store;   // none once ended
    };
    // Sets the properties from the file without saving or emitting and answers the ids it holds, in the
    // file's order. Never throws: failures are logged and give an empty list; content that does not decode
    // or parse, or is not an object, is first moved aside to "<name>.corrupt-<time>".
    std::vector<std::string> load();
    // What kept load() from using the file it found, and what became of that file ("<why>; it was moved aside to
    // <path>"); none once the file was read, or where none stood. A link to nothing is moved aside too, so the link
    // is kept for the user.
    const std::optional<std::string>& load_problem() const { return _load_problem; }
    // load() after the read, on a file's bytes (the ".bin" form for a masked store): the ids they hold, or none
    // when they do not decode or parse to an object (`problem` then says why). Touches no file.
    std::optional<std::vector<std::string>> _load_bytes(const std::string& bytes, std::string* problem = nullptr);
    // The bytes save() writes.
    std::string _file_bytes() const;
    // Moves the file (or link, by `kind`) load() could not use aside, noting where in _load_problem.
    void _keep_aside_what_could_not_be_used(const char* kind);

    std::string name() const { return _app_name; }
    std::string version() const { return _app_version; }

    // Registers or replaces (in place) a property; saves and emits nothing.
    void _add(const std::string& property_id, Value value, SettingsProperty::Emitter signal = {},
              bool legacy = false);
    // Throws std::out_of_range for an unregistered id.
    void _remove(const std::string& property_id);
    void _clear();

    // {id: value} for every property in registration order.
    Value _property_values_dictionary() const;
    // The plain file text: the values map with an indent of 2, ASCII only.
    std::string to_string() const;

    const std::string& file_path() const { return _file_path; }

protected:
    // Creates the folder of `file_path`. A folder that cannot be made is a failed save (logged, is_behind(),
    // save_failure_reason()): the store runs in memory and each save tries to make it until it is made. Throws
    // std::filesystem::filesystem_error for a path without a folder part (the default empty path or a bare
    // file name).
    explicit TemplateSettingsManager(std::string file_path = "", std::string app_name = "Template",
                                     std::string app_version = "Template");

    // save(), with a failure left to its log line: the file stays behind and the next save tries again.
    void _save_keeping_values() noexcept;

    // Test seam: the file layer save() writes through.
    void _use_file_operations(FileOperations& operations) { _file_operations = &operations; }

private:
    using Entry = std::pair<std::string, SettingsProperty>;

    Entry* _find(const std::string& property_id);
    void _create_folder();
    void _write(const std::string& bytes);
    void _keep_refused_file();
    void _note_failure(const std::exception& error);
    void _clear_failure();
    void _reindex();
    std::string _text(std::string_view line_end) const;
    bool _is_masked() const;

    std::string _file_path;
    std::string _app_name;
    std::string _app_version;
    std::vector<Entry> _properties;   // registration order is the order in the file
    std::unordered_map<std::string, std::size_t> _positions;   // property id -> its place in _properties
    FileOperations* _file_operations = &FileOperations::system();
    int _deferred_saves = 0;       // DeferredSaves alive
    bool _save_deferred = false;   // a save was asked for while one lived
    std::optional<std::string> _file_bytes_on_disk;   // what the file holds as far as the store read or wrote it
    bool _behind = false;                             // the last save failed
    std::optional<std::string> _save_failure;         // that failure's reason
    std::optional<std::string> _save_failure_path;    // and the path it named
    std::string _logged_failure_cause;                // the cause last logged; repeats are not logged again
    std::size_t _refused_values = 0;                  // values refused by setProperties so far
    bool _keep_file_before_write = false;             // the loaded file held refused values
    bool _folder_made = false;                        // the file's folder was made or found by this store
    std::optional<std::string> _load_problem;         // see load_problem()
};
