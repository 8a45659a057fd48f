/*
 * Loads libcurl at run time and hands out a table of its functions. The first call of Get or Error
 * runs Open through the static in Once. Open loads the library, looks up the functions and
 * initialises curl, and its outcome is kept for the rest of the process, so a failure is not
 * retried.
 */
#include "engine/io/CurlLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The soname of libcurl's ABI since 2006 (Debian: libcurl4).
constexpr const char* kLibraryFile = "libcurl.so.4";

struct Loaded {
    CurlLibrary library;
    std::string error;
    bool ok = false;
};

// Records just the first missing name met, so later failures do not overwrite it.
template <typename Function>
bool Find(void* handle, const char* name, Function& out, std::string& error) {
    out = reinterpret_cast<Function>(dlsym(handle, name));
    if (!out && error.empty()) error = std::string(kLibraryFile) + " has no " + name;
    return out != nullptr;
}

Loaded Open() {
    Loaded loaded;
    // Never closed: curl keeps process-wide state (TLS, the resolver) for good.
    void* handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loaded.error = std::string("cannot open ") + kLibraryFile + ": " + (why ? why : "unknown reason");
        Log::Error("WebRequest: " + loaded.error + "; no web request can be made");
        return loaded;
    }
    // Needed once, so it stays out of the table.
    decltype(&curl_global_init) globalInit = nullptr;
    CurlLibrary& l = loaded.library;
    std::string& e = loaded.error;
    // The single & evaluates both sides, so the lookups continue after a miss; && would stop
    // there.
    const bool all = Find(handle, "curl_global_init", globalInit, e) & Find(handle, "curl_easy_init", l.easyInit, e) &
                     Find(handle, "curl_easy_setopt", l.easySetopt, e) &
                     Find(handle, "curl_easy_perform", l.easyPerform, e) &
                     Find(handle, "curl_easy_getinfo", l.easyGetinfo, e) &
                     Find(handle, "curl_easy_cleanup", l.easyCleanup, e) &
                     Find(handle, "curl_easy_strerror", l.easyStrerror, e) & Find(handle, "curl_url", l.urlNew, e) &
                     Find(handle, "curl_url_set", l.urlSet, e) & Find(handle, "curl_url_get", l.urlGet, e) &
                     Find(handle, "curl_url_cleanup", l.urlCleanup, e) & Find(handle, "curl_free", l.freeText, e);
    if (!all) {
        Log::Error("WebRequest: " + e + "; no web request can be made");
        return loaded;
    }
    // Must succeed before the table is handed out, since the easy handles rely on this global
    // setup.
    if (const CURLcode rc = globalInit(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
        e = "cannot set up " + std::string(kLibraryFile) + " (code " + std::to_string(static_cast<int>(rc)) + ")";
        Log::Error("WebRequest: " + e + "; no web request can be made");
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

// A static local is initialised by one thread while others wait, so curl_global_init is not run
// twice.
const Loaded& Once() {
    static const Loaded loaded = Open();
    return loaded;
}
} // namespace

const CurlLibrary* CurlLibrary::Get() {
    const Loaded& loaded = Once();
    return loaded.ok ? &loaded.library : nullptr;
}

const std::string& CurlLibrary::Error() { return Once().error; }

} // namespace engine
