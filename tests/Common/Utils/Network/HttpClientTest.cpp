#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include "Common/Utils/Network/CurlLibrary.h"
#include "Common/Utils/Network/HttpClient.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LoopbackTcp.h"
#include "tests/support/ScratchFolder.h"

using orvel_test::LocalHttpServer;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;
using Kind = HttpClient::ErrorKind;

namespace {

HttpClient::Request _get(const std::string& url)
{
    HttpClient::Request request;
    request.url = url;
    return request;
}

TEST(HttpClientTest, GetReturnsStatusHeadersAndBody)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) {
        orvel_test::HttpResponse response;
        response.status = 404;
        response.reason = "Not Found";
        response.headers["X-Answer"] = "42";
        response.body = "missing";
        return response;
    });
    const auto response = HttpClient().send(_get(server.url("/a/b?x=1")));
    ASSERT_TRUE(response.completed()) << response.error_text;
    EXPECT_FALSE(response.success());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "missing");
    EXPECT_NE(std::find(response.headers.begin(), response.headers.end(), std::pair<std::string, std::string>("x-answer", "42")),
              response.headers.end());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/a/b?x=1");
}

TEST(HttpClientTest, PostSendsBodyAndHeaders)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) { return orvel_test::HttpResponse{200, "OK", {}, "1"}; });
    HttpClient::Request request = _get(server.url("/track"));
    request.method = "POST";
    request.body = "data=[1]";
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"X-Key", "k"}};
    request.timeout = std::chrono::milliseconds(3000);
    const auto response = HttpClient().send(request);
    ASSERT_TRUE(response.success()) << response.error_text;
    EXPECT_EQ(response.body, "1");
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "data=[1]");
    EXPECT_EQ(seen.headers.at("x-key"), "k");
    EXPECT_EQ(seen.headers.at("content-type"), "application/x-www-form-urlencoded");
}

TEST(HttpClientTest, SilentServerTimesOut)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) {
        orvel_test::HttpResponse response;
        response.never_answer = true;
        return response;
    });
    HttpClient::Request request = _get(server.url("/slow?token=secret"));
    request.timeout = std::chrono::milliseconds(300);
    const auto response = HttpClient().send(request);
    EXPECT_EQ(response.error, Kind::Timeout);
    EXPECT_EQ(response.error_text.find("secret"), std::string::npos) << response.error_text;
    EXPECT_NE(response.error_text.find("/slow"), std::string::npos) << response.error_text;
}

TEST(HttpClientTest, IdleTimeoutEndsAStalledExchangeWithoutAWholeLimit)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) {
        orvel_test::HttpResponse response;
        response.never_answer = true;
        return response;
    });
    HttpClient::Request request = _get(server.url("/stalled"));
    request.timeout = std::chrono::milliseconds(0);
    request.idle_timeout = std::chrono::milliseconds(1000);
    const auto started = std::chrono::steady_clock::now();
    const auto response = HttpClient().send(request);
    EXPECT_EQ(response.error, Kind::Timeout) << response.error_text;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

TEST(HttpClientTest, ResponseOverCapFails)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) {
        return orvel_test::HttpResponse{200, "OK", {}, std::string(5000, 'x')};
    });
    HttpClient::Request request = _get(server.url("/big"));
    request.max_response_bytes = 4999;
    EXPECT_EQ(HttpClient().send(request).error, Kind::TooLarge);
    request.max_response_bytes = 5000;
    EXPECT_TRUE(HttpClient().send(request).success());
}

// The text names the server that was asked, port included, and nothing of the user part or the query.
TEST(HttpClientTest, RefusedConnectionNamesThePortAndNoSecrets)
{
    const orvel_test::RefusingTcpPort refusing;
    const std::string port = std::to_string(refusing.port());
    const auto response =
        HttpClient().send(_get("http://someone:pa55@127.0.0.1:" + port + "/engage?sig=abc123&token=t0k"));
    EXPECT_EQ(response.error, Kind::Connect);
    EXPECT_EQ(response.error_text.find("pa55"), std::string::npos) << response.error_text;
    EXPECT_EQ(response.error_text.find("abc123"), std::string::npos) << response.error_text;
    EXPECT_EQ(response.error_text.find("t0k"), std::string::npos) << response.error_text;
    EXPECT_EQ(response.error_text.rfind("HTTP cannot connect (http://127.0.0.1:" + port + "/engage): ", 0), 0u)
        << response.error_text;
}

struct UrlCase {
    const char* name;
    const char* url;
    Kind kind;
};

class HttpClientUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(HttpClientUrlTest, RejectsBeforeConnecting)
{
    const auto response = HttpClient().send(_get(GetParam().url));
    EXPECT_EQ(response.error, GetParam().kind);
    EXPECT_EQ(response.error_text.find("secret"), std::string::npos) << response.error_text;
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientUrlTest, ::testing::Values(
    UrlCase{"FileScheme", "file:///etc/passwd?secret", Kind::UnsupportedScheme},
    UrlCase{"FtpScheme", "ftp://127.0.0.1/x?secret", Kind::UnsupportedScheme},
    UrlCase{"NotAUrl", "::not a url secret", Kind::InvalidUrl}),
    [](const auto& info) { return std::string(info.param.name); });

struct LibraryCase {
    const char* name;
    const char* file;
    const char* reason;   // in the error text and the log line
};

class HttpClientLibraryTest : public ::testing::TestWithParam<LibraryCase>
{
protected:
    void TearDown() override { http_client_testing::use_curl_library(""); }
};

// A library that cannot be had fails every exchange with its reason, says so once on the log stream, and reaches no
// server; the usual library is loaded again once it is named.
TEST_P(HttpClientLibraryTest, AMissingLibraryFailsEachExchangeWithItsReason)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) { return orvel_test::HttpResponse{200, "OK", {}, "1"}; });
    http_client_testing::use_curl_library(GetParam().file);
    ::testing::internal::CaptureStderr();
    const auto sent = HttpClient().send(_get(server.url("/a")));
    HttpClient::StreamRequest streamed;
    streamed.url = server.url("/b");
    bool chunk_seen = false;
    const auto got = HttpClient().get_streamed(streamed, [&](std::string_view) { return chunk_seen = true; });
    const std::string logged = ::testing::internal::GetCapturedStderr();

    for (const auto& response : {sent, got}) {
        EXPECT_EQ(response.error, Kind::Transfer);
        EXPECT_NE(response.error_text.find("the HTTP library cannot be loaded"), std::string::npos) << response.error_text;
        EXPECT_NE(response.error_text.find(GetParam().reason), std::string::npos) << response.error_text;
    }
    EXPECT_FALSE(chunk_seen);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(logged, "HttpClient: " + sent.error_text.substr(sent.error_text.find("the HTTP library")) + "\n");

    http_client_testing::use_curl_library("");
    const auto again = HttpClient().send(_get(server.url("/c")));
    EXPECT_TRUE(again.success()) << again.error_text;
    EXPECT_EQ(server.requests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientLibraryTest, ::testing::Values(
    LibraryCase{"NoSuchFile", "/nonexistent/libcurl.so.4", "/nonexistent/libcurl.so.4"},
    LibraryCase{"NotTheHttpLibrary", "libm.so.6", "libm.so.6: lacks curl_global_init"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpClientTest, RedirectsOnlyWhenAsked)
{
    LocalHttpServer server([](const orvel_test::HttpRequest& request) {
        if (request.target == "/old")
            return orvel_test::HttpResponse{302, "Found", {{"Location", "/new"}}, ""};
        return orvel_test::HttpResponse{200, "OK", {}, "arrived"};
    });
    HttpClient::Request request = _get(server.url("/old"));
    EXPECT_EQ(HttpClient().send(request).status, 302);
    request.follow_redirects = true;
    const auto followed = HttpClient().send(request);
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "arrived");
}

TEST(HttpClientTest, ConcurrentRequestsFromSeveralThreads)
{
    LocalHttpServer server([](const orvel_test::HttpRequest& request) {
        return orvel_test::HttpResponse{200, "OK", {}, request.target};
    });
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5; ++i) {
                const std::string path = "/" + std::to_string(t) + "/" + std::to_string(i);
                const auto response = HttpClient().send(_get(server.url(path)));
                if (response.success() && response.body == path)
                    ++good;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(good.load(), 20);
}

// A one-connection-at-a-time HTTPS server on 127.0.0.1 with a self-signed certificate.
class TlsServer
{
public:
    TlsServer(const std::string& certificate, const std::string& key)
    {
        _context = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_file(_context, certificate.c_str(), SSL_FILETYPE_PEM);
        SSL_CTX_use_PrivateKey_file(_context, key.c_str(), SSL_FILETYPE_PEM);
        _listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listen, 8);
        socklen_t length = sizeof address;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { _serve(); });
    }
    ~TlsServer()
    {
        _stopping = true;
        ::shutdown(_listen, SHUT_RDWR);
        _thread.join();
        ::close(_listen);
        SSL_CTX_free(_context);
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/secure"; }

private:
    void _serve()
    {
        while (!_stopping) {
            pollfd poll_fd{_listen, POLLIN, 0};
            if (::poll(&poll_fd, 1, 100) <= 0)
                continue;
            const int fd = ::accept(_listen, nullptr, nullptr);
            if (fd < 0)
                continue;
            SSL* ssl = SSL_new(_context);
            SSL_set_fd(ssl, fd);
            if (SSL_accept(ssl) == 1) {
                char buffer[4096];
                SSL_read(ssl, buffer, sizeof buffer);
                const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecure";
                SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
                SSL_shutdown(ssl);
            }
            SSL_free(ssl);
            ::close(fd);
        }
    }

    SSL_CTX* _context = nullptr;
    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

// A self-signed certificate for 127.0.0.1 and its key, as `name`.pem and `name`.key.pem; the certificate's path.
std::string _self_signed(const ScratchFolder& scratch, const std::string& name)
{
    const std::string certificate = (scratch / (name + ".pem")).string();
    const std::string key = (scratch / (name + ".key.pem")).string();
    const auto made = orvel_test::run_child("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                                        "-subj", "/CN=127.0.0.1", "-addext",
                                                        "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                                                        certificate});
    EXPECT_EQ(made.exit_code, 0) << made.err;
    return certificate;
}

// The curl tool's variables for a CA bundle; `other`, when named, holds a bundle that does not trust the server.
struct TrustCase {
    const char* name;
    const char* trusting;
    const char* other;
};

class HttpClientTrustTest : public ::testing::TestWithParam<TrustCase> {};

TEST_P(HttpClientTrustTest, SelfSignedServerRefusedUntilTrusted)
{
    ScratchFolder scratch;
    const std::string certificate = _self_signed(scratch, "cert");
    TlsServer server(certificate, (scratch / "cert.key.pem").string());
    ScopedEnv no_curl_bundle("CURL_CA_BUNDLE", std::nullopt);
    ScopedEnv no_cert_file("SSL_CERT_FILE", std::nullopt);
    std::optional<ScopedEnv> other;
    if (GetParam().other != nullptr)
        other.emplace(GetParam().other, _self_signed(scratch, "other"));
    const auto refused = HttpClient().send(_get(server.url()));
    EXPECT_EQ(refused.error, Kind::Tls) << refused.error_text;

    ScopedEnv bundle(GetParam().trusting, certificate);
    const auto accepted = HttpClient().send(_get(server.url()));
    ASSERT_TRUE(accepted.success()) << accepted.error_text;
    EXPECT_EQ(accepted.body, "secure");
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientTrustTest, ::testing::Values(
    TrustCase{"SslCertFile", "SSL_CERT_FILE", nullptr},
    TrustCase{"CurlCaBundle", "CURL_CA_BUNDLE", nullptr},
    TrustCase{"CurlCaBundleBeforeSslCertFile", "CURL_CA_BUNDLE", "SSL_CERT_FILE"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

// --- Streamed GET ---------------------------------------------------------------------------------------------------

namespace {

struct StreamedCase {
    const char* name;
    int status;
    std::size_t body_bytes;
    std::size_t cap;
    Kind kind;
};

class HttpClientStreamedTest : public ::testing::TestWithParam<StreamedCase>
{
};

}   // namespace

TEST_P(HttpClientStreamedTest, DeliversTheBodyInBoundedChunksOrFailsBeforeAnyChunk)
{
    const StreamedCase row = GetParam();
    std::string body;
    for (std::size_t i = 0; i < row.body_bytes; ++i)
        body.push_back(static_cast<char>('a' + i % 26));
    LocalHttpServer server([&](const orvel_test::HttpRequest&) {
        return orvel_test::HttpResponse{row.status, "X", {}, body};
    });
    HttpClient::StreamRequest request;
    request.url = server.url("/file.bin");
    request.max_response_bytes = row.cap;
    std::string received;
    std::size_t largest = 0;
    const auto response = HttpClient().get_streamed(request, [&](std::string_view chunk) {
        EXPECT_FALSE(chunk.empty());
        largest = std::max(largest, chunk.size());
        received.append(chunk);
        return true;
    });
    EXPECT_EQ(response.error, row.kind) << response.error_text;
    EXPECT_TRUE(response.body.empty());
    EXPECT_LE(largest, HttpClient::STREAM_CHUNK_BYTES);
    if (row.kind == Kind::None) {
        EXPECT_EQ(response.status, row.status);
        EXPECT_EQ(received, body);
    }
    if (row.kind == Kind::HttpStatus) {
        EXPECT_EQ(response.status, row.status);
        EXPECT_TRUE(received.empty());
        EXPECT_NE(response.error_text.find("status " + std::to_string(row.status)), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientStreamedTest, ::testing::Values(
    StreamedCase{"WholeBody", 200, 40000, HttpClient::DEFAULT_MAX_STREAMED_BYTES, Kind::None},
    StreamedCase{"EmptyBody", 200, 0, HttpClient::DEFAULT_MAX_STREAMED_BYTES, Kind::None},
    StreamedCase{"NotFound", 404, 50, HttpClient::DEFAULT_MAX_STREAMED_BYTES, Kind::HttpStatus},
    StreamedCase{"ServerError", 599, 50, HttpClient::DEFAULT_MAX_STREAMED_BYTES, Kind::HttpStatus},
    StreamedCase{"OverTheCap", 200, 5000, 1000, Kind::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpClientTest, AStreamedSinkThatRefusesEndsTheTransfer)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) {
        return orvel_test::HttpResponse{200, "OK", {}, std::string(30000, 'x')};
    });
    HttpClient::StreamRequest request;
    request.url = server.url("/");
    int chunks = 0;
    const auto response = HttpClient().get_streamed(request, [&](std::string_view) { return ++chunks < 2; });
    EXPECT_EQ(response.error, Kind::Aborted);
    EXPECT_EQ(chunks, 2);
}

TEST(HttpClientTest, AStreamedGetFailsAfterTheIdleTimeWithoutData)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) {
        orvel_test::HttpResponse response;
        response.never_answer = true;
        return response;
    });
    HttpClient::StreamRequest request;
    request.url = server.url("/");
    request.idle_timeout = std::chrono::milliseconds(1000);
    const auto response = HttpClient().get_streamed(request, [](std::string_view) { return true; });
    EXPECT_EQ(response.error, Kind::Timeout);
}

namespace {

// One exchange with an abort question that turns true once the server has the request.
HttpClient::Response _exchange_with_abort(bool streamed, const LocalHttpServer& server, std::atomic<bool>& abort,
                                          std::string& streamed_body)
{
    std::thread watcher([&] {
        if (server.wait_for_requests(1, 60000))
            abort = true;
    });
    HttpClient::Response response;
    if (streamed) {
        HttpClient::StreamRequest request;
        request.url = server.url("/feed");
        request.idle_timeout = std::chrono::milliseconds(600000);
        request.should_abort = [&abort] { return abort.load(); };
        response = HttpClient().get_streamed(request, [&](std::string_view chunk) {
            streamed_body.append(chunk);
            return true;
        });
    } else {
        HttpClient::Request request = _get(server.url("/feed"));
        request.timeout = std::chrono::milliseconds(0);
        request.idle_timeout = std::chrono::milliseconds(600000);
        request.should_abort = [&abort] { return abort.load(); };
        response = HttpClient().send(request);
    }
    abort = true;
    watcher.join();
    return response;
}

}   // namespace

namespace {

// A name server that never answers, for one name: its lookup waits until the test lets it go.
constexpr const char* SILENT_NAME = "silent-lookup.invalid";
std::mutex g_lookup_lock;
std::condition_variable g_lookup_changed;
bool g_lookup_released = false;
int g_lookups_waiting = 0;

}   // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** found)
{
    if (node != nullptr && std::strcmp(node, SILENT_NAME) == 0) {
        std::unique_lock held(g_lookup_lock);
        ++g_lookups_waiting;
        g_lookup_changed.notify_all();
        g_lookup_changed.wait_for(held, std::chrono::seconds(60), [] { return g_lookup_released; });
        --g_lookups_waiting;
        g_lookup_changed.notify_all();
        return EAI_AGAIN;
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto system_lookup = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return system_lookup(node, service, hints, found);
}

namespace {

// An exchange with the silent name, aborted as soon as its lookup waits; the lookup is left waiting.
HttpClient::Response _abort_during_lookup(bool streamed)
{
    {
        const std::lock_guard held(g_lookup_lock);
        g_lookup_released = false;
    }
    std::atomic<bool> abort{false};
    std::thread aborter([&] {
        std::unique_lock held(g_lookup_lock);
        if (g_lookup_changed.wait_for(held, std::chrono::seconds(30), [] { return g_lookups_waiting > 0; }))
            abort = true;
    });
    const std::string url = std::string("http://") + SILENT_NAME + ":9/feed";
    HttpClient::Response response;
    if (streamed) {
        HttpClient::StreamRequest request;
        request.url = url;
        request.should_abort = [&abort] { return abort.load(); };
        response = HttpClient().get_streamed(request, [](std::string_view) { return true; });
    } else {
        HttpClient::Request request = _get(url);
        request.should_abort = [&abort] { return abort.load(); };
        response = HttpClient().send(request);
    }
    abort = true;
    aborter.join();
    return response;
}

}   // namespace

class HttpClientAbortTest : public ::testing::TestWithParam<bool> {};

// An abort while the host's name is still looked up ends the exchange at once; the lookup is left to end on its own.
TEST_P(HttpClientAbortTest, AnAbortEndsAnExchangeWhoseNameIsStillLookedUp)
{
    const HttpClient::Response response = _abort_during_lookup(GetParam());
    std::unique_lock held(g_lookup_lock);
    EXPECT_EQ(g_lookups_waiting, 1) << "the exchange waited for the lookup";
    EXPECT_EQ(response.error, Kind::Aborted) << response.error_text;
    g_lookup_released = true;
    g_lookup_changed.notify_all();
    g_lookup_changed.wait_for(held, std::chrono::seconds(30), [] { return g_lookups_waiting == 0; });
}

// The connect time-out ends an exchange whose name is still looked up, whether or not the caller asks about an
// abort; the lookup is left to end on its own.
TEST_P(HttpClientAbortTest, AConnectTimeOutEndsAnExchangeWhoseNameIsStillLookedUp)
{
    for (const bool asks_about_an_abort : {false, true}) {
        SCOPED_TRACE(asks_about_an_abort ? "asks about an abort" : "no abort question");
        {
            const std::lock_guard held(g_lookup_lock);
            g_lookup_released = false;
        }
        const std::string url = std::string("http://") + SILENT_NAME + ":9/feed";
        const std::function<bool()> never = [] { return false; };
        HttpClient::Response response;
        if (GetParam()) {
            HttpClient::StreamRequest request;
            request.url = url;
            request.connect_timeout = std::chrono::milliseconds(200);
            request.should_abort = asks_about_an_abort ? never : nullptr;
            response = HttpClient().get_streamed(request, [](std::string_view) { return true; });
        } else {
            HttpClient::Request request = _get(url);
            request.connect_timeout = std::chrono::milliseconds(200);
            request.should_abort = asks_about_an_abort ? never : nullptr;
            response = HttpClient().send(request);
        }
        std::unique_lock held(g_lookup_lock);
        EXPECT_EQ(g_lookups_waiting, 1) << "the exchange waited for the lookup";
        EXPECT_EQ(response.error, Kind::Timeout) << response.error_text;
        g_lookup_released = true;
        g_lookup_changed.notify_all();
        g_lookup_changed.wait_for(held, std::chrono::seconds(30), [] { return g_lookups_waiting == 0; });
    }
}

// A library that cannot leave a lookup under way to itself would make freeing the aborted exchange wait for it:
// the exchange is set aside at once, and a later exchange frees it once the lookup has ended, never before.
TEST_P(HttpClientAbortTest, AnExchangeAbortedDuringALookupIsFreedByALaterOneOnceTheLookupHasEnded)
{
    struct QuickExitBack {
        QuickExitBack() { http_client_testing::leave_quick_exit_off(true); }
        ~QuickExitBack() { http_client_testing::leave_quick_exit_off(false); }
    } quick_exit_off;
    const auto later_exchange = [] { return HttpClient().send(_get("ftp://example.invalid/")).error; };

    EXPECT_EQ(_abort_during_lookup(GetParam()).error, Kind::Aborted);
    EXPECT_EQ(http_client_testing::set_aside_exchanges(), 1u);
    EXPECT_EQ(later_exchange(), Kind::UnsupportedScheme);
    {
        const std::lock_guard held(g_lookup_lock);
        EXPECT_EQ(g_lookups_waiting, 1) << "a later exchange waited for the lookup";
    }
    EXPECT_EQ(http_client_testing::set_aside_exchanges(), 1u) << "freed while its lookup was under way";

    {
        std::unique_lock held(g_lookup_lock);
        g_lookup_released = true;
        g_lookup_changed.notify_all();
        g_lookup_changed.wait_for(held, std::chrono::seconds(30), [] { return g_lookups_waiting == 0; });
    }
    // The lookup's thread tells its end just after the lookup returns.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (http_client_testing::set_aside_exchanges() != 0 && std::chrono::steady_clock::now() < deadline) {
        EXPECT_EQ(later_exchange(), Kind::UnsupportedScheme);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(http_client_testing::set_aside_exchanges(), 0u);
}

TEST_P(HttpClientAbortTest, AnAbortEndsAnExchangeWithASilentServer)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) {
        orvel_test::HttpResponse response;
        response.never_answer = true;
        return response;
    });
    std::atomic<bool> abort{false};
    std::string body;
    const auto response = _exchange_with_abort(GetParam(), server, abort, body);
    EXPECT_EQ(response.error, Kind::Aborted) << response.error_text;
    EXPECT_NE(response.error_text.find("/feed"), std::string::npos) << response.error_text;
}

TEST_P(HttpClientAbortTest, AnAbortQuestionThatStaysFalseChangesNothing)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) { return orvel_test::HttpResponse{200, "OK", {}, "body"}; });
    std::atomic<bool> abort{false};
    std::string body;
    HttpClient::Response response;
    if (GetParam()) {
        HttpClient::StreamRequest request;
        request.url = server.url("/feed");
        request.should_abort = [&abort] { return abort.load(); };
        response = HttpClient().get_streamed(request, [&](std::string_view chunk) {
            body.append(chunk);
            return true;
        });
    } else {
        HttpClient::Request request = _get(server.url("/feed"));
        request.should_abort = [&abort] { return abort.load(); };
        response = HttpClient().send(request);
        body = response.body;
    }
    EXPECT_TRUE(response.success()) << response.error_text;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(body, "body");
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientAbortTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Streamed" : "Plain"); });
