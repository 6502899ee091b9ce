#include "Common/Utils/Network/CurlLibrary.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>

#include "Common/Utils/OS/LibraryLoadedOnce.h"
#include "Common/Utils/OS/ProcessSignals.h"

namespace {

// Fills `library` from the file, or gives the reason it cannot.
std::string _load(const std::string& file, CurlLibrary& library)
{
    ignore_sigpipe_once();
    ignore_sigxfsz_once();   // a download to a file
    // Never closed: the library's globals and threads outlive any one request.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        return reason != nullptr ? reason : file + ": cannot be loaded";
    }
    std::string missing;
    resolve_library_function(handle, "curl_global_init", library.global_init, missing);
    resolve_library_function(handle, "curl_easy_init", library.easy_init, missing);
    resolve_library_function(handle, "curl_easy_cleanup", library.easy_cleanup, missing);
    resolve_library_function(handle, "curl_easy_setopt", library.easy_setopt, missing);
    resolve_library_function(handle, "curl_easy_getinfo", library.easy_getinfo, missing);
    resolve_library_function(handle, "curl_easy_perform", library.easy_perform, missing);
    resolve_library_function(handle, "curl_easy_strerror", library.easy_strerror, missing);
    resolve_library_function(handle, "curl_url", library.url, missing);
    resolve_library_function(handle, "curl_url_cleanup", library.url_cleanup, missing);
    resolve_library_function(handle, "curl_url_set", library.url_set, missing);
    resolve_library_function(handle, "curl_url_get", library.url_get, missing);
    resolve_library_function(handle, "curl_free", library.free, missing);
    resolve_library_function(handle, "curl_slist_append", library.slist_append, missing);
    resolve_library_function(handle, "curl_slist_free_all", library.slist_free_all, missing);
    resolve_library_function(handle, "curl_multi_init", library.multi_init, missing);
    resolve_library_function(handle, "curl_multi_cleanup", library.multi_cleanup, missing);
    resolve_library_function(handle, "curl_multi_add_handle", library.multi_add_handle, missing);
    resolve_library_function(handle, "curl_multi_remove_handle", library.multi_remove_handle, missing);
    resolve_library_function(handle, "curl_multi_perform", library.multi_perform, missing);
    resolve_library_function(handle, "curl_multi_info_read", library.multi_info_read, missing);
    resolve_library_function(handle, "curl_multi_poll", library.multi_poll, missing);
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

LibraryLoadedOnce<CurlLibrary>& _library()
{
    static LibraryLoadedOnce<CurlLibrary> library(CURL_LIBRARY_FILE, "the HTTP library cannot be loaded", "HttpClient",
                                                  &_load);
    return library;
}

}   // namespace

const CurlLibrary* curl_library(std::string& error)
{
    return _library().get(error);
}

namespace http_client_testing {

void use_curl_library(const std::string& file)
{
    _library().use_file(file);
}

}   // namespace http_client_testing
