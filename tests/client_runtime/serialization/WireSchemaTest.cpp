#include <cmath>
#include <functional>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include "client_runtime/serialization/requests.pb.h"
#include "client_runtime/serialization/updates.pb.h"
#include "tests/support/ScratchFolder.h"

namespace ser = corvane::serialization;

namespace {

std::string golden(const char* name)
{
    return orvel_test::ScratchFolder::read_file(std::string(ORV_TEST_GOLDEN_DIR) + "/" + name);
}

}   // namespace

// The golden files were made with protoc --encode from text, independently of the generated classes.
struct GoldenCase {
    const char* name;
    const char* file;
    std::function<std::string()> encode;
};
class WireSchemaGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(WireSchemaGoldenTest, GeneratedClassesReproduceGoldenBytes)
{
    EXPECT_EQ(GetParam().encode(), golden(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Cases, WireSchemaGoldenTest, ::testing::Values(
    GoldenCase{"HeartbeatRequest", "heartbeat_request.bin",
               [] {
                   ser::Request r;
                   r.set_type(ser::RequestType_HEARTBEAT);
                   r.mutable_client()->set_pid(4242);
                   r.mutable_heartbeat()->set_consuming_data(true);
                   auto* g = r.mutable_heartbeat()->mutable_viewport_geometry();
                   g->set_point_00_x(100);
                   g->set_point_11_x(1099);
                   g->set_point_11_y(799);
                   return r.SerializeAsString();
               }},
    GoldenCase{"HandshakeResponse", "handshake_response.bin",
               [] {
                   ser::Response r;
                   r.set_type(ser::RequestType_HANDSHAKING);
                   r.mutable_client()->set_pid(4242);
                   r.mutable_handshake()->set_authorized(true);
                   r.mutable_handshake()->set_session_id(7);
                   r.mutable_handshake()->set_curve_serverkey("rq:rM>}U?@Lns47E1%kR.o@n%FcmmsL/@{H8]yf7");
                   return r.SerializeAsString();
               }},
    GoldenCase{"FreetrackResponse", "freetrack_response.bin",
               [] {
                   ser::Response r;
                   r.set_type(ser::RequestType_GET_FREETRACK_GAME_TABLE);
                   r.mutable_client()->set_pid(4242);
                   r.mutable_freetrack_game_table_response()->set_game_id(1301);
                   r.mutable_freetrack_game_table_response()->set_table(std::string("\1\2\3\4\5\6\7\10", 8));
                   return r.SerializeAsString();
               }},
    GoldenCase{"TrackingUpdate", "tracking_update.bin",
               [] {
                   ser::Update u;
                   u.set_type(ser::UpdateType_TRACKING);
                   auto* t = u.mutable_tracking_update();
                   t->set_timestamp(12.5);
                   auto* user = t->add_people()->mutable_user_state();
                   user->set_is_valid(true);
                   auto* pose = user->mutable_head_pose();
                   auto* rotation = pose->mutable_transform()->mutable_rotation();
                   rotation->set_c_00(1.0f);
                   rotation->set_c_11(-0.0f);
                   rotation->set_c_22(1.0f);
                   auto* translation = pose->mutable_transform()->mutable_translation();
                   translation->set_x(0.1f);
                   translation->set_y(0.0f);
                   translation->set_z(-0.5f);
                   pose->set_confidence(ser::HIGH);
                   auto* gaze = user->mutable_unified_screen_gaze();
                   gaze->set_x(-3);
                   gaze->set_y(200);
                   gaze->set_unbounded_x(-3);
                   gaze->set_unbounded_y(200);
                   gaze->set_confidence(ser::MEDIUM);
                   return u.SerializeAsString();
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WireSchemaTest, NegativeZeroIsWrittenPositiveZeroIsNot)
{
    ser::Vector3D v;
    v.set_x(0.0f);
    EXPECT_EQ(v.ByteSizeLong(), 0u);
    v.set_x(-0.0f);
    EXPECT_EQ(v.SerializeAsString(), std::string("\x0d\x00\x00\x00\x80", 5));
    ser::Vector3D back;
    ASSERT_TRUE(back.ParseFromString(v.SerializeAsString()));
    EXPECT_TRUE(std::signbit(back.x()));
}

TEST(WireSchemaTest, UnknownEnumerationValueParsesAndKeepsItsNumber)
{
    // field 5 (confidence) = 9, outside the defined values
    ser::UnifiedScreenGaze gaze;
    ASSERT_TRUE(gaze.ParseFromString(std::string("\x28\x09", 2)));
    EXPECT_EQ(static_cast<int>(gaze.confidence()), 9);
    EXPECT_FALSE(ser::TrackingConfidence_IsValid(9));
}

TEST(WireSchemaTest, ShapeOfTheSchema)
{
    // The classes carry no descriptors (lite runtime): the shape is read from protoc's descriptor set of the same files.
    google::protobuf::FileDescriptorSet files;
    ASSERT_TRUE(files.ParseFromString(orvel_test::ScratchFolder::read_file(ORV_TEST_WIRE_SCHEMA_DESCRIPTOR_SET)));
    google::protobuf::DescriptorPool pool;
    for (const auto& file : files.file())
        ASSERT_NE(pool.BuildFile(file), nullptr) << file.name();
    const auto* update = pool.FindFileByName("client_runtime/serialization/updates.proto");
    const auto* requests = pool.FindFileByName("client_runtime/serialization/requests.proto");
    ASSERT_NE(update, nullptr);
    ASSERT_NE(requests, nullptr);
    EXPECT_EQ(requests->message_type_count(), 12);
    EXPECT_EQ(requests->enum_type_count(), 2);
    const auto* request = pool.FindMessageTypeByName("corvane.serialization.Request");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->oneof_decl_count(), 1);
    EXPECT_EQ(request->oneof_decl(0)->name(), "payload");
    EXPECT_EQ(ser::RequestType_MAX, 8);
    EXPECT_EQ(ser::ResponseStatus_MAX, 3);
    EXPECT_EQ(ser::UpdateType_MAX, 3);
    EXPECT_EQ(ser::TrackingConfidence_MAX, 4);
    const auto* params = pool.FindMessageTypeByName("corvane.serialization.SimGameCameraMapAndFilterParams");
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->field_count(), 24);
}

TEST(WireSchemaTest, ClassesRegisterNothingAtProgramStart)
{
    // A program that links the classes pays no descriptor registration before main.
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    EXPECT_EQ(pool->FindFileByName("client_runtime/serialization/updates.proto"), nullptr);
    EXPECT_EQ(pool->FindFileByName("client_runtime/serialization/requests.proto"), nullptr);
}

TEST(WireSchemaTest, ContainerWithoutParamsIsValid)
{
    ser::SimGameCameraMapAndFilterParamsContainer container;
    container.mutable_fingerprint()->set_hash(0xEB50A7E8u);
    container.mutable_fingerprint()->set_generation(3);
    ser::SimGameCameraMapAndFilterParamsContainer back;
    ASSERT_TRUE(back.ParseFromString(container.SerializeAsString()));
    EXPECT_FALSE(back.has_params());
    EXPECT_EQ(back.fingerprint().hash(), 0xEB50A7E8u);
}

TEST(WireSchemaTest, BrokenBytesDoNotParse)
{
    ser::Update update;
    EXPECT_FALSE(update.ParseFromString(std::string("\x1a\x40\x09", 3)));
}

TEST(WireSchemaTest, TextThatIsNotUtf8DoesNotParse)
{
    // field 1 (friendly_name), two bytes that are no UTF-8; the library's complaint is silenced
    google::protobuf::LogSilencer quiet;
    ser::HandshakeRequest request;
    EXPECT_FALSE(request.ParseFromString(std::string("\x0a\x02\xff\xfe", 4)));
    EXPECT_TRUE(request.ParseFromString(std::string("\x0a\x02ok", 4)));
    EXPECT_EQ(request.friendly_name(), "ok");
}
