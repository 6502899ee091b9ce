#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Common/Updater/metadata_signature.h"
#include "tests/support/ScratchFolder.h"

using namespace metadata_signature;
using orvel_test::ScratchFolder;

namespace {

const std::string SEED = "T3J2ZWwgdXBkYXRlIHRlc3Qgc2VlZCAtIDMyIGJ5dGU=";

std::string _public_key()
{
    return public_key_for_private_key(SEED);
}

// Signed outside the project (OpenSSL's Ed25519 with its own key): the bytes, signature and key as published.
const std::string EXTERNAL_DOCUMENT = "{\"channels\": [{\"id\": \"stable\"}], \"default\": \"stable\"}\n";
const std::string EXTERNAL_PUBLIC_KEY = "WFFunKQOmZtLCd3ozGiZcT6U9XAjv1qbJNFUc/PT32M=";
const std::string EXTERNAL_SIGNATURE = "k5gE8fxQ6iOMVVu9KleyDgLpRcvLbTcifL3+dzj+vzsYYIlhXZFZyVhtYUfdN7rNwPY4ecu0TiA6wB+cTBGdCw==";

TEST(MetadataSignatureTest, SignatureVerifiesForTheSameBytesAndKey)
{
    const std::string signature = sign_bytes("channels", SEED);
    EXPECT_EQ(signature.size(), 88u);
    EXPECT_EQ(signature.substr(86), "==");
    EXPECT_NO_THROW(verify_bytes("channels", signature, _public_key()));
}

TEST(MetadataSignatureTest, SigningIsDeterministic)
{
    EXPECT_EQ(sign_bytes("abc", SEED), sign_bytes("abc", SEED));
}

TEST(MetadataSignatureTest, EmptyDataSignsAndVerifies)
{
    EXPECT_NO_THROW(verify_bytes("", sign_bytes("", SEED), _public_key()));
}

TEST(MetadataSignatureTest, EveryChangedByteFails)
{
    const std::string data = "{\"a\": 1}";
    const std::string signature = decode_base64_lenient(sign_bytes(data, SEED));
    const std::string key = decode_base64_lenient(_public_key());
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::string changed = data;
        changed[i] ^= 0x01;
        EXPECT_THROW(verify_bytes(changed, encode_base64(signature), _public_key()), SignatureError) << "data " << i;
    }
    for (std::size_t i = 0; i < signature.size(); ++i) {
        std::string changed = signature;
        changed[i] ^= 0x01;
        EXPECT_THROW(verify_bytes(data, encode_base64(changed), _public_key()), SignatureError) << "signature " << i;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        std::string changed = key;
        changed[i] ^= 0x01;
        EXPECT_THROW(verify_bytes(data, encode_base64(signature), encode_base64(changed)), SignatureError) << "key " << i;
    }
}

TEST(MetadataSignatureTest, SurroundingWhiteSpaceIsTrimmed)
{
    const std::string signature = sign_bytes("x", SEED);
    EXPECT_NO_THROW(verify_bytes("x", "  " + signature + "\n", " \t" + _public_key() + "\r\n"));
}

struct LengthCase {
    const char* name;
    std::size_t signature_bytes;
    std::size_t key_bytes;
};

class MetadataSignatureLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(MetadataSignatureLengthTest, WrongLengthsFailBeforeTheCheck)
{
    const std::string signature = encode_base64(std::string(GetParam().signature_bytes, '\x01'));
    const std::string key = encode_base64(std::string(GetParam().key_bytes, '\x02'));
    try {
        verify_bytes("x", signature, key);
        FAIL();
    } catch (const SignatureError& error) {
        EXPECT_NE(std::string(error.what()).find("must decode to"), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MetadataSignatureLengthTest, ::testing::Values(
    LengthCase{"Signature63", 63, 32}, LengthCase{"Signature65", 65, 32},
    LengthCase{"Key31", 64, 31}, LengthCase{"Key33", 64, 33}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    std::string text;
    std::string bytes;   // "!" : the decoding fails
};

class MetadataSignatureDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(MetadataSignatureDecodeTest, DecodesLeniently)
{
    if (GetParam().bytes == "!")
        EXPECT_THROW(decode_base64_lenient(GetParam().text), SignatureError);
    else
        EXPECT_EQ(decode_base64_lenient(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, MetadataSignatureDecodeTest, ::testing::Values(
    DecodeCase{"Plain", "YWJj", "abc"},
    DecodeCase{"Padded", "YWI=", "ab"},
    DecodeCase{"DoublePadded", "YQ==", "a"},
    DecodeCase{"StraysSkipped", "Y-W*J\nj", "abc"},
    DecodeCase{"AlphabetEdges", "AZaz09+/", "\x01\x96\xb3\xd3\xdf\xbf"},
    DecodeCase{"BytesPastAsciiSkipped", "AZ\xc3\xa9\xff" "az09+/", "\x01\x96\xb3\xd3\xdf\xbf"},
    DecodeCase{"EndsAtCompletingFill", "YQ==YWJj", "a"},
    DecodeCase{"EndsInsideGroup", "YWJ", "!"},
    DecodeCase{"OneCharacterOver", "YWJjY", "!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MetadataSignatureTest, DetachedFileIsBesideTheDocumentAndVerifies)
{
    ScratchFolder scratch;
    const auto document = scratch.write_file("channels.json", "{\"channels\": []}\n");
    scratch.write_file("channels.json.sig", "old");
    const auto path = write_detached_signature(document, SEED);
    EXPECT_EQ(path, scratch / "channels.json.sig");
    const std::string text = ScratchFolder::read_file(path);
    EXPECT_EQ(text.size(), 89u);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NO_THROW(verify_bytes(ScratchFolder::read_file(document), text, _public_key()));

    const auto bare = scratch.write_file("feed", "x");
    EXPECT_EQ(write_detached_signature(bare, SEED), scratch / "feed.sig");
}

TEST(MetadataSignatureTest, BadKeyLeavesAnExistingSignatureFileAlone)
{
    ScratchFolder scratch;
    const auto document = scratch.write_file("channels.json", "{}");
    scratch.write_file("channels.json.sig", "kept");
    EXPECT_THROW(write_detached_signature(document, encode_base64(std::string(31, 'k'))), SignatureError);
    EXPECT_THROW(write_detached_signature(scratch / "absent.json", SEED), std::filesystem::filesystem_error);
    EXPECT_EQ(ScratchFolder::read_file(scratch / "channels.json.sig"), "kept");
}

// A document that opens but whose read fails (EIO) is refused as one that cannot be read, with the path.
TEST(MetadataSignatureTest, UnreadableDocumentIsAFileSystemError)
{
    ScratchFolder scratch;
    std::filesystem::create_symlink("/proc/self/mem", scratch / "channels.json");
    try {
        write_detached_signature(scratch / "channels.json", SEED);
        ADD_FAILURE() << "signed a document that cannot be read";
    } catch (const std::filesystem::filesystem_error& error) {
        EXPECT_EQ(error.path1(), scratch / "channels.json");
        EXPECT_EQ(error.code(), std::errc::io_error);
    }
    EXPECT_FALSE(std::filesystem::exists(scratch / "channels.json.sig"));
}

TEST(MetadataSignatureTest, SignatureMadeOutsideTheProjectVerifies)
{
    EXPECT_NO_THROW(verify_bytes(EXTERNAL_DOCUMENT, EXTERNAL_SIGNATURE + "\n", EXTERNAL_PUBLIC_KEY));
    EXPECT_THROW(verify_bytes(EXTERNAL_DOCUMENT + " ", EXTERNAL_SIGNATURE, EXTERNAL_PUBLIC_KEY), SignatureError);
}

}   // namespace
