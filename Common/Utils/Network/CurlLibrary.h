#pragma once
#include <string>

#include <curl/curl.h>

// libcurl, loaded when the first HTTP exchange starts rather than with the program: it and its TLS, compression and
// name-lookup libraries are a sixth of what the loader maps at start, and nothing on screen needs them there.
// Any thread may ask; the library is loaded once and never unloaded (detached workers may still send at exit).
struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL* handle);
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...);
    CURLcode (*easy_perform)(CURL* handle);
    const char* (*easy_strerror)(CURLcode code);
    CURLU* (*url)();
    void (*url_cleanup)(CURLU* url);
    CURLUcode (*url_set)(CURLU* url, CURLUPart part, const char* content, unsigned int flags);
    CURLUcode (*url_get)(const CURLU* url, CURLUPart part, char** content, unsigned int flags);
    void (*free)(void* text);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM* multi);
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* handle);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* handle);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* extra, unsigned int extra_count, int timeout_ms, int* ready);
};

// The file the loader asks for; the system's own search finds it, as it found the libraries linked at build time.
inline constexpr const char* CURL_LIBRARY_FILE = "libcurl.so.4";

// The loaded and initialised library, or null with the reason in `error` ("the HTTP library cannot be loaded: ...").
// The first failure is also written as one line to the standard error stream, which is the log file in the
// application. A failure is final for the process.
const CurlLibrary* curl_library(std::string& error);

namespace http_client_testing {

// Makes the next curl_library() load `file` instead (a missing one shows the failure); empty: the usual file.
void use_curl_library(const std::string& file);

}   // namespace http_client_testing
