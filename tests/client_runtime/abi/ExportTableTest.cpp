#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "client_runtime/api/orvel_eye_tracker_client_runtime.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The library loaded as a game loads it; only the one symbol is looked up.
class LoadedRuntime
{
public:
    LoadedRuntime() : _library(dlopen(ORV_RUNTIME_LIBRARY, RTLD_NOW | RTLD_LOCAL))
    {
        if (_library != nullptr)
            get_exports = reinterpret_cast<KZ_ORV_Runtime_GetExports_Fn>(dlsym(_library, "KZ_ORV_Runtime_GetExports"));
        if (get_exports != nullptr)
            get_exports(1, sizeof table, &table);
    }
    ~LoadedRuntime()
    {
        if (_library != nullptr)
            dlclose(_library);
    }

    KZ_ORV_Runtime_GetExports_Fn get_exports = nullptr;
    KZ_ORV_RuntimeExports table{};

private:
    void* _library;
};

LoadedRuntime& runtime()
{
    static LoadedRuntime loaded;
    return loaded;
}

// No contract anywhere: the runtime never connects.
class ExportTableTest : public orvel_test::ScratchHomeTest {
protected:
    ExportTableTest() : _comms("ORV_COMMS_FILE", std::nullopt) { EXPECT_NE(runtime().get_exports, nullptr); }
    const KZ_ORV_RuntimeExports& t() { return runtime().table; }

    orvel_test::ScopedEnv _comms;
};

constexpr KZ_ORV_ViewportGeometry GEOMETRY{0, 0, 1919, 1079};

}   // namespace

TEST_F(ExportTableTest, LibraryExportsExactlyOneSymbol)
{
    const auto nm = orvel_test::run_child("nm", {"-D", "--defined-only", ORV_RUNTIME_LIBRARY});
    ASSERT_EQ(nm.exit_code, 0) << nm.err;
    std::istringstream lines(nm.out);
    std::vector<std::string> symbols;
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty())
            symbols.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(symbols, std::vector<std::string>{"KZ_ORV_Runtime_GetExports"});
}

struct GetExportsCase {
    const char* name;
    int32_t version;
    uint32_t size;
    bool null_table;
    int32_t want;
};
class GetExportsTest : public ExportTableTest, public ::testing::WithParamInterface<GetExportsCase> {};

TEST_P(GetExportsTest, FillsOnlyValidRequests)
{
    std::vector<uint8_t> buffer(4096, 0xAB);
    const int32_t result =
        runtime().get_exports(GetParam().version, GetParam().size, GetParam().null_table ? nullptr : buffer.data());
    EXPECT_EQ(result, GetParam().want);
    if (result != 0) {
        EXPECT_EQ(buffer, std::vector<uint8_t>(4096, 0xAB));   // untouched
        return;
    }
    uint32_t header[2];
    std::memcpy(header, buffer.data(), sizeof header);
    EXPECT_EQ(header[0], 1u);
    EXPECT_EQ(header[1], 176u);
    for (uint32_t i = 168; i < GetParam().size; ++i)
        ASSERT_EQ(buffer[i], 0) << i;
    for (uint32_t i = GetParam().size; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], 0xAB) << i;
    EXPECT_EQ(std::memcmp(buffer.data(), &runtime().table, sizeof(KZ_ORV_RuntimeExports)), 0);   // same pointers
}

INSTANTIATE_TEST_SUITE_P(Cases, GetExportsTest, ::testing::Values(
    GetExportsCase{"TooSmall", 1, 167, false, 1},
    GetExportsCase{"WrongVersion", 2, 176, false, 1},
    GetExportsCase{"NullTable", 1, 176, true, 1},
    GetExportsCase{"Minimum", 1, 168, false, 0},
    GetExportsCase{"Reported", 1, 176, false, 0},
    GetExportsCase{"Large", 1, 4096, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportTableTest, EverySlotIsFilled)
{
    const void* const* slots = reinterpret_cast<const void* const*>(reinterpret_cast<const char*>(&t()) + 8);
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(slots[i], nullptr) << "slot " << i + 1;
}

struct NullCase {
    const char* name;
    std::function<bool(const KZ_ORV_RuntimeExports&, void* handle)> call;   // true: the neutral result
};
class NullArgumentTest : public ExportTableTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(NullArgumentTest, NullArgumentGivesNeutralResult)
{
    void* handle = nullptr;
    ASSERT_EQ(t().runtime_api_create("null cases", GEOMETRY, &handle), 0);
    EXPECT_TRUE(GetParam().call(t(), handle));
    t().runtime_api_destroy(handle);
}

bool zero_transform(const KZ_ORV_SimCameraTransform3D& x)
{
    const KZ_ORV_SimCameraTransform3D zero{};
    return std::memcmp(&x, &zero, sizeof x) == 0;
}

INSTANTIATE_TEST_SUITE_P(Cases, NullArgumentTest, ::testing::Values(
    NullCase{"CreateNullName", [](const auto& t, void*) { void* h = &h; return t.runtime_api_create(nullptr, GEOMETRY, &h) == 1 && h == &h; }},
    NullCase{"CreateNullOut", [](const auto& t, void*) { return t.runtime_api_create("x", GEOMETRY, nullptr) == 1; }},
    NullCase{"Destroy", [](const auto& t, void*) { t.runtime_api_destroy(nullptr); return true; }},
    NullCase{"Viewport", [](const auto& t, void*) { t.runtime_api_update_viewport_geometry(nullptr, GEOMETRY); return true; }},
    NullCase{"Start", [](const auto& t, void*) { t.runtime_api_attempt_starting_the_orvel_eye_tracker(nullptr); return true; }},
    NullCase{"WaitNullHandle", [](const auto& t, void*) { double l = 0; return !t.runtime_api_wait_for_new_tracking_state_set(nullptr, &l, 10); }},
    NullCase{"WaitNullTimestamp", [](const auto& t, void* h) { return !t.runtime_api_wait_for_new_tracking_state_set(h, nullptr, 10); }},
    NullCase{"Status", [](const auto& t, void*) { return t.runtime_api_get_tracking_data_reception_status(nullptr) == 0; }},
    NullCase{"FillNullHandle", [](const auto& t, void*) { void* b = nullptr; return t.runtime_api_create_and_fill_latest_tracking_state_set(nullptr, &b) == 1 && b == nullptr; }},
    NullCase{"FillNullOut", [](const auto& t, void* h) { return t.runtime_api_create_and_fill_latest_tracking_state_set(h, nullptr) == 1; }},
    NullCase{"DestroyBlock", [](const auto& t, void*) { t.runtime_tracking_state_set_destroy(nullptr); return true; }},
    NullCase{"CopyUserNullBlock", [](const auto& t, void*) { KZ_ORV_UserState s; return t.runtime_tracking_state_set_copy_user_state(nullptr, &s) == 1; }},
    NullCase{"CopyUserNullOut", [](const auto& t, void*) { uint8_t b[KZ_ORV_STATE_SET_SIZE] = {}; return t.runtime_tracking_state_set_copy_user_state(b, nullptr) == 1; }},
    NullCase{"CopyCamera", [](const auto& t, void*) { return t.runtime_tracking_state_set_copy_sim_game_camera_state(nullptr, nullptr) == 1; }},
    NullCase{"CopyHud", [](const auto& t, void*) { return t.runtime_tracking_state_set_copy_game_immersive_hud_state(nullptr, nullptr) == 1; }},
    NullCase{"CopyFoveated", [](const auto& t, void*) { return t.runtime_tracking_state_set_copy_foveated_rendering_state(nullptr, nullptr) == 1; }},
    NullCase{"RegisterNullHandle", [](const auto& t, void*) { void* l = nullptr; return t.runtime_api_register_tracking_callbacks(nullptr, nullptr, nullptr, nullptr, &l) == 1 && l == nullptr; }},
    NullCase{"RegisterNullOut", [](const auto& t, void* h) { return t.runtime_api_register_tracking_callbacks(h, nullptr, nullptr, nullptr, nullptr) == 1; }},
    NullCase{"UnregisterNullListener", [](const auto& t, void* h) { t.runtime_api_unregister_tracking_callbacks(h, nullptr); return true; }},
    NullCase{"UnregisterNullHandle", [](const auto& t, void* h) {
        void* l = nullptr;
        if (t.runtime_api_register_tracking_callbacks(h, nullptr, nullptr, nullptr, &l) != 0)
            return false;
        t.runtime_api_unregister_tracking_callbacks(nullptr, l);
        return true;
    }},
    NullCase{"StaticTransform", [](const auto& t, void*) { return zero_transform(t.runtime_api_compute_sim_game_camera_transform_parameters(nullptr, 1, 1)); }},
    NullCase{"SmoothTransformNullHandle", [](const auto& t, void*) { KZ_ORV_SimGameCameraState s{}; return zero_transform(t.runtime_api_compute_smooth_sim_game_camera_transform_parameters(nullptr, &s, 1, 1)); }},
    NullCase{"SmoothTransformNullState", [](const auto& t, void* h) { return zero_transform(t.runtime_api_compute_smooth_sim_game_camera_transform_parameters(h, nullptr, 1, 1)); }},
    NullCase{"RecenterStart", [](const auto& t, void*) { return !t.runtime_api_recenter_sim_game_camera_start(nullptr); }},
    NullCase{"RecenterEnd", [](const auto& t, void*) { t.runtime_api_recenter_sim_game_camera_end(nullptr); return true; }},
    NullCase{"SampleNullHandle", [](const auto& t, void*) { KZ_ORV_SimGameCameraState s; return t.runtime_api_sample_and_fill_smooth_sim_game_camera_state(nullptr, &s) == 1; }},
    NullCase{"SampleNullOut", [](const auto& t, void* h) { return t.runtime_api_sample_and_fill_smooth_sim_game_camera_state(h, nullptr) == 1; }},
    NullCase{"FreetrackClear", [](const auto& t, void*) { t.register_freetrack_program_profile_id(0, nullptr, nullptr); return true; }}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    std::string friendly_name;
    int32_t want;
};
class FriendlyNameTest : public ExportTableTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FriendlyNameTest, CreateChecksName)
{
    void* handle = &handle;
    EXPECT_EQ(t().runtime_api_create(GetParam().friendly_name.c_str(), GEOMETRY, &handle), GetParam().want);
    if (GetParam().want == 0) {
        EXPECT_NE(handle, &handle);
        t().runtime_api_destroy(handle);
    } else {
        EXPECT_EQ(handle, &handle);   // nothing stored
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FriendlyNameTest, ::testing::Values(
    NameCase{"Exactly200Bytes", std::string(200, 'a'), 0},
    NameCase{"Over200Bytes", std::string(201, 'a'), 3},
    NameCase{"ByteFF", "game\xff", 4},
    NameCase{"Overlong", "\xe0\x80\xaf", 4},
    NameCase{"Surrogate", "\xed\xbf\xbf", 4},
    NameCase{"CutSequence", "\xf0\x9f\x8e", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A fixed name buffer without its terminator, its last byte just before a page that cannot be read.
class UnterminatedNameTest : public ExportTableTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(UnterminatedNameTest, CreateReadsNoFurtherThanTheLimit)
{
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    const size_t length = GetParam();
    const size_t span = (length / page + 2) * page;
    auto* pages = static_cast<char*>(::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    char* guard = pages + span - page;
    ASSERT_EQ(::mprotect(guard, page, PROT_NONE), 0);
    std::memset(guard - length, 'a', length);
    void* handle = &handle;
    EXPECT_EQ(t().runtime_api_create(guard - length, GEOMETRY, &handle), 3);
    EXPECT_EQ(handle, &handle);
    ::munmap(pages, span);
}

INSTANTIATE_TEST_SUITE_P(Lengths, UnterminatedNameTest, ::testing::Values(201, 256, 5000));

TEST_F(ExportTableTest, SecondCreateJoinsWithoutNameCheck)
{
    void* first = nullptr;
    void* second = nullptr;
    ASSERT_EQ(t().runtime_api_create("first", GEOMETRY, &first), 0);
    EXPECT_EQ(t().runtime_api_create(std::string(300, 'z').c_str(), GEOMETRY, &second), 0);
    EXPECT_EQ(t().runtime_api_get_tracking_data_reception_status(first),
              t().runtime_api_get_tracking_data_reception_status(second));
    t().runtime_api_destroy(first);
    void* block = nullptr;
    EXPECT_EQ(t().runtime_api_create_and_fill_latest_tracking_state_set(second, &block), 0);
    t().runtime_tracking_state_set_destroy(block);
    t().runtime_api_destroy(second);
}

TEST_F(ExportTableTest, NewBlockHoldsDefaultStatesAndCopiesExactSizes)
{
    void* handle = nullptr;
    ASSERT_EQ(t().runtime_api_create("copies", GEOMETRY, &handle), 0);
    void* block = nullptr;
    ASSERT_EQ(t().runtime_api_create_and_fill_latest_tracking_state_set(handle, &block), 0);
    const auto* bytes = static_cast<const uint8_t*>(block);
    for (size_t offset : {0u, 248u, 1336u, 1512u}) {
        uint64_t version = 0;
        double timestamp = 0;
        std::memcpy(&version, bytes + offset, 8);
        std::memcpy(&timestamp, bytes + offset + 8, 8);
        EXPECT_EQ(version, 1u) << offset;
        EXPECT_EQ(timestamp, -1.0) << offset;
    }

    struct Copy {
        size_t size;
        size_t offset;
        std::function<int32_t(const void*, void*)> call;
    };
    const std::vector<Copy> copies = {
        {248, 0, [this](const void* b, void* o) { return t().runtime_tracking_state_set_copy_user_state(b, static_cast<KZ_ORV_UserState*>(o)); }},
        {1088, 248, [this](const void* b, void* o) { return t().runtime_tracking_state_set_copy_sim_game_camera_state(b, static_cast<KZ_ORV_SimGameCameraState*>(o)); }},
        {176, 1336, [this](const void* b, void* o) { return t().runtime_tracking_state_set_copy_game_immersive_hud_state(b, static_cast<KZ_ORV_GameImmersiveHUDState*>(o)); }},
        {1064, 1512, [this](const void* b, void* o) { return t().runtime_tracking_state_set_copy_foveated_rendering_state(b, static_cast<KZ_ORV_FoveatedRenderingState*>(o)); }},
    };
    for (const Copy& copy : copies) {
        constexpr size_t CANARY = 64;
        alignas(16) uint8_t buffer[CANARY + 1088 + CANARY];
        std::memset(buffer, 0xCD, sizeof buffer);
        ASSERT_EQ(copy.call(block, buffer + CANARY), 0);
        EXPECT_EQ(std::memcmp(buffer + CANARY, bytes + copy.offset, copy.size), 0) << copy.size;
        for (size_t i = 0; i < CANARY; ++i)
            ASSERT_EQ(buffer[i], 0xCD) << copy.size;
        for (size_t i = CANARY + copy.size; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], 0xCD) << copy.size << " at " << i;
    }
    t().runtime_tracking_state_set_destroy(block);
    t().runtime_api_destroy(handle);
}

TEST_F(ExportTableTest, StaticTransformMixesWeightsWithoutRuntime)
{
    KZ_ORV_SimGameCameraState state{};
    state.eye_tracking_pose_component = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    state.head_tracking_pose_component = {1, 2, 3, 4, 5, 6};
    const auto got = t().runtime_api_compute_sim_game_camera_transform_parameters(&state, 2.0f, -3.0f);
    EXPECT_FLOAT_EQ(got.roll_in_radians, 0.2f);
    EXPECT_FLOAT_EQ(got.z_in_meters, 1.2f);
}

TEST_F(ExportTableTest, SampleWithoutDataIsNotValid)
{
    void* handle = nullptr;
    ASSERT_EQ(t().runtime_api_create("sample", GEOMETRY, &handle), 0);
    KZ_ORV_SimGameCameraState state{};
    EXPECT_EQ(t().runtime_api_sample_and_fill_smooth_sim_game_camera_state(handle, &state), 0);
    EXPECT_EQ(state.timestamp_in_seconds, -1.0);
    EXPECT_EQ(state.struct_version, 1u);
    double last = -1.0;
    EXPECT_FALSE(t().runtime_api_wait_for_new_tracking_state_set(handle, &last, 0));
    EXPECT_FALSE(t().runtime_api_recenter_sim_game_camera_start(handle));
    t().runtime_api_destroy(handle);
}

TEST_F(ExportTableTest, FreetrackRegistrationCanBeReplacedAndCleared)
{
    KZ_ORV_AtomicInt32 received{0};
    volatile uint64_t table = 0;
    t().register_freetrack_program_profile_id(1301, &received, &table);
    t().register_freetrack_program_profile_id(0, nullptr, nullptr);
    EXPECT_EQ(received.load(), 0);
}

TEST_F(ExportTableTest, ProbeRunsFromTheShell)
{
    const auto result = orvel_test::run_child(ORV_RUNTIME_PROBE, {ORV_RUNTIME_LIBRARY, "exports"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "version 1 size 176 slots 20\n");
    orvel_test::ChildOptions options;
    options.environment = {{"ORV_COMMS_FILE", "/nonexistent/orv_comms.json"}};
    const auto stream =
        orvel_test::run_child(ORV_RUNTIME_PROBE, {ORV_RUNTIME_LIBRARY, "stream", "--seconds", "0.3"}, options);
    EXPECT_EQ(stream.exit_code, 0) << stream.err;
    EXPECT_NE(stream.out.find("summary status 0 "), std::string::npos) << stream.out;
}

// A host that unloads its plug-ins closes the library while the game's client still runs threads in it.
TEST_F(ExportTableTest, ClosingTheLibraryUnderALiveClientKeepsItsCodeForTheClient)
{
    orvel_test::ChildOptions options;
    options.environment = {{"ORV_COMMS_FILE", "/nonexistent/orv_comms.json"}};
    const auto result = orvel_test::run_child(ORV_RUNTIME_PROBE, {ORV_RUNTIME_LIBRARY, "unload"}, options);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "mapped after close 1\n");
}
