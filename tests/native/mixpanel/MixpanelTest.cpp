#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <mixpanel/mixpanel.h>

namespace {

const std::string TOKEN = "0123456789abcdef0123456789abcdef";

struct ReplyCase {
    const char* name;
    long status;
    const char* body;
    bool accepted;
};

class MixpanelReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(MixpanelReplyTest, OnlyStatusOneRepliesCountAsSent)
{
    const ReplyCase& c = GetParam();
    mixpanel::BufferedConsumer consumer(50, "api.example", 10, [&](const HttpClient::Request&) {
        HttpClient::Response response;
        response.status = c.status;
        response.body = c.body;
        return response;
    });
    mixpanel::Mixpanel client(TOKEN, consumer);
    client.track("id", "E", {});
    if (c.accepted) {
        EXPECT_NO_THROW(consumer.flush());
        EXPECT_EQ(consumer.buffered(mixpanel::BufferedConsumer::Endpoint::Events), 0u);
        return;
    }
    try {
        consumer.flush();
        FAIL() << "accepted";
    } catch (const mixpanel::MixpanelException& e) {
        EXPECT_EQ(e.status(), c.status);
        EXPECT_EQ(std::string(e.what()).find(TOKEN), std::string::npos) << e.what();
    }
    EXPECT_EQ(consumer.buffered(mixpanel::BufferedConsumer::Endpoint::Events), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixpanelReplyTest, ::testing::Values(
    ReplyCase{"One", 200, "1\n", true},
    ReplyCase{"StatusObject", 200, R"({"status":1,"error":null})", true},
    ReplyCase{"Zero", 200, "0", false},
    ReplyCase{"RefusedWithTokenEcho", 200, R"({"status":0,"error":"token 0123456789abcdef0123456789abcdef unknown"})",
              false},
    ReplyCase{"ServerError", 500, "1", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct HostCase {
    const char* name;
    const char* host;
    const char* url;
};

class MixpanelHostTest : public ::testing::TestWithParam<HostCase> {};

TEST_P(MixpanelHostTest, HostWithoutSchemeMeansHttps)
{
    std::vector<std::string> urls;
    mixpanel::BufferedConsumer consumer(1, GetParam().host, 10, [&](const HttpClient::Request& request) {
        urls.push_back(request.url);
        HttpClient::Response response;
        response.status = 200;
        response.body = "1";
        return response;
    });
    mixpanel::Mixpanel client(TOKEN, consumer);
    client.track("id", "E", {});
    client.people_set("id", {{"a", true}});
    EXPECT_EQ(urls, (std::vector<std::string>{std::string(GetParam().url) + "/track",
                                              std::string(GetParam().url) + "/engage"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, MixpanelHostTest, ::testing::Values(
    HostCase{"Default", mixpanel::DEFAULT_API_HOST, "https://api.mixpanel.com"},
    HostCase{"EuHost", "api-eu.mixpanel.com", "https://api-eu.mixpanel.com"},
    HostCase{"GivenScheme", "http://127.0.0.1:8080", "http://127.0.0.1:8080"},
    HostCase{"TrailingSlash", "http://127.0.0.1:8080/", "http://127.0.0.1:8080"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixpanelTest, InsertIdsDifferSoResentBatchesCountOnce)
{
    std::vector<std::string> bodies;
    mixpanel::BufferedConsumer consumer(2, "h", 10, [&](const HttpClient::Request& request) {
        bodies.push_back(request.body);
        HttpClient::Response response;
        response.status = 200;
        response.body = "1";
        return response;
    });
    mixpanel::Mixpanel client(TOKEN, consumer);
    client.track("id", "E", {});
    client.track("id", "E", {});
    ASSERT_EQ(bodies.size(), 1u);
    const auto batch = nlohmann::json::parse(bodies[0]);
    EXPECT_NE(batch[0]["properties"]["$insert_id"], batch[1]["properties"]["$insert_id"]);
}

// A property naming a file in another encoding: each event is still sent, that text with its bytes replaced.
TEST(MixpanelTest, TextThatIsNotUtf8IsSentWithItsBytesReplaced)
{
    std::vector<std::string> bodies;
    mixpanel::BufferedConsumer consumer(1, "h", 10, [&](const HttpClient::Request& request) {
        bodies.push_back(request.body);
        HttpClient::Response response;
        response.status = 200;
        response.body = "1";
        return response;
    });
    mixpanel::Mixpanel client(TOKEN, consumer);
    client.track("id", "Profile Selected", {{"name", std::string("\xC9t\xE9")}, {"count", std::int64_t{2}}});
    client.people_set("id", {{"Camera \xE9", std::string("Sp\xE9l")}});
    client.track("id", "Next", {});
    ASSERT_EQ(bodies.size(), 3u);
    const auto first = nlohmann::json::parse(bodies[0]);
    EXPECT_EQ(first[0]["event"], "Profile Selected");
    EXPECT_EQ(first[0]["properties"]["name"], "\xEF\xBF\xBDt\xEF\xBF\xBD");
    EXPECT_EQ(first[0]["properties"]["count"], 2);
    EXPECT_EQ(nlohmann::json::parse(bodies[1])[0]["$set"]["Camera \xEF\xBF\xBD"], "Sp\xEF\xBF\xBDl");
    EXPECT_EQ(nlohmann::json::parse(bodies[2])[0]["event"], "Next");
}

}   // namespace
