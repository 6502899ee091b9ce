#include "Common/Utils/Network/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

#include "Common/Utils/AsciiCase.h"
#include "Common/Utils/Network/CurlLibrary.h"

namespace {

std::atomic<bool> g_quick_exit_left_off{false};

struct CurlDeleter {
    const CurlLibrary* curl = nullptr;
    void operator()(CURL* handle) const { curl->easy_cleanup(handle); }
    void operator()(CURLU* url) const { curl->url_cleanup(url); }
    void operator()(curl_slist* list) const { curl->slist_free_all(list); }
    void operator()(char* text) const { curl->free(text); }
};
using EasyHandle = std::unique_ptr<CURL, CurlDeleter>;
// CURLM and CURL are the same type to the compiler, so the multi handle has its own deleter.
struct CurlMultiDeleter {
    const CurlLibrary* curl = nullptr;
    void operator()(CURLM* multi) const { curl->multi_cleanup(multi); }
};
using MultiHandle = std::unique_ptr<CURLM, CurlMultiDeleter>;
using UrlHandle = std::unique_ptr<CURLU, CurlDeleter>;
using HeaderList = std::unique_ptr<curl_slist, CurlDeleter>;
using CurlText = std::unique_ptr<char, CurlDeleter>;

std::string _url_part(const CurlLibrary& curl, CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    if (curl.url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr)
        return {};
    CurlText owned(text, CurlDeleter{&curl});
    return owned.get();
}

struct Transfer {
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t max_bytes = 0;
    bool too_large = false;
};

std::size_t _on_body(char* data, std::size_t size, std::size_t count, void* context)
{
    auto* transfer = static_cast<Transfer*>(context);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->max_bytes) {
        transfer->too_large = true;
        return 0;   // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

std::size_t _on_header(char* data, std::size_t size, std::size_t count, void* context)
{
    auto* transfer = static_cast<Transfer*>(context);
    const std::size_t bytes = size * count;
    std::string line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        transfer->headers.clear();   // a new response (after a redirect or 100 Continue)
        return bytes;
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos)
        return bytes;
    std::string value = line.substr(colon + 1);
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t\r\n");
    value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    transfer->headers.emplace_back(ascii_lowered(line.substr(0, colon)), value);
    return bytes;
}

HttpClient::ErrorKind _kind_of(CURLcode code, bool too_large)
{
    using Kind = HttpClient::ErrorKind;
    if (too_large || code == CURLE_FILESIZE_EXCEEDED)
        return Kind::TooLarge;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return Kind::Timeout;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return Kind::Connect;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return Kind::Tls;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return Kind::UnsupportedScheme;
    default:
        return Kind::Transfer;
    }
}

const char* _kind_text(HttpClient::ErrorKind kind)
{
    using Kind = HttpClient::ErrorKind;
    switch (kind) {
    case Kind::None:
        return "none";
    case Kind::InvalidUrl:
        return "invalid URL";
    case Kind::UnsupportedScheme:
        return "unsupported scheme";
    case Kind::Connect:
        return "cannot connect";
    case Kind::Timeout:
        return "timed out";
    case Kind::Tls:
        return "TLS failure";
    case Kind::TooLarge:
        return "response too large";
    case Kind::Transfer:
        return "transfer failed";
    case Kind::HttpStatus:
        return "error status";
    case Kind::Aborted:
        return "transfer aborted";
    }
    return "failed";
}

HttpClient::Response _failure(HttpClient::ErrorKind kind, const std::string& where, const std::string& detail)
{
    HttpClient::Response response;
    response.error = kind;
    response.error_text = std::string("HTTP ") + _kind_text(kind);
    if (!where.empty())
        response.error_text += " (" + where + ")";
    if (!detail.empty())
        response.error_text += ": " + detail;
    return response;
}

// Sets `library`, or gives the failure every exchange reports without it.
std::optional<HttpClient::Response> _load_library(const CurlLibrary*& library)
{
    std::string reason;
    library = curl_library(reason);
    if (library == nullptr)
        return _failure(HttpClient::ErrorKind::Transfer, "", reason);
    return std::nullopt;
}

struct StreamTransfer {
    const HttpClient::ChunkSink* sink = nullptr;
    std::size_t received = 0;
    std::size_t max_bytes = 0;
    bool too_large = false;
    bool aborted = false;
};

std::size_t _on_streamed_body(char* data, std::size_t size, std::size_t count, void* context)
{
    auto* transfer = static_cast<StreamTransfer*>(context);
    const std::size_t bytes = size * count;
    if (transfer->received + bytes > transfer->max_bytes) {
        transfer->too_large = true;
        return 0;
    }
    transfer->received += bytes;
    for (std::size_t at = 0; at < bytes; at += HttpClient::STREAM_CHUNK_BYTES) {
        const std::size_t length = std::min(HttpClient::STREAM_CHUNK_BYTES, bytes - at);
        bool keep_going = false;
        try {
            keep_going = (*transfer->sink)(std::string_view(data + at, length));
        } catch (...) {
            keep_going = false;
        }
        if (!keep_going) {
            transfer->aborted = true;
            return 0;
        }
    }
    return bytes;
}

// The parts every request shares: URL check, protocols, TLS checks, time-outs. Fills `where` for error texts.
std::optional<HttpClient::Response> _prepare(const CurlLibrary& curl, CURL* h, CURLU* url, const std::string& text, bool follow_redirects,
                                             std::string& where, bool& quick_exit)
{
    using Kind = HttpClient::ErrorKind;
    if (curl.url_set(url, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return _failure(Kind::InvalidUrl, "", "");
    const std::string scheme = ascii_lowered(_url_part(curl, url, CURLUPART_SCHEME));
    // The port as the URL gives it, so the text names the server that was asked; never the user part or the query,
    // which may carry secrets.
    const std::string port = _url_part(curl, url, CURLUPART_PORT);
    where = scheme + "://" + _url_part(curl, url, CURLUPART_HOST) + (port.empty() ? "" : ":" + port)
            + _url_part(curl, url, CURLUPART_PATH);
    if (scheme != "http" && scheme != "https")
        return _failure(Kind::UnsupportedScheme, where, "");
    curl.easy_setopt(h, CURLOPT_CURLU, url);
    curl.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    quick_exit = false;
#if LIBCURL_VERSION_NUM >= 0x075700
    // An exchange that ends (its own time-out, an error, an abort) would otherwise wait for a name lookup still
    // under way, which a name server that never answers holds for seconds a server. A library older than this
    // refuses the option, and only an abort is then kept from that wait.
    if (!g_quick_exit_left_off.load())
        quick_exit = curl.easy_setopt(h, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK;
#endif
    curl.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(h, CURLOPT_FOLLOWLOCATION, follow_redirects ? 1L : 0L);
    curl.easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl.easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl reads neither variable itself; users and tests rely on them as with the curl tool, which takes
    // CURL_CA_BUNDLE first. The start fills an unset SSL_CERT_FILE with the system bundle, so a CA given the other
    // way (a TLS-inspecting proxy's) would otherwise never count.
    for (const char* variable : {"CURL_CA_BUNDLE", "SSL_CERT_FILE"}) {
        if (const char* bundle = std::getenv(variable); bundle != nullptr && bundle[0] != '\0') {
            curl.easy_setopt(h, CURLOPT_CAINFO, bundle);
            break;
        }
    }
    return std::nullopt;
}

void _set_idle_timeout(const CurlLibrary& curl, CURL* h, std::chrono::milliseconds idle_timeout)
{
    if (idle_timeout.count() <= 0)
        return;
    // Below one byte a second for the whole period counts as stalled.
    const long seconds = static_cast<long>((idle_timeout.count() + 999) / 1000);
    curl.easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.easy_setopt(h, CURLOPT_LOW_SPEED_TIME, seconds);
}

// An exchange aborted while its name was still looked up by a library without quick exit: removing or freeing its
// handles would wait for the lookup, which a resolver that never answers holds for the resolver's own time-outs
// (seconds a server). It is set aside, whole, and freed by a later exchange once the lookup has ended.
struct SetAside {
    MultiHandle multi;   // freed after the easy handle has left it
    EasyHandle easy;
    UrlHandle url;
    HeaderList headers;

    SetAside(MultiHandle m, EasyHandle e, UrlHandle u, HeaderList h)
        : multi(std::move(m)), easy(std::move(e)), url(std::move(u)), headers(std::move(h))
    {
    }
    SetAside(SetAside&&) = default;
    SetAside& operator=(SetAside&&) = default;
    ~SetAside()
    {
        if (multi && easy)
            multi.get_deleter().curl->multi_remove_handle(multi.get(), easy.get());
        // The easy handle first: a multi handle freed under one still in it leaves that one pointing at nothing.
        easy.reset();
        multi.reset();
    }
};

struct SetAsideList {
    std::mutex lock;
    std::vector<SetAside> exchanges;   // guarded by lock
};

// Never destroyed: freeing what it holds at exit would wait for the lookups.
SetAsideList& _set_aside()
{
    static auto* const list = new SetAsideList();
    return *list;
}

// Frees the set-aside exchanges whose lookup has ended, without waiting for the others. The lookup's thread
// signals its end on a socket that the multi handle polls; until then, polling is all that is done with them.
void _reap_set_aside(const CurlLibrary& curl)
{
    SetAsideList& list = _set_aside();
    std::vector<SetAside> checked;
    {
        std::lock_guard held(list.lock);
        if (list.exchanges.empty())
            return;
        checked.swap(list.exchanges);
    }
    std::vector<SetAside> waiting;
    for (SetAside& exchange : checked) {
        int ready = 0;
        if (curl.multi_poll(exchange.multi.get(), nullptr, 0, 0, &ready) != CURLM_OK || ready == 0)
            waiting.push_back(std::move(exchange));
    }
    checked.clear();   // the ended ones, freed outside the lock
    if (waiting.empty())
        return;
    std::lock_guard held(list.lock);
    for (SetAside& exchange : waiting)
        list.exchanges.push_back(std::move(exchange));
}

// What an exchange hands to the set-aside list when it is aborted during a name lookup.
struct Abandonable {
    bool quick_exit = false;   // the library leaves a lookup under way to itself: nothing needs setting aside
    UrlHandle* url = nullptr;
    HeaderList* headers = nullptr;
};

// curl_easy_perform, but `should_abort` is asked between short waits, so a caller that quits never waits for a
// silent server. Sets `aborted` when it ended the transfer.
CURLcode _perform(const CurlLibrary& curl, EasyHandle& easy, const std::function<bool()>& should_abort, bool& aborted,
                  const Abandonable& abandonable)
{
    CURL* const h = easy.get();
    if (!should_abort)
        return curl.easy_perform(h);
    MultiHandle multi(curl.multi_init(), CurlMultiDeleter{&curl});
    if (!multi || curl.multi_add_handle(multi.get(), h) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    CURLcode result = CURLE_OK;
    while (true) {
        int running = 0;
        if (curl.multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl.multi_info_read(multi.get(), &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == h)
                    result = message->data.result;
            }
            break;
        }
        if (should_abort()) {
            aborted = true;
            curl_off_t looked_up = 0;
            if (!abandonable.quick_exit
                && (curl.easy_getinfo(h, CURLINFO_NAMELOOKUP_TIME_T, &looked_up) != CURLE_OK || looked_up == 0)) {
                SetAside exchange(std::move(multi), std::move(easy), std::move(*abandonable.url),
                                  abandonable.headers != nullptr ? std::move(*abandonable.headers)
                                                                 : HeaderList(nullptr, CurlDeleter{&curl}));
                SetAsideList& list = _set_aside();
                std::lock_guard held(list.lock);
                list.exchanges.push_back(std::move(exchange));
                return CURLE_ABORTED_BY_CALLBACK;
            }
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        curl.multi_poll(multi.get(), nullptr, 0, static_cast<int>(HttpClient::ABORT_POLL_MS.count()), nullptr);
    }
    curl.multi_remove_handle(multi.get(), h);
    return result;
}

HttpClient::Response _get_streamed(const HttpClient::StreamRequest& request, const HttpClient::ChunkSink& sink)
{
    using Kind = HttpClient::ErrorKind;
    const CurlLibrary* library = nullptr;
    if (auto unavailable = _load_library(library))
        return *unavailable;
    const CurlLibrary& curl = *library;
    _reap_set_aside(curl);
    UrlHandle url(curl.url(), CurlDeleter{&curl});
    EasyHandle easy(curl.easy_init(), CurlDeleter{&curl});
    if (!url || !easy)
        return _failure(Kind::Transfer, "", "cannot create a request");
    CURL* h = easy.get();
    std::string where;
    bool quick_exit = false;
    if (auto refused = _prepare(curl, h, url.get(), request.url, request.follow_redirects, where, quick_exit))
        return *refused;
    StreamTransfer transfer;
    transfer.sink = &sink;
    transfer.max_bytes = request.max_response_bytes;
    curl.easy_setopt(h, CURLOPT_TIMEOUT_MS, 0L);
    curl.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout.count()));
    _set_idle_timeout(curl, h, request.idle_timeout);
    curl.easy_setopt(h, CURLOPT_BUFFERSIZE, static_cast<long>(HttpClient::STREAM_CHUNK_BYTES));
    curl.easy_setopt(h, CURLOPT_FAILONERROR, 1L);   // an error status delivers no body
    curl.easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_response_bytes));
    curl.easy_setopt(h, CURLOPT_WRITEFUNCTION, &_on_streamed_body);
    curl.easy_setopt(h, CURLOPT_WRITEDATA, &transfer);

    bool cut_short = false;
    const CURLcode code = _perform(curl, easy, request.should_abort, cut_short, {quick_exit, &url, nullptr});
    if (cut_short)
        return _failure(Kind::Aborted, where, "");
    long status = 0;
    curl.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_HTTP_RETURNED_ERROR) {
        HttpClient::Response response = _failure(Kind::HttpStatus, where, "status " + std::to_string(status));
        response.status = status;
        return response;
    }
    if (transfer.aborted)
        return _failure(Kind::Aborted, where, "");
    if (code != CURLE_OK || transfer.too_large) {
        const Kind kind = _kind_of(code, transfer.too_large);
        return _failure(kind, where, kind == Kind::TooLarge ? "" : curl.easy_strerror(code));
    }
    HttpClient::Response response;
    response.status = status;
    return response;
}

HttpClient::Response _send(const HttpClient::Request& request)
{
    using Kind = HttpClient::ErrorKind;
    const CurlLibrary* library = nullptr;
    if (auto unavailable = _load_library(library))
        return *unavailable;
    const CurlLibrary& curl = *library;
    _reap_set_aside(curl);

    UrlHandle url(curl.url(), CurlDeleter{&curl});
    if (!url)
        return _failure(Kind::InvalidUrl, "", "");
    EasyHandle easy(curl.easy_init(), CurlDeleter{&curl});
    if (!easy)
        return _failure(Kind::Transfer, "", "cannot create a request");
    CURL* h = easy.get();
    std::string where;
    bool quick_exit = false;
    if (auto refused = _prepare(curl, h, url.get(), request.url, request.follow_redirects, where, quick_exit))
        return *refused;
    Transfer transfer;
    transfer.max_bytes = request.max_response_bytes;
    curl.easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout.count()));
    _set_idle_timeout(curl, h, request.idle_timeout);
    curl.easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_response_bytes));
    curl.easy_setopt(h, CURLOPT_WRITEFUNCTION, &_on_body);
    curl.easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl.easy_setopt(h, CURLOPT_HEADERFUNCTION, &_on_header);
    curl.easy_setopt(h, CURLOPT_HEADERDATA, &transfer);

    if (request.method == "POST") {
        curl.easy_setopt(h, CURLOPT_POST, 1L);
    } else if (request.method != "GET") {
        curl.easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.method != "GET" || !request.body.empty()) {
        curl.easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl.easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
    }

    HeaderList headers(nullptr, CurlDeleter{&curl});
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        curl_slist* appended = curl.slist_append(headers.get(), line.c_str());
        if (appended == nullptr)
            return _failure(Kind::Transfer, where, "cannot build the request");
        headers.release();
        headers.reset(appended);
    }
    if (headers)
        curl.easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    bool cut_short = false;
    const CURLcode code = _perform(curl, easy, request.should_abort, cut_short, {quick_exit, &url, &headers});
    if (cut_short)
        return _failure(Kind::Aborted, where, "");
    if (code != CURLE_OK || transfer.too_large) {
        const Kind kind = _kind_of(code, transfer.too_large);
        return _failure(kind, where, kind == Kind::TooLarge ? "" : curl.easy_strerror(code));
    }
    HttpClient::Response response;
    curl.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    response.headers = std::move(transfer.headers);
    response.body = std::move(transfer.body);
    return response;
}

}   // namespace

HttpClient::Response HttpClient::get_streamed(const StreamRequest& request, const ChunkSink& sink) const noexcept
{
    try {
        return _get_streamed(request, sink);
    } catch (...) {
        return _failure(ErrorKind::Transfer, "", "out of memory");
    }
}

HttpClient::Response HttpClient::send(const Request& request) const noexcept
{
    try {
        return _send(request);
    } catch (...) {
        return _failure(ErrorKind::Transfer, "", "out of memory");
    }
}

namespace http_client_testing {

void leave_quick_exit_off(bool off)
{
    g_quick_exit_left_off.store(off);
}

std::size_t set_aside_exchanges()
{
    SetAsideList& list = _set_aside();
    std::lock_guard held(list.lock);
    return list.exchanges.size();
}

}   // namespace http_client_testing
