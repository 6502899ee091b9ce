#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QObject>
#include <gtest/gtest.h>

#include "Common/Utils/MoveAside.h"
#include "Common/Utils/Template.h"
#include "Common/Utils/Template/Obfuscation.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/NamedDescriptors.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
using orvel_json::Kind;
using orvel_json::Value;
using orvel_test::ScratchFolder;

namespace {

Value _j(const char* text)
{
    return orvel_json::parse(text);
}

const std::string EXAMPLE_TEXT = "{\n  \"A\": 1,\n  \"B\": 0.5,\n  \"C\": [\n    true,\n    \"Template\"\n  ]\n}";
const std::string UNABLE_TO_LOAD = "TemplateSettingsManager::load : unable to load settings file with error -> ";
const std::string UNABLE_TO_SAVE = "TemplateSettingsManager::save : unable to save settings file with error -> ";

}   // namespace

// A store with two signals; counts its saves.
class TestStore : public TemplateSettingsManager
{
    Q_OBJECT

public:
    explicit TestStore(const std::string& path) : TemplateSettingsManager(path) {}
    using TemplateSettingsManager::_use_file_operations;

    void save() override
    {
        ++saves;
        TemplateSettingsManager::save();
    }

    // Registers A = 1 (signal aChanged), B = 0.5 (signal bChanged), C = [true, "Template"].
    void add_example()
    {
        _add("A", 1, SettingsProperty::emitter(this, &TestStore::aChanged));
        _add("B", 0.5, SettingsProperty::emitter(this, &TestStore::bChanged));
        _add("C", _j(R"([true, "Template"])"));
    }

    int saves = 0;

signals:
    void aChanged(const orvel_json::Value& value);
    void bChanged(const orvel_json::Value& value);
};

// Records which of its operations the base reached through the override.
class OverridingStore : public TemplateSettingsManager
{
    Q_OBJECT

public:
    explicit OverridingStore(const std::string& path) : TemplateSettingsManager(path) {}

    void setProperties(const Value& values, bool emit_signal = true, bool save_to_file = true) override
    {
        set_calls.push_back(values);
        TemplateSettingsManager::setProperties(values, emit_signal, save_to_file);
    }
    Value getProperties(const std::vector<std::string>& ids) override
    {
        ++get_calls;
        return TemplateSettingsManager::getProperties(ids);
    }

    std::vector<Value> set_calls;
    int get_calls = 0;
};

class SingleStore : public TemplateSettingsManager, public SingletonMetaClass<SingleStore>
{
    Q_OBJECT
    friend class SingletonMetaClass<SingleStore>;

public:
    using SingletonMetaClass<SingleStore>::instance;

private:
    explicit SingleStore(const std::string& path) : TemplateSettingsManager(path, "Single", "2") {}
};

namespace {

class StoreTest : public ::testing::Test
{
protected:
    std::unique_ptr<TestStore> _store(const std::string& name = "settings.json")
    {
        return std::make_unique<TestStore>((_scratch / name).string());
    }
    std::string _file(const std::string& name = "settings.json") const { return ScratchFolder::read_file(_scratch / name); }

    ScratchFolder _scratch;
    orvel_test::LogCapture _log;
};

// ---- store --------------------------------------------------------------------------------------------

TEST_F(StoreTest, RefusedValuesKeepTheirValueAndAreNamedInOneWarning)
{
    auto store = _store();
    store->_add("flag", false);
    store->_add("count", 5);
    store->_add("ratio", 1.5);
    store->_add("label", "x");
    store->setProperties(_j(R"({"flag": 1, "count": true, "ratio": 3, "label": null})"));
    EXPECT_EQ(store->getProperty("flag"), Value(false));
    EXPECT_EQ(orvel_json::kind_of(store->getProperty("ratio")), Kind::Real);
    EXPECT_EQ(_log.count("Unable to set the following properties: ['flag', 'count', 'ratio', 'label']"), 1)
        << _log.text();
    store->setProperty("count", 3.0);
    EXPECT_EQ(store->getProperty("count"), Value(5));
    store->setProperty("ratio", 3.0);
    EXPECT_EQ(orvel_json::dump(store->getProperty("ratio")), "3.0");
}

TEST_F(StoreTest, OneAcceptedOneRefusedOneUnknownSavesOnceAndEmitsOnce)
{
    auto store = _store();
    store->add_example();
    std::vector<Value> a_values;
    int b_emissions = 0;
    std::string file_at_emission;
    QObject::connect(store.get(), &TestStore::aChanged, [&](const Value& value) {
        a_values.push_back(value);
        file_at_emission = _file();
    });
    QObject::connect(store.get(), &TestStore::bChanged, [&](const Value&) { ++b_emissions; });

    store->setProperties(_j(R"({"A": 2, "B": "text", "Z": 1})"));

    EXPECT_EQ(store->saves, 1);
    ASSERT_EQ(a_values.size(), 1u);
    EXPECT_EQ(a_values[0], Value(2));
    EXPECT_EQ(b_emissions, 0);
    EXPECT_NE(file_at_emission.find("\"A\": 2"), std::string::npos);   // the save came first
    EXPECT_EQ(_log.count("Unable to set the following properties: ['B']"), 1) << _log.text();
    EXPECT_EQ(_log.count("Unable to set the following properties:"), 1);
}

TEST_F(StoreTest, EqualValueIsAcceptedEmittedAndSavedAgain)
{
    auto store = _store();
    store->add_example();
    int emissions = 0;
    QObject::connect(store.get(), &TestStore::aChanged, [&](const Value&) { ++emissions; });
    store->setProperty("A", 1);
    EXPECT_EQ(emissions, 1);
    EXPECT_EQ(store->saves, 1);
    EXPECT_EQ(_file(), EXAMPLE_TEXT);
}

TEST_F(StoreTest, EmptyMapRewritesTheFileAndEmitsNothing)
{
    auto store = _store();
    store->add_example();
    int emissions = 0;
    QObject::connect(store.get(), &TestStore::aChanged, [&](const Value&) { ++emissions; });
    store->setProperties(Value::object());
    EXPECT_EQ(emissions, 0);
    EXPECT_EQ(_file(), EXAMPLE_TEXT);
}

TEST_F(StoreTest, FlagsTurnOffEmissionAndSaving)
{
    auto store = _store();
    store->add_example();
    int emissions = 0;
    QObject::connect(store.get(), &TestStore::aChanged, [&](const Value&) { ++emissions; });
    store->setProperty("A", 2, false, true);
    EXPECT_EQ(emissions, 0);
    EXPECT_EQ(store->saves, 1);
    fs::remove(_scratch / "settings.json");
    store->setProperty("A", 3, true, false);
    EXPECT_EQ(emissions, 1);
    EXPECT_EQ(store->saves, 1);
    EXPECT_FALSE(fs::exists(_scratch / "settings.json"));
    EXPECT_EQ(store->getProperty("A"), Value(3));
}

TEST_F(StoreTest, UnregisteredReadsAnswerNullAndLogOneDebugLine)
{
    auto store = _store();
    store->add_example();
    const Value result = store->getProperties({"A", "missing", "A"});
    EXPECT_EQ(orvel_json::dump(result), orvel_json::dump(_j(R"({"A": 1, "missing": null})")));
    EXPECT_EQ(_log.count("Unable to get at least one property."), 1) << _log.text();
    EXPECT_TRUE(store->getProperty("missing").is_null());
    EXPECT_EQ(_log.count("Unable to get at least one property."), 2);
}

TEST_F(StoreTest, ReadsHandOutCopies)
{
    auto store = _store();
    store->add_example();
    Value list = store->getProperty("C");
    list.push_back(5);
    EXPECT_EQ(store->getProperty("C"), _j(R"([true, "Template"])"));
}

TEST_F(StoreTest, ValuesDictionaryHoldsEachPropertyOnceInRegistrationOrder)
{
    auto store = _store();
    store->add_example();
    store->_add("B", "replaced");   // in place: still second
    for (int i = 0; i < 50; ++i)
        store->_add("P" + std::to_string(i), i);
    const Value values = store->_property_values_dictionary();
    ASSERT_EQ(values.size(), 53u);
    std::vector<std::string> ids;
    for (const auto& [id, value] : values.items())
        ids.push_back(id);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 4), (std::vector<std::string>{"A", "B", "C", "P0"}));
    EXPECT_EQ(ids.back(), "P49");
    EXPECT_EQ(values["B"], "replaced");
    EXPECT_EQ(values["P49"], 49);
    EXPECT_EQ(orvel_json::parse(store->to_string()), values);
}

struct LegacyCase { const char* name; std::vector<std::string> keep; std::vector<std::string> left; };
class DiscardLegacyTest : public StoreTest, public ::testing::WithParamInterface<LegacyCase> {};

TEST_P(DiscardLegacyTest, DropsLegacyPropertiesNotKept)
{
    auto store = _store();
    store->_add("new", 1);
    store->_add("old1", 1, {}, true);
    store->_add("old2", 1, {}, true);
    store->_discard_legacy_properties(GetParam().keep);
    std::vector<std::string> left;
    const Value values = store->_property_values_dictionary();
    for (const auto& [id, value] : values.items())
        left.push_back(id);
    EXPECT_EQ(left, GetParam().left);
    for (const std::string& id : left) {   // still found after the ones before them went
        store->setProperty(id, 2, false, false);
        EXPECT_EQ(store->getProperty(id), Value(2)) << id;
    }
    EXPECT_EQ(store->saves, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiscardLegacyTest, ::testing::Values(
    LegacyCase{"EmptyList", {}, {"new"}},
    LegacyCase{"KeepsNamedLegacy", {"old2", "new"}, {"new", "old2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, DiscardWithoutListDropsEveryLegacyProperty)
{
    auto store = _store();
    store->_add("old", 1, {}, true);
    store->_add("new", 1);
    store->_discard_legacy_properties();
    EXPECT_EQ(store->to_string(), "{\n  \"new\": 1\n}");
}

TEST_F(StoreTest, AddReplacesInPlaceWithoutEmittingOrSaving)
{
    auto store = _store();
    store->add_example();
    int a_emissions = 0;
    int b_emissions = 0;
    QObject::connect(store.get(), &TestStore::aChanged, [&](const Value&) { ++a_emissions; });
    QObject::connect(store.get(), &TestStore::bChanged, [&](const Value&) { ++b_emissions; });
    store->_add("B", "text", SettingsProperty::emitter(store.get(), &TestStore::aChanged), true);
    EXPECT_EQ(a_emissions + b_emissions, 0);
    EXPECT_EQ(store->saves, 0);
    EXPECT_EQ(store->to_string(), "{\n  \"A\": 1,\n  \"B\": \"text\",\n  \"C\": [\n    true,\n    \"Template\"\n  ]\n}");

    store->setProperty("B", 2.0, true, false);   // the old kind is refused now
    EXPECT_EQ(store->getProperty("B"), Value("text"));
    store->setProperty("B", "other", true, false);
    EXPECT_EQ(a_emissions, 1);   // through the new signal
    EXPECT_EQ(b_emissions, 0);
    store->_discard_legacy_properties();
    EXPECT_TRUE(store->getProperty("B").is_null());
}

TEST_F(StoreTest, RemoveOfUnregisteredIdIsAnErrorAndClearEmpties)
{
    auto store = _store();
    store->add_example();
    EXPECT_THROW(store->_remove("Z"), std::out_of_range);
    EXPECT_EQ(store->to_string(), EXAMPLE_TEXT);
    store->_remove("B");
    EXPECT_EQ(store->_property_values_dictionary().size(), 2u);
    // The properties after the removed one are still found, and one added again goes to the end.
    store->setProperty("C", _j("[false]"), false, false);
    EXPECT_EQ(store->getProperty("C"), _j("[false]"));
    store->_add("B", 2);
    store->setProperty("B", 3, false, false);
    EXPECT_EQ(store->to_string(), "{\n  \"A\": 1,\n  \"C\": [\n    false\n  ],\n  \"B\": 3\n}");
    store->_clear();
    EXPECT_EQ(store->to_string(), "{}");
    EXPECT_TRUE(store->getProperty("A").is_null());
}

TEST_F(StoreTest, DefaultNameAndVersionAreTemplate)
{
    auto store = _store();
    EXPECT_EQ(store->name(), "Template");
    EXPECT_EQ(store->version(), "Template");
}

TEST_F(StoreTest, ConstructionCreatesMissingFolders)
{
    TestStore store((_scratch / "a" / "b" / "settings.bin").string());
    EXPECT_TRUE(fs::is_directory(_scratch / "a" / "b"));
}

TEST_F(StoreTest, ConstructionFailsWithoutFolderPart)
{
    EXPECT_THROW(TestStore(""), fs::filesystem_error);
    EXPECT_THROW(TestStore("settings.bin"), fs::filesystem_error);
}

TEST_F(StoreTest, FailedConstructionRegistersNoSingleton)
{
    SingletonMetaClass<SingleStore>::reset_for_testing();   // a store of an earlier run of the case is gone
    EXPECT_THROW(SingleStore::instance(std::string("settings.json")), fs::filesystem_error);
    SingleStore& store = SingleStore::instance((_scratch / "ok" / "settings.json").string());
    EXPECT_EQ(&SingleStore::instance(), &store);
    EXPECT_EQ(store.name(), "Single");
    SingletonMetaClass<SingleStore>::reset_for_testing();   // it names this case's scratch folder
}

TEST_F(StoreTest, InterfaceReachesTheOverrides)
{
    OverridingStore store((_scratch / "settings.json").string());
    store._add("A", 1);
    store.setProperty("A", 2, false, false);
    EXPECT_EQ(store.getProperty("A"), Value(2));
    ASSERT_EQ(store.set_calls.size(), 1u);
    EXPECT_EQ(store.set_calls[0], _j(R"({"A": 2})"));
    EXPECT_EQ(store.get_calls, 1);

    _scratch.write_file("settings.json", R"({"A": 7})");
    EXPECT_EQ(store.load(), std::vector<std::string>{"A"});
    ASSERT_EQ(store.set_calls.size(), 2u);
    EXPECT_EQ(store.set_calls[1], _j(R"({"A": 7})"));
}

TEST_F(StoreTest, FailedSaveKeepsTheValuesEmitsAndIsLoggedWithoutThrowing)
{
    _scratch.write_file("settings.json/inner", "a folder where the file should be");
    auto store = _store();
    store->add_example();
    int emissions = 0;
    QObject::connect(store.get(), &TestStore::aChanged, [&](const Value&) { ++emissions; });
    EXPECT_NO_THROW(store->setProperties(_j(R"({"A": 2, "B": "refused"})")));
    EXPECT_EQ(store->getProperty("A"), Value(2));
    EXPECT_EQ(emissions, 1);
    EXPECT_TRUE(store->is_behind());
    EXPECT_EQ(store->save_failure_reason(), std::optional<std::string>("Is a directory"));
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 1) << _log.text();
    EXPECT_NE(_log.text().find((_scratch / "settings.json").string()), std::string::npos);
    EXPECT_EQ(_log.count("Unable to set the following properties: ['B']"), 1) << _log.text();
    EXPECT_THROW(store->save(), fs::filesystem_error);   // a direct save still reports it
}

TEST_F(StoreTest, DeferredSavesWriteTheFinalContentOnceWhenTheLastOneEnds)
{
    auto store = _store();
    store->add_example();
    const fs::path file = _scratch / "settings.json";
    std::vector<Value> a_values;
    QObject::connect(store.get(), &TestStore::aChanged, [&](const Value& value) { a_values.push_back(value); });
    {
        TemplateSettingsManager::DeferredSaves outer(*store);
        store->setProperty("A", 2);
        EXPECT_EQ(a_values, std::vector<Value>{Value(2)});   // signals as without deferral
        {
            TemplateSettingsManager::DeferredSaves inner(*store);
            store->setProperty("B", 0.75);
        }
        EXPECT_FALSE(fs::exists(file));   // the outer one still lives
        outer.commit();
        EXPECT_NE(_file().find("\"A\": 2"), std::string::npos) << _file();
        EXPECT_NE(_file().find("\"B\": 0.75"), std::string::npos) << _file();
        fs::remove(file);
        outer.commit();   // ended already: writes nothing more, here or at its end
    }
    EXPECT_FALSE(fs::exists(file));
    store->setProperty("A", 3);   // saves at once again
    EXPECT_NE(_file().find("\"A\": 3"), std::string::npos) << _file();
}

TEST_F(StoreTest, DeferredSavesWithoutASaveWriteNothingAndEndingWithoutCommitWrites)
{
    auto store = _store();
    store->add_example();
    const fs::path file = _scratch / "settings.json";
    {
        TemplateSettingsManager::DeferredSaves quiet(*store);
        store->setProperty("A", 2, true, false);
    }
    EXPECT_FALSE(fs::exists(file));
    {
        TemplateSettingsManager::DeferredSaves left(*store);   // an early return ends it without commit
        store->setProperty("A", 4);
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_NE(_file().find("\"A\": 4"), std::string::npos) << _file();
}

TEST_F(StoreTest, AFailingDeferredWriteThrowsFromCommitAndIsOnlyLoggedAtTheEnd)
{
    _scratch.write_file("settings.json/inner", "a folder where the file should be");
    auto store = _store();
    store->add_example();
    int emissions = 0;
    QObject::connect(store.get(), &TestStore::aChanged, [&](const Value&) { ++emissions; });
    {
        TemplateSettingsManager::DeferredSaves saves(*store);
        EXPECT_NO_THROW(store->setProperty("A", 2));
        EXPECT_EQ(emissions, 1);
        EXPECT_THROW(saves.commit(), fs::filesystem_error);
    }
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 1) << _log.text();
    {
        TemplateSettingsManager::DeferredSaves saves(*store);
        store->setProperty("A", 3);
    }   // must not throw
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 1) << _log.text();   // the same cause again
    EXPECT_EQ(store->getProperty("A"), Value(3));
}

// ---- file ---------------------------------------------------------------------------------------------

TEST_F(StoreTest, EmptyStoreSavesBraces)
{
    _store("plain.json")->save();
    _store("masked.bin")->save();
    EXPECT_EQ(_file("plain.json"), "{}");
    EXPECT_EQ(_file("masked.bin"), Obfuscation::obfuscate_str_to_bytes("{}"));
    EXPECT_EQ(_file("masked.bin").size(), 2u);
}

TEST_F(StoreTest, ExampleStoreSavesTheEightLines)
{
    auto plain = _store("settings.json");
    plain->add_example();
    plain->save();
    EXPECT_EQ(_file("settings.json"), EXAMPLE_TEXT);
    EXPECT_EQ(plain->to_string(), EXAMPLE_TEXT);

    auto masked = _store("settings.bin");
    masked->add_example();
    masked->save();
    const std::string bytes = _file("settings.bin");
    EXPECT_EQ(bytes.size(), EXAMPLE_TEXT.size());
    EXPECT_EQ(Obfuscation::_mask_xor_bytes(bytes), EXAMPLE_TEXT);
}

struct FormCase { const char* name; const char* file; bool masked; };
class FileFormTest : public StoreTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FileFormTest, PathEndAloneChoosesTheForm)
{
    auto store = _store(GetParam().file);
    store->add_example();
    store->save();
    EXPECT_EQ(_file(GetParam().file), GetParam().masked ? Obfuscation::obfuscate_str_to_bytes(EXAMPLE_TEXT) : EXAMPLE_TEXT);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileFormTest, ::testing::Values(
    FormCase{"LowerCaseBin", "settings.bin", true},
    FormCase{"UpperCaseBin", "settings.BIN", false},
    FormCase{"FurtherSuffix", "settings.bin.old", false},
    FormCase{"Json", "settings.json", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, SaveAndLoadKeepEveryValueAndKind)
{
    auto writer = _store("settings.bin");
    writer->_add("real", 1.0);
    writer->_add("integer", 1);
    writer->_add("boolean", true);
    writer->_add("accent", "\xc3\xa9");
    writer->_add("emoji", "\xf0\x9f\x98\x80");
    writer->_add("nested", _j(R"({"k": [1, 2.5, {"x": "y"}], "e": {}})"));
    writer->save();
    EXPECT_NE(Obfuscation::_mask_xor_bytes(_file("settings.bin")).find(R"("accent": "\u00e9")"), std::string::npos);
    EXPECT_NE(Obfuscation::_mask_xor_bytes(_file("settings.bin")).find(R"("emoji": "\ud83d\ude00")"), std::string::npos);

    auto reader = _store("settings.bin");
    reader->_add("real", 0.0);
    reader->_add("integer", 0);
    reader->_add("boolean", false);
    reader->_add("accent", "");
    reader->_add("emoji", "");
    reader->_add("nested", Value::object());
    const std::vector<std::string> ids{"real", "integer", "boolean", "accent", "emoji", "nested"};
    EXPECT_EQ(reader->load(), ids);
    EXPECT_EQ(reader->to_string(), writer->to_string());
    EXPECT_EQ(orvel_json::kind_of(reader->getProperty("real")), Kind::Real);
    EXPECT_EQ(orvel_json::kind_of(reader->getProperty("integer")), Kind::Integer);
    EXPECT_EQ(orvel_json::kind_of(reader->getProperty("boolean")), Kind::Bool);
    EXPECT_EQ(_log.count("Unable to set"), 0) << _log.text();
}

TEST_F(StoreTest, LoadWithoutFileChangesNothingAndLogsNothing)
{
    auto store = _store();
    store->add_example();
    EXPECT_TRUE(store->load().empty());
    EXPECT_EQ(store->to_string(), EXAMPLE_TEXT);
    EXPECT_EQ(_log.text(), "");
    EXPECT_FALSE(fs::exists(_scratch / "settings.json"));
}

// `reason`: how the log line names the fault.
struct UnusableCase { const char* name; const char* file; std::string content; const char* reason; };
class UnusableFileTest : public StoreTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableFileTest, LogsMovesAsideAndKeepsDefaults)
{
    _scratch.write_file(GetParam().file, GetParam().content);
    auto store = _store(GetParam().file);
    store->add_example();
    EXPECT_TRUE(store->load().empty());
    EXPECT_EQ(store->to_string(), EXAMPLE_TEXT);
    EXPECT_EQ(_log.count(UNABLE_TO_LOAD), 1) << _log.text();
    EXPECT_EQ(_log.count(UNABLE_TO_LOAD + GetParam().reason), 1) << _log.text();

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(_scratch.path()))
        aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    const std::string moved_name = aside[0].filename().string();
    EXPECT_TRUE(moved_name.starts_with(std::string(GetParam().file) + ".corrupt-")) << moved_name;
    EXPECT_EQ(ScratchFolder::read_file(aside[0]), GetParam().content);
    EXPECT_EQ(_log.count("(WARNING "), 1);
    EXPECT_NE(_log.text().find(aside[0].string()), std::string::npos) << _log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableFileTest, ::testing::Values(
    UnusableCase{"EmptyFile", "settings.json", "", "expecting value: line "},
    UnusableCase{"List", "settings.json", "[]", "settings file does not hold a JSON object"},
    UnusableCase{"CutShort", "settings.json", EXAMPLE_TEXT.substr(0, 20), "expecting"},
    UnusableCase{"InvalidUtf8", "settings.json", "{\"A\": \"\xff\"}", "settings file is not valid UTF-8"},
    UnusableCase{"PlainUnderBinName", "settings.bin", EXAMPLE_TEXT, "extra data after the value"},
    UnusableCase{"MaskedUnderPlainName", "settings.json", Obfuscation::obfuscate_str_to_bytes(EXAMPLE_TEXT),
                 "extra data after the value"},
    UnusableCase{"OtherMask", "settings.bin", std::string(EXAMPLE_TEXT.size(), '\x7f'), "extra data after the value"},
    UnusableCase{"MaskedInvalidUtf8", "settings.bin", Obfuscation::obfuscate_str_to_bytes("{\"A\": \"\xff\"}"),
                 "settings bytes are not valid UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, CorruptFileNameGetsANumberWhenTaken)
{
    const auto now = std::chrono::system_clock::now();
    const fs::path file = _scratch.write_file("settings.bin", "x");
    const fs::path first = move_aside(file, "corrupt", now);
    _scratch.write_file("settings.bin", "y");
    const fs::path second = move_aside(file, "corrupt", now);
    EXPECT_EQ(second.string(), first.string() + "-2");
    EXPECT_EQ(ScratchFolder::read_file(first), "x");
    EXPECT_EQ(ScratchFolder::read_file(second), "y");
}

TEST_F(StoreTest, FolderAtThePathIsLoggedAndLeftInPlace)
{
    fs::create_directory(_scratch / "settings.json");
    auto store = _store();
    store->add_example();
    EXPECT_TRUE(store->load().empty());
    EXPECT_EQ(_log.count(UNABLE_TO_LOAD), 1) << _log.text();
    EXPECT_EQ(_log.count("(WARNING "), 0);
    EXPECT_TRUE(fs::is_directory(_scratch / "settings.json"));
}

// Nothing writes to it: reading it as a file would wait for good.
TEST_F(StoreTest, FifoAtThePathIsRefusedAtOnceAndLogged)
{
    orvel_test::make_odd_file(_scratch / "settings.json", orvel_test::OddFile::Fifo);
    auto store = _store();
    store->add_example();
    EXPECT_TRUE(store->load().empty());
    EXPECT_EQ(_log.count(UNABLE_TO_LOAD), 1) << _log.text();
    EXPECT_EQ(_log.count("it is a FIFO, not a regular file"), 1) << _log.text();
    EXPECT_TRUE(fs::is_fifo(_scratch / "settings.json"));
}

// A file far larger than memory (a sparse one, a disk fault) fails its read with no memory left for it; the defaults
// written next must not take the user's file with them. Run in a child whose address space is capped, so the
// read fails there at once and not by exhausting the machine.
TEST_F(StoreTest, AFileTooLargeToReadIsKeptAsideBeforeTheDefaultsAreWritten)
{
    constexpr off_t SIZE = off_t{100} << 30;
    const fs::path file = _scratch / "settings.json";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, SIZE), 0);
    ::close(fd);

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            long pages = 0;
            if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(statm, "%ld", &pages) != 1)
                    pages = 0;
                std::fclose(statm);
            }
            const rlim_t in_use = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
            const rlim_t cap = in_use + (rlim_t{512} << 20);
            rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = cap;
            if (pages <= 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
                std::_Exit(2);
            auto store = _store();
            store->add_example();
            store->load();
            store->save();
            int kept = 0;
            for (const auto& entry : fs::directory_iterator(_scratch.path())) {
                std::error_code error;
                if (entry.path().filename().string().starts_with("settings.json.corrupt-")
                    && fs::file_size(entry.path(), error) == static_cast<std::uintmax_t>(SIZE))
                    ++kept;
            }
            std::_Exit(kept == 1 && _file() == EXAMPLE_TEXT ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(StoreTest, UnregisteredAndWrongKindIdsAreListed)
{
    _scratch.write_file("settings.json", R"({"Z": 1, "A": "text", "B": 2.5, "A": "again"})");
    auto store = _store();
    store->add_example();
    EXPECT_EQ(store->load(), (std::vector<std::string>{"Z", "A", "B"}));
    EXPECT_EQ(store->getProperty("A"), Value(1));
    EXPECT_EQ(store->getProperty("B"), Value(2.5));
    EXPECT_EQ(_log.count("Unable to set the following properties: ['A']"), 1) << _log.text();
}

TEST_F(StoreTest, RepeatedIdTakesTheLastValue)
{
    _scratch.write_file("settings.json", R"({"A": 5, "B": 1.5, "A": 6})");
    auto store = _store();
    store->add_example();
    EXPECT_EQ(store->load(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(store->getProperty("A"), Value(6));
}

TEST_F(StoreTest, NullPropertyIsSavedAsNullAndRefusedOnLoad)
{
    auto writer = _store();
    writer->_add("nothing", nullptr);
    writer->save();
    EXPECT_EQ(_file(), "{\n  \"nothing\": null\n}");
    auto reader = _store();
    reader->_add("nothing", nullptr);
    EXPECT_EQ(reader->load(), std::vector<std::string>{"nothing"});
    EXPECT_TRUE(reader->getProperty("nothing").is_null());
    EXPECT_EQ(_log.count("Unable to set the following properties: ['nothing']"), 1) << _log.text();
}

TEST_F(StoreTest, LoadNeverWritesOrEmits)
{
    _scratch.write_file("settings.json", R"({"A": 9})");
    const auto before = fs::last_write_time(_scratch / "settings.json");
    auto store = _store();
    store->add_example();
    int emissions = 0;
    QObject::connect(store.get(), &TestStore::aChanged, [&](const Value&) { ++emissions; });
    store->load();
    EXPECT_EQ(store->getProperty("A"), Value(9));
    EXPECT_EQ(emissions, 0);
    EXPECT_EQ(store->saves, 0);
    EXPECT_EQ(_file(), R"({"A": 9})");
    EXPECT_EQ(fs::last_write_time(_scratch / "settings.json"), before);
}

TEST_F(StoreTest, LegacyPropertiesAreSavedUntilDiscarded)
{
    auto store = _store();
    store->_add("new", 1);
    store->_add("old", 2, {}, true);
    store->save();
    EXPECT_EQ(_file(), "{\n  \"new\": 1,\n  \"old\": 2\n}");
    store->_discard_legacy_properties();
    store->save();
    EXPECT_EQ(_file(), "{\n  \"new\": 1\n}");
}

// A file where a folder of the path belongs (a `~/.local/share` that is a file): the store runs in memory, says so
// once, and writes its file once the folder can be made.
TEST_F(StoreTest, AFolderThatCannotBeMadeLeavesTheStoreInMemoryUntilItCanBe)
{
    _scratch.write_file("blocker", "a file where a folder belongs");
    const fs::path file = _scratch / "blocker" / "settings" / "settings.json";
    std::unique_ptr<TestStore> store;
    ASSERT_NO_THROW(store = std::make_unique<TestStore>(file.string()));
    store->add_example();
    EXPECT_TRUE(store->is_behind());
    EXPECT_EQ(store->save_failure_reason(), std::optional<std::string>("Not a directory"));
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 1) << _log.text();
    EXPECT_NE(_log.text().find((_scratch / "blocker" / "settings").string()), std::string::npos) << _log.text();

    EXPECT_NO_THROW(store->setProperty("A", 2));
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 1) << _log.text();   // the same cause
    EXPECT_EQ(store->getProperty("A"), Value(2));

    fs::remove(_scratch / "blocker");
    store->setProperty("B", 0.25);
    EXPECT_FALSE(store->is_behind());
    EXPECT_FALSE(store->save_failure_reason().has_value());
    const std::string text = ScratchFolder::read_file(file);
    EXPECT_NE(text.find("\"A\": 2"), std::string::npos) << text;
    EXPECT_NE(text.find("\"B\": 0.25"), std::string::npos) << text;
}

TEST_F(StoreTest, SaveIntoRemovedFolderFailsAndCreatesNothing)
{
    TestStore store((_scratch / "gone" / "settings.bin").string());
    fs::remove(_scratch / "gone");
    EXPECT_THROW(store.save(), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(_scratch / "gone"));
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 1);
}

// ---- mends: the file is replaced, never cut ---------------------------------------------------------

// Fails the chosen step of a save; the write fails only after part of the bytes went out.
class FailingOperations : public FileOperations
{
public:
    explicit FailingOperations(std::string step, int error) : _step(std::move(step)), _error(error) {}

    int open(const char* path, int flags, mode_t mode) override
    {
        const bool is_target = (flags & (O_CREAT | O_DIRECTORY)) == 0;
        if (is_target && _step == "open-target")
            return _fail();
        return FileOperations::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (_step == "write") {
            if (_writes++ > 0)
                return _fail();
            return FileOperations::write(fd, data, size / 2);
        }
        return FileOperations::write(fd, data, size);
    }

private:
    int _fail()
    {
        errno = _error;
        return -1;
    }

    std::string _step;
    int _error;
    int _writes = 0;
};

struct InjectedCase { const char* name; const char* step; int error; };
class InjectedSaveFailureTest : public StoreTest, public ::testing::WithParamInterface<InjectedCase> {};

TEST_P(InjectedSaveFailureTest, LeavesPreviousFileByteIdenticalAndNoTemporary)
{
    auto store = _store("settings.bin");
    store->add_example();
    store->save();
    const std::string previous = _file("settings.bin");

    FailingOperations failing(GetParam().step, GetParam().error);
    store->_use_file_operations(failing);
    EXPECT_NO_THROW(store->setProperty("A", 12345));
    try {
        store->save();
        FAIL() << "no error";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code().value(), GetParam().error);
    }
    EXPECT_EQ(_file("settings.bin"), previous);
    EXPECT_FALSE(fs::exists(_scratch / "settings.bin.tmp"));
    // Logged once for the cause, with the path and the system's reason.
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 1) << _log.text();
    EXPECT_EQ(_log.count(std::strerror(GetParam().error)), 1) << _log.text();
    EXPECT_NE(_log.text().find((_scratch / "settings.bin").string()), std::string::npos) << _log.text();
    EXPECT_EQ(store->getProperty("A"), Value(12345));
}

// Counts the writes that reach the disk (one rename each) and fails every one while `refuse` holds an errno.
class CountingOperations : public FileOperations
{
public:
    int open(const char* path, int flags, mode_t mode) override
    {
        if (refuse != 0 && (flags & (O_WRONLY | O_RDWR)) != 0) {
            errno = refuse;
            return -1;
        }
        return FileOperations::open(path, flags, mode);
    }
    int rename(const char* from, const char* to) override
    {
        ++renames;
        return FileOperations::rename(from, to);
    }

    int refuse = 0;
    int renames = 0;
};

TEST_F(StoreTest, AFailedSaveIsWrittenWithTheNextChangeOrWhenAskedAtTheEnd)
{
    auto store = _store("settings.bin");
    store->add_example();
    store->save();
    const std::string previous = _file("settings.bin");
    CountingOperations disk;
    store->_use_file_operations(disk);

    disk.refuse = ENOSPC;
    store->setProperty("A", 2);
    store->setProperty("B", 0.25);
    EXPECT_EQ(_file("settings.bin"), previous);
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 1) << _log.text();
    EXPECT_TRUE(store->is_behind());

    disk.refuse = 0;   // room again: the next change writes both
    store->setProperty("C", _j("[]"));
    const std::string text = Obfuscation::_mask_xor_bytes(_file("settings.bin"));
    EXPECT_NE(text.find("\"A\": 2"), std::string::npos) << text;
    EXPECT_NE(text.find("\"B\": 0.25"), std::string::npos) << text;
    EXPECT_FALSE(store->is_behind());
    EXPECT_FALSE(store->save_failure_reason().has_value());
    EXPECT_EQ(_log.count("the settings file is written again -> " + (_scratch / "settings.bin").string()), 1)
        << _log.text();

    disk.refuse = EROFS;   // a new cause is logged again
    store->setProperty("A", 3);
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 2) << _log.text();
    EXPECT_EQ(store->save_failure_reason(), std::optional<std::string>("Read-only file system"));
    disk.refuse = 0;
    const int renames = disk.renames;
    store->save_if_behind();   // what the end of the run asks
    EXPECT_EQ(disk.renames, renames + 1);
    EXPECT_NE(Obfuscation::_mask_xor_bytes(_file("settings.bin")).find("\"A\": 3"), std::string::npos);
    store->save_if_behind();
    EXPECT_EQ(disk.renames, renames + 1);
}

// A saved store whose disk refuses what `disk.refuse` says from now on.
class StoreOnARefusingDiskTest : public StoreTest
{
protected:
    StoreOnARefusingDiskTest()
    {
        store->add_example();
        store->save();
        store->_use_file_operations(disk);
    }

    CountingOperations disk;
    std::unique_ptr<TestStore> store = _store("settings.bin");
};

TEST_F(StoreOnARefusingDiskTest, AFileFoundCurrentAfterARefusalReportsNoFailure)
{
    disk.refuse = ENOSPC;
    store->setProperty("A", 2);
    ASSERT_EQ(store->save_failure_reason(), std::optional<std::string>("No space left on device"));

    store->setProperty("A", 1);   // back to what the file holds: nothing to write, and nothing missing
    EXPECT_FALSE(store->is_behind());
    EXPECT_FALSE(store->save_failure_reason().has_value());
    EXPECT_FALSE(store->save_failure_path().has_value());
    EXPECT_EQ(store->save_at_quit(), std::nullopt);
    store->setProperty("A", 3);   // the same cause again is a new failure, said again
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 2) << _log.text();
}

// The last save of a run meets the refusal the disk gave during it: the line is said again at quit, naming the
// file and what is lost, even though its cause was logged once already.
TEST_F(StoreOnARefusingDiskTest, ASaveRefusedAgainAtQuitIsSaidNamingTheFile)
{
    disk.refuse = EROFS;
    store->setProperty("A", 2);
    store->setProperty("B", 0.25);
    ASSERT_EQ(_log.count(UNABLE_TO_SAVE), 1) << _log.text();

    const std::optional<std::string> line = store->save_at_quit();
    ASSERT_TRUE(line.has_value());
    const std::string expected = "TemplateSettingsManager::save_at_quit : the settings file cannot be written -> "
        + (_scratch / "settings.bin").string()
        + ": Read-only file system; the changes since its first refused save are not saved";
    EXPECT_EQ(*line, expected);
    EXPECT_EQ(_log.count(expected), 1) << _log.text();
    EXPECT_EQ(_log.count("(ERROR "), 2) << _log.text();   // the refusal and the line at quit

    disk.refuse = 0;   // room at quit: written, nothing to say
    EXPECT_EQ(store->save_at_quit(), std::nullopt);
    EXPECT_NE(Obfuscation::_mask_xor_bytes(_file("settings.bin")).find("\"B\": 0.25"), std::string::npos);
    EXPECT_EQ(store->save_at_quit(), std::nullopt);
    EXPECT_EQ(_log.count("save_at_quit"), 1) << _log.text();
}

TEST_F(StoreTest, OnlyWhatChangedIsWritten)
{
    auto writer = _store("settings.bin");
    writer->add_example();
    writer->save();
    CountingOperations disk;
    auto store = _store("settings.bin");
    store->_use_file_operations(disk);
    store->add_example();
    EXPECT_EQ(store->load(), (std::vector<std::string>{"A", "B", "C"}));
    store->setProperty("A", 1);   // as the file holds it
    store->setProperties(Value::object());
    EXPECT_EQ(disk.renames, 0);
    store->setProperty("A", 2);
    store->setProperty("A", 2);
    EXPECT_EQ(disk.renames, 1);
    disk.refuse = ENOSPC;   // a full disk does not matter while nothing changes
    store->setProperty("A", 2);
    EXPECT_FALSE(store->is_behind());
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 0) << _log.text();
}

std::vector<fs::path> _kept_copies(const fs::path& folder, const std::string& name)
{
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".corrupt-"))
            copies.push_back(entry.path());
    }
    return copies;
}

// A store loaded from a file two of whose values it refuses.
class StoreWithRefusedValuesTest : public StoreTest
{
protected:
    StoreWithRefusedValuesTest()
    {
        _scratch.write_file("settings.json", stored);
        store->add_example();
        store->load();
    }

    const std::string stored = R"({"A": "text", "B": "also text", "C": 5})";
    std::unique_ptr<TestStore> store = _store();
};

TEST_F(StoreWithRefusedValuesTest, AFileWithRefusedValuesIsKeptBesideBeforeTheFirstWrite)
{
    EXPECT_TRUE(_kept_copies(_scratch.path(), "settings.json").empty());   // nothing written yet
    EXPECT_EQ(_file(), stored);

    store->setProperty("A", 2);
    const std::vector<fs::path> copies = _kept_copies(_scratch.path(), "settings.json");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ScratchFolder::read_file(copies[0]), stored);
    EXPECT_NE(_file().find("\"A\": 2"), std::string::npos) << _file();
    EXPECT_NE(_log.text().find("kept as " + copies[0].string()), std::string::npos) << _log.text();
    store->setProperty("A", 3);
    EXPECT_EQ(_kept_copies(_scratch.path(), "settings.json").size(), 1u);
}

// Refuses to flush any file whose path holds ".corrupt-" (EIO).
class UnflushableCopies : public orvel_test::NamedDescriptors
{
public:
    int fsync(int fd) override
    {
        if (path_of(fd).find(".corrupt-") != std::string::npos) {
            errno = EIO;
            return -1;
        }
        return FileOperations::fsync(fd);
    }
};

// A copy a crash could lose is no copy: the file with the refused values stays until one is on disk.
TEST_F(StoreWithRefusedValuesTest, AFileWithRefusedValuesIsNotReplacedWhileItsCopyCannotBeFlushed)
{
    UnflushableCopies disk;
    store->_use_file_operations(disk);

    store->setProperty("A", 2);
    EXPECT_EQ(_file(), stored);
    EXPECT_TRUE(_kept_copies(_scratch.path(), "settings.json").empty());
    EXPECT_TRUE(store->is_behind());
    EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 1) << _log.text();

    store->_use_file_operations(FileOperations::system());
    store->setProperty("A", 3);
    const std::vector<fs::path> copies = _kept_copies(_scratch.path(), "settings.json");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ScratchFolder::read_file(copies[0]), stored);
    EXPECT_NE(_file().find("\"A\": 3"), std::string::npos) << _file();
}

TEST_F(StoreTest, AFileWhoseValuesAreAllTakenIsNotCopied)
{
    _scratch.write_file("settings.json", R"({"A": 7})");
    auto store = _store();
    store->add_example();
    store->load();
    store->setProperty("A", 2);
    EXPECT_TRUE(_kept_copies(_scratch.path(), "settings.json").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, InjectedSaveFailureTest, ::testing::Values(
    InjectedCase{"InterruptedAfterPartialWrite", "write", ENOSPC},
    InjectedCase{"ReadOnlyTarget", "open-target", EACCES},
    InjectedCase{"ReadOnlyFileSystem", "open-target", EROFS}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, SaveKeepsTheFilesPermissions)
{
    auto store = _store();
    store->add_example();
    store->save();
    fs::permissions(_scratch / "settings.json", static_cast<fs::perms>(0640));
    store->setProperty("A", 2);
    struct stat info {};
    ASSERT_EQ(::stat((_scratch / "settings.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A settings file kept elsewhere (a dotfiles repository) and linked in: a save writes the file the link leads to and
// keeps the link, with nothing left beside either.
struct LinkedFileCase {
    const char* name;
    std::function<void(const fs::path& link, const fs::path& real)> make;
};
class LinkedFileTest : public StoreTest, public ::testing::WithParamInterface<LinkedFileCase> {};

TEST_P(LinkedFileTest, SaveWritesThroughTheLinkAndKeepsIt)
{
    fs::create_directories(_scratch / "dotfiles");
    const fs::path real = _scratch / "dotfiles" / "settings.json";
    const fs::path link = _scratch / "settings.json";
    {
        auto first = std::make_unique<TestStore>(real.string());
        first->add_example();
        first->save();
    }
    GetParam().make(link, real);
    const fs::path link_text = fs::read_symlink(link);

    auto store = _store();
    store->add_example();
    store->load();
    store->setProperty("A", 7);

    ASSERT_TRUE(fs::is_symlink(link)) << "the link became a file of its own";
    EXPECT_EQ(fs::read_symlink(link), link_text);
    auto reread = std::make_unique<TestStore>(real.string());
    reread->add_example();
    reread->load();
    EXPECT_EQ(reread->getProperty("A"), Value(7));
    for (const fs::path& folder : {_scratch.path(), _scratch / "dotfiles"})
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkedFileTest, ::testing::Values(
    LinkedFileCase{"AbsoluteLink", [](const fs::path& link, const fs::path& real) { fs::create_symlink(real, link); }},
    LinkedFileCase{"RelativeLink",
                   [](const fs::path& link, const fs::path&) { fs::create_symlink("dotfiles/settings.json", link); }},
    LinkedFileCase{"LinkToALink",
                   [](const fs::path& link, const fs::path& real) {
                       fs::create_symlink(real, real.parent_path() / "current.json");
                       fs::create_symlink(real.parent_path() / "current.json", link);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Unusable bytes in the linked file are kept beside it, and the defaults written back through the link.
TEST_F(StoreTest, AnUnusableLinkedFileIsCopiedAsideAndKeepsItsLink)
{
    const fs::path real = _scratch.write_file("dotfiles/settings.json", "{not json");
    const fs::path link = _scratch / "settings.json";
    fs::create_symlink(real, link);

    auto store = _store();
    store->add_example();
    EXPECT_TRUE(store->load().empty());
    store->setProperty("A", 7);

    ASSERT_TRUE(fs::is_symlink(link)) << "the link became a file of its own";
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(real.parent_path()))
        if (entry.path() != real)
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(aside[0].filename().string().starts_with("settings.json.corrupt-")) << aside[0];
    EXPECT_EQ(ScratchFolder::read_file(aside[0]), "{not json");
    auto reread = std::make_unique<TestStore>(real.string());
    reread->add_example();
    reread->load();
    EXPECT_EQ(reread->getProperty("A"), Value(7));
}

// Permission bits do not stop root, so the refused write runs the probe as "nobody" when root.
struct RefusedCase { const char* name; mode_t folder_mode; mode_t file_mode; };
class RefusedWriteTest : public StoreTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedWriteTest, UnprivilegedSaveFailsAndLeavesTheFile)
{
    std::vector<std::string> command{ORVEL_PROBE_PATH};
    if (::geteuid() == 0) {
        const auto check = orvel_test::run_child("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "true"});
        if (check.exit_code != 0)
            GTEST_SKIP() << "cannot drop to the user nobody with setpriv: " << check.err;
        command.insert(command.begin(), {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"});
    }
    const fs::path folder = _scratch / "shared";
    const fs::path target = folder / "settings.bin";
    fs::create_directory(folder);
    _scratch.write_file("shared/settings.bin", "previous");
    fs::permissions(target, static_cast<fs::perms>(GetParam().file_mode));
    fs::permissions(folder, static_cast<fs::perms>(GetParam().folder_mode));
    fs::permissions(_scratch.path(), static_cast<fs::perms>(0755));

    orvel_test::ChildOptions options;
    options.stdin_text = R"({"A": 1})";
    std::vector<std::string> arguments(command.begin() + 1, command.end());
    arguments.insert(arguments.end(), {"settings-save", target.string()});
    const auto result = orvel_test::run_child(command.front(), arguments, options);

    fs::permissions(folder, static_cast<fs::perms>(0755));
    EXPECT_NE(result.exit_code, 0) << result.out << result.err;
    EXPECT_NE(result.out.find(UNABLE_TO_SAVE), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Permission denied"), std::string::npos) << result.out;
    EXPECT_EQ(ScratchFolder::read_file(target), "previous");
    EXPECT_FALSE(fs::exists(folder / "settings.bin.tmp"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedWriteTest, ::testing::Values(
    RefusedCase{"ReadOnlyFileInWritableFolder", 0777, 0444},
    RefusedCase{"FolderRefusesTheTemporaryFile", 0555, 0666}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

#include "TemplateSettingsManagerTest.moc"

// ---- odd folder names in log lines ---------------------------------------------------------------------

// `folder`: a folder name from the user's home that must not end or forge a log line; `arrange`: what lies at the
// settings path inside it, or the folder going away before a save.
enum class OddArrangement { UnusableContent, FolderAtPath, LinkToNothing, FolderGoneAtSave };
struct OddFolderCase { const char* name; const char* folder; OddArrangement arrange; };
class OddFolderNameTest : public StoreTest, public ::testing::WithParamInterface<OddFolderCase> {};

TEST_P(OddFolderNameTest, EveryLineOfTheStoreStaysOneTaggedLine)
{
    const fs::path folder = _scratch / GetParam().folder;
    fs::create_directory(folder);
    const fs::path file = folder / "settings.json";
    switch (GetParam().arrange) {
    case OddArrangement::UnusableContent:
        _scratch.write_file(std::string(GetParam().folder) + "/settings.json", "[]");
        break;
    case OddArrangement::FolderAtPath: fs::create_directory(file); break;
    case OddArrangement::LinkToNothing: fs::create_symlink(folder / "gone", file); break;
    case OddArrangement::FolderGoneAtSave: break;
    }
    TestStore store(file.string());
    store.add_example();
    std::optional<std::string> unsaved;
    if (GetParam().arrange == OddArrangement::FolderGoneAtSave) {
        fs::remove(folder);
        EXPECT_THROW(store.save(), fs::filesystem_error);
        unsaved = store.save_at_quit();
        ASSERT_TRUE(unsaved.has_value());
        // Also said on the terminal at the quit.
        EXPECT_TRUE(std::none_of(unsaved->begin(), unsaved->end(), [](char c) { return c >= 0 && c < 0x20; }))
            << *unsaved;
        EXPECT_EQ(_log.count(UNABLE_TO_SAVE), 1) << _log.text();
    } else {
        EXPECT_TRUE(store.load().empty());
        EXPECT_EQ(_log.count(UNABLE_TO_LOAD), 1) << _log.text();
    }

    const std::string text = _log.text();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        EXPECT_EQ(text.compare(start, 1, "("), 0) << "an untagged line: " << text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OddFolderNameTest, ::testing::Values(
    OddFolderCase{"LineBreakUnusable", "a\nforged", OddArrangement::UnusableContent},
    OddFolderCase{"LineBreakFolder", "a\nforged", OddArrangement::FolderAtPath},
    OddFolderCase{"LineBreakLink", "a\nforged", OddArrangement::LinkToNothing},
    OddFolderCase{"LineBreakSave", "a\nforged", OddArrangement::FolderGoneAtSave},
    OddFolderCase{"CarriageReturnUnusable", "a\rb", OddArrangement::UnusableContent},
    OddFolderCase{"EscapeFolder", "a\x1b[2Jb", OddArrangement::FolderAtPath},
    OddFolderCase{"EscapeLink", "a\x1b[2Jb", OddArrangement::LinkToNothing},
    OddFolderCase{"EscapeSave", "a\x1b[2Jb", OddArrangement::FolderGoneAtSave}),
    [](const auto& info) { return std::string(info.param.name); });
