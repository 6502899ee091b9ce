// A correctly signed feed and package, tampered with a thousand ways each: every tampered form is refused with its
// error text, nothing is staged, the AppImage is never touched and the update tool only runs once the signed
// metadata holds; afterwards the untouched original still stages and installs.
#include <random>

#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"

using namespace updater_test;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

const std::string CHANNELS = "/orvel/channels.json";
constexpr int MUTATIONS_PER_ARTIFACT = 1000;
constexpr unsigned SEED = 68;

// Moves the payload the test left beside the AppImage ($ORVEL_TAMPER_PAYLOAD) over the file it is given, as the real
// tool would after its download, and counts its runs in $ORVEL_TAMPER_TOOL_RUNS.
const std::string FAKE_TOOL = R"(#!/bin/sh
echo run >> "$ORVEL_TAMPER_TOOL_RUNS"
for last; do :; done
exec mv "$ORVEL_TAMPER_PAYLOAD" "$last"
)";

std::string _sha256(const std::string& text)
{
    ScratchFolder scratch;
    return updater::_file_sha256_hex(scratch.write_file("x", text));
}

// A second publisher, whose signatures the build's key must refuse.
const std::string OTHER_SEED_BASE64 = "QW5vdGhlciBwdWJsaXNoZXIncyBzZWVkLCAzMiBieXQ=";

class Mutator
{
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    std::size_t below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(_random); }

    // Flips one to three bits.
    std::string flip_bits(std::string bytes)
    {
        if (bytes.empty())
            return "\x01";
        const std::size_t flips = 1 + below(3);
        for (std::size_t i = 0; i < flips; ++i)
            bytes[below(bytes.size())] ^= static_cast<char>(1u << below(8));
        return bytes;
    }
    std::string truncate(const std::string& bytes) { return bytes.substr(0, below(bytes.size())); }
    std::string append(const std::string& bytes)
    {
        std::string tail(1 + below(16), '\0');
        for (char& c : tail)
            c = static_cast<char>(below(256));
        return bytes + tail;
    }
    // One of the three byte-level forms, in turn.
    std::string bytes(const std::string& original, int round)
    {
        std::string mutated = original;
        while (mutated == original) {
            switch (round % 3) {
            case 0:
                mutated = flip_bits(original);
                break;
            case 1:
                mutated = truncate(original);
                break;
            default:
                mutated = append(original);
                break;
            }
        }
        return mutated;
    }

private:
    std::mt19937 _random;
};

class TamperTest : public UpdaterTest
{
protected:
    TamperTest()
    {
        appimage = _scratch.write_file("apps/Orvel.AppImage", OLD_BUILD);
        const auto tool = _scratch.write_file("appdir/usr/libexec/orvel-updater/appimageupdatetool", FAKE_TOOL);
        fs::permissions(tool, fs::perms::owner_all);
        controller.set_system_name_for_testing("Linux");
        recorder.attach(controller);
        original_document = document("53113", _sha256(NEW_BUILD));
        original_signature = metadata_signature::sign_bytes(original_document, TEST_SEED_BASE64) + "\n";
        set_payload(NEW_BUILD);
    }

    static std::string document(const std::string& build_id, const std::string& sha256)
    {
        UpdateJson entry = linux_entry(build_id);
        entry["sha256"] = sha256;
        return channels_document(entry);
    }
    void publish(const std::string& body, const std::string& signature)
    {
        feed.put(CHANNELS, body);
        feed.put(CHANNELS + ".sig", signature);
    }
    void set_payload(const std::string& bytes) { _scratch.write_file("apps/Orvel.AppImage.payload", bytes); }
    int tool_runs() const
    {
        const std::string runs = ScratchFolder::read_file(home() / "tool-runs");
        return static_cast<int>(std::count(runs.begin(), runs.end(), '\n'));
    }

    // Stages through the public request and hands back the failure text ("" when it staged).
    std::string stage()
    {
        const std::size_t before = recorder.stages.size();
        controller.stage_update("stable");
        EXPECT_TRUE(wait_until([&] { return recorder.stages.size() == before + 2; }));
        if (recorder.stages.size() < before + 2)
            return "no answer";
        const UpdateStageStatus& outcome = recorder.stages.back();
        return outcome.phase() == SoftwareUpdateOperationPhase::FAILED ? outcome.error() : std::string();
    }

    // A refused round leaves no staged record, the old AppImage and no copy of it behind.
    void expect_refused(const std::string& what, const std::string& error, const std::vector<std::string>& texts)
    {
        bool known = false;
        for (const std::string& text : texts)
            known = known || error.find(text) != std::string::npos;
        EXPECT_TRUE(known) << what << ": " << (error.empty() ? "staged" : error);
        EXPECT_FALSE(fs::exists(state_dir() / "staged-update.json")) << what;
        EXPECT_EQ(ScratchFolder::read_file(appimage), OLD_BUILD) << what;
        EXPECT_FALSE(fs::exists(appimage.string() + ".orvel-previous")) << what;
        EXPECT_FALSE(fs::exists(appimage.string() + ".orvel-staging")) << what;
    }

    // After all the tampering the untouched feed and package still stage and install.
    void expect_the_original_installs()
    {
        publish(original_document, original_signature);
        set_payload(NEW_BUILD);
        EXPECT_EQ(stage(), "");
        EXPECT_EQ(ScratchFolder::read_file(appimage), NEW_BUILD);
        ASSERT_TRUE(controller.staged_update("stable").has_value());
        controller.install_staged_update(false);
        ASSERT_TRUE(wait_until([&] { return recorder.applies.size() == 2; }));
        EXPECT_EQ(recorder.applies.back().phase(), SoftwareUpdateOperationPhase::FINISHED);
    }

    static constexpr const char* OLD_BUILD = "OLD BUILD";
    static constexpr const char* NEW_BUILD = "NEW BUILD, the signed one";
    const std::string UP_TO_DATE = "Up to date: 2.6.3 (build 53112)";
    const std::vector<std::string> SIGNATURE_TEXTS = {"Signature verification failed", "The signature must decode to",
                                                      "Invalid base64 text", "is not ASCII text"};

    fs::path appimage;
    std::string original_document;
    std::string original_signature;
    Mutator mutate{SEED};
    TestController controller{config(), nullptr, state_dir()};
    Recorder recorder;
    ScopedEnv appimage_env{"APPIMAGE", (home() / "apps/Orvel.AppImage").string()};
    ScopedEnv appdir_env{"APPDIR", (home() / "appdir").string()};
    ScopedEnv runs_env{"ORVEL_TAMPER_TOOL_RUNS", (home() / "tool-runs").string()};
    ScopedEnv payload_env{"ORVEL_TAMPER_PAYLOAD", (home() / "apps/Orvel.AppImage.payload").string()};
};

TEST_F(TamperTest, ATamperedFeedDocumentIsRefusedBeforeTheToolRuns)
{
    for (int round = 0; round < MUTATIONS_PER_ARTIFACT; ++round) {
        // Bit flips, truncations and appended bytes under the publisher's signature, and the untouched document
        // signed by another key.
        const bool other_key = round % 4 == 3;
        const std::string body = other_key ? original_document : mutate.bytes(original_document, round);
        const std::string signature = other_key
            ? metadata_signature::sign_bytes(original_document, OTHER_SEED_BASE64) + "\n"
            : original_signature;
        publish(body, signature);
        expect_refused("document round " + std::to_string(round), stage(), {"Signature verification failed"});
        if (HasFailure())
            break;
    }
    EXPECT_EQ(tool_runs(), 0);
    expect_the_original_installs();
}

TEST_F(TamperTest, ATamperedSignatureIsRefusedBeforeTheToolRuns)
{
    // The lenient reading skips bytes after the closing "=" and characters outside the alphabet, so some changes
    // still spell the same signature; those are no tampering and are replaced by further mutations.
    int same_signature_in_another_spelling = 0;
    for (int refused = 0, attempt = 0; refused < MUTATIONS_PER_ARTIFACT && attempt < 20 * MUTATIONS_PER_ARTIFACT;
         ++attempt) {
        std::string signature;
        if (attempt % 4 == 3) {
            // Another key's signature over a document of its own making.
            signature = metadata_signature::sign_bytes(original_document + " ", OTHER_SEED_BASE64) + "\n";
        } else {
            signature = mutate.bytes(original_signature, attempt);
            try {
                metadata_signature::verify_bytes(original_document, signature, test_public_key());
                ++same_signature_in_another_spelling;
                continue;
            } catch (const std::exception&) {
            }
        }
        publish(original_document, signature);
        expect_refused("signature attempt " + std::to_string(attempt), stage(), SIGNATURE_TEXTS);
        if (HasFailure())
            break;
        ++refused;
    }
    RecordProperty("same_signature_in_another_spelling", same_signature_in_another_spelling);
    EXPECT_EQ(tool_runs(), 0);
    expect_the_original_installs();
}

TEST_F(TamperTest, ASignedOlderOrMalformedBuildIsNeverTakenForAnUpdate)
{
    // Validly signed, so only the comparison of builds stands between them and an install.
    const std::vector<std::string> malformed = {"%dx", "%d.5", "0x%d", "%d%d%d%d", "%d e", "-%d", "++%d", "%d_1",
                                                "\xd9\xa5%d", "%d\xef\xbc\x99", "1e%d", "%d,%d"};
    for (int round = 0; round < MUTATIONS_PER_ARTIFACT; ++round) {
        std::string build_id;
        if (round % 2 == 0) {
            build_id = std::to_string(1 + mutate.below(53112));   // an older build, or the running one
        } else {
            const std::string& pattern = malformed[mutate.below(malformed.size())];
            const std::string number = std::to_string(53113 + mutate.below(1000000));
            for (std::size_t at = 0; at < pattern.size(); ++at) {
                if (pattern.compare(at, 2, "%d") == 0) {
                    build_id += number;
                    ++at;
                } else {
                    build_id += pattern[at];
                }
            }
        }
        const std::string body = document(build_id, _sha256(NEW_BUILD));
        publish(body, metadata_signature::sign_bytes(body, TEST_SEED_BASE64) + "\n");
        expect_refused("build " + build_id, stage(), {UP_TO_DATE});
        if (HasFailure())
            break;
    }
    EXPECT_EQ(tool_runs(), 0);
    expect_the_original_installs();
}

TEST_F(TamperTest, ATamperedPackageIsRolledBackAndNeverStaged)
{
    publish(original_document, original_signature);
    for (int round = 0; round < MUTATIONS_PER_ARTIFACT; ++round) {
        set_payload(mutate.bytes(NEW_BUILD, round));
        expect_refused("package round " + std::to_string(round), stage(),
                       {"Updated AppImage does not match the signed update metadata.", "Update was not installed."});
        if (HasFailure())
            break;
    }
    EXPECT_EQ(tool_runs(), MUTATIONS_PER_ARTIFACT);
    expect_the_original_installs();
}

}   // namespace
