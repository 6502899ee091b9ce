#include "Common/Utils/Network/CurlLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <mutex>

#include <openssl/crypto.h>
#include <openssl/ssl.h>

#include "Common/Utils/OS/ProcessSignals.h"

namespace {

struct LoaderState {
    std::mutex lock;   // guards everything below
    std::string file_for_testing;
    bool tried = false;
    CurlLibrary library{};
    bool loaded = false;
    std::string error;
};

LoaderState& _state()
{
    static LoaderState state;
    return state;
}

template <typename Function>
bool _resolve(void* handle, const char* name, Function& function, std::string& missing)
{
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    if (function == nullptr)
        missing += (missing.empty() ? "" : ", ") + std::string(name);
    return function != nullptr;
}

// Fills `library` from the file, or gives the reason it cannot.
std::string _load_nolock(const std::string& file, CurlLibrary& library)
{
    // Never closed: the library's globals and threads outlive any one request.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        return reason != nullptr ? reason : file + ": cannot be loaded";
    }
    std::string missing;
    _resolve(handle, "curl_global_init", library.global_init, missing);
    _resolve(handle, "curl_easy_init", library.easy_init, missing);
    _resolve(handle, "curl_easy_cleanup", library.easy_cleanup, missing);
    _resolve(handle, "curl_easy_setopt", library.easy_setopt, missing);
    _resolve(handle, "curl_easy_getinfo", library.easy_getinfo, missing);
    _resolve(handle, "curl_easy_perform", library.easy_perform, missing);
    _resolve(handle, "curl_easy_strerror", library.easy_strerror, missing);
    _resolve(handle, "curl_url", library.url, missing);
    _resolve(handle, "curl_url_cleanup", library.url_cleanup, missing);
    _resolve(handle, "curl_url_set", library.url_set, missing);
    _resolve(handle, "curl_url_get", library.url_get, missing);
    _resolve(handle, "curl_free", library.free, missing);
    _resolve(handle, "curl_slist_append", library.slist_append, missing);
    _resolve(handle, "curl_slist_free_all", library.slist_free_all, missing);
    _resolve(handle, "curl_multi_init", library.multi_init, missing);
    _resolve(handle, "curl_multi_cleanup", library.multi_cleanup, missing);
    _resolve(handle, "curl_multi_add_handle", library.multi_add_handle, missing);
    _resolve(handle, "curl_multi_remove_handle", library.multi_remove_handle, missing);
    _resolve(handle, "curl_multi_perform", library.multi_perform, missing);
    _resolve(handle, "curl_multi_info_read", library.multi_info_read, missing);
    _resolve(handle, "curl_multi_poll", library.multi_poll, missing);
    if (!missing.empty())
        return file + ": lacks " + missing;

    // OpenSSL, when it is libcurl's TLS library, must not tear itself down at exit under a detached worker.
    using InitCrypto = int (*)(std::uint64_t, const OPENSSL_INIT_SETTINGS*);
    using InitSsl = int (*)(std::uint64_t, const OPENSSL_INIT_SETTINGS*);
    if (auto init_crypto = reinterpret_cast<InitCrypto>(::dlsym(handle, "OPENSSL_init_crypto")))
        init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    if (auto init_ssl = reinterpret_cast<InitSsl>(::dlsym(handle, "OPENSSL_init_ssl")))
        init_ssl(0, nullptr);
    if (library.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return file + ": its initialisation failed";
    return {};
}

}   // namespace

const CurlLibrary* curl_library(std::string& error)
{
    LoaderState& state = _state();
    std::string failure;
    {
        std::lock_guard held(state.lock);
        if (!state.tried) {
            state.tried = true;
            ignore_sigpipe_once();
            const std::string file = state.file_for_testing.empty() ? CURL_LIBRARY_FILE : state.file_for_testing;
            const std::string reason = _load_nolock(file, state.library);
            state.loaded = reason.empty();
            state.error = state.loaded ? std::string() : "the HTTP library cannot be loaded: " + reason;
            failure = state.error;
        }
        error = state.error;
        if (state.loaded)
            return &state.library;
    }
    if (!failure.empty()) {
        const std::string line = "HttpClient: " + failure + "\n";
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
    }
    return nullptr;
}

namespace http_client_testing {

void use_curl_library(const std::string& file)
{
    LoaderState& state = _state();
    std::lock_guard held(state.lock);
    state.file_for_testing = file;
    state.tried = false;
    state.loaded = false;
    state.library = CurlLibrary{};
    state.error.clear();
}

}   // namespace http_client_testing
