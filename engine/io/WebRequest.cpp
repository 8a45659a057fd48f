/*
 * Runs each HTTP request on a detached thread and hands the answer back through a State shared
 * with the handles. Get and Post go through Start, which fills the State and launches Run. Run
 * calls Transfer once per address and decides itself whether a redirect may be followed, since
 * curl is told not to. At the end it stores code, body and error under the mutex, sets done,
 * signals Wait and wakes the engine. An HTTP status such as 404 is an answer with an empty error;
 * a failed transfer has code 0 and an error text.
 */
#include "engine/io/WebRequest.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/CurlLibrary.h"

namespace engine {

// The first four fields are set before the thread starts and not changed afterwards, so they are
// read without the lock. The code, body and error are written by the thread and need the mutex.
struct WebRequest::State {
    std::string url;
    bool post = false;
    std::string requestBody;
    Options options;

    mutable std::mutex mutex;
    mutable std::condition_variable doneSignal;
    std::atomic<bool> done{false};
    long code = 0;
    std::string body;
    std::string error;
};

namespace {
std::string Escape(const std::string& text) {
    std::string out;
    static constexpr char hex[] = "0123456789ABCDEF";
    // Works byte by byte, as unsigned so that the shift below gives an index from 0 to 15. "a b&c"
    // becomes "a+b%26c", and a two-byte UTF-8 letter becomes two %XX groups.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

struct Received {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* received = static_cast<Received*>(user);
    const std::size_t n = size * count;
    // Tested before appending, so the body never grows past the limit; an answer of exactly the
    // limit is accepted. This catches answers that declare no length.
    if (received->body.size() + n > received->limit) {
        // Returning less than given ends the transfer: nothing more is read.
        received->tooLarge = true;
        return 0;
    }
    received->body.append(data, n);
    return n;
}

// The comparison is case-sensitive, so a scheme in capitals is refused.
bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// Scheme, host and port of an address as curl reads them ("" when it cannot).
struct Origin {
    std::string scheme, host, port;
    bool operator==(const Origin&) const = default;
};

Origin OriginOf(const CurlLibrary& lib, const std::string& url) {
    Origin origin;
    CURLU* parsed = lib.urlNew();
    if (!parsed) return origin;
    if (lib.urlSet(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        auto part = [&](CURLUPart which, unsigned flags) {
            char* text = nullptr;
            std::string out;
            if (lib.urlGet(parsed, which, &text, flags) == CURLUE_OK && text) out = text;
            lib.freeText(text);
            return out;
        };
        origin.scheme = part(CURLUPART_SCHEME, 0);
        origin.host = part(CURLUPART_HOST, 0);
        // The flag fills in the scheme's default port when the address names none, so https
        // without a port and https with 443 compare as equal.
        origin.port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
        for (auto& c : origin.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    lib.urlCleanup(parsed);
    return origin;
}

// A redirect is followed only to the host it came from (the form may hold a
// password); from https only to https, on any port, and from http to http on
// the same port or to https.
bool MayFollow(const CurlLibrary& lib, const std::string& from, const std::string& to) {
    const Origin a = OriginOf(lib, from), b = OriginOf(lib, to);
    // An address that cannot be parsed has an empty host and is refused here. For the same host,
    // http on port 8080 to http on port 80 is refused because the ports differ, while a move to
    // https on another port is allowed.
    if (a.host.empty() || a.host != b.host) return false;
    if (b.scheme == "https") return true;
    return a.scheme == "http" && b.scheme == "http" && a.port == b.port;
}

struct Outcome {
    long code = 0;
    std::string body, error, location;
};

// Performs one request without following redirects; a redirect target comes back in location. Curl
// keeps pointers to errorBuffer, received and the request body instead of copying them, so these
// must stay alive and in place until the transfer has ended.
Outcome Transfer(const CurlLibrary& lib, const std::shared_ptr<WebRequest::State>& s, const std::string& url,
                 bool post) {
    Outcome out;
    CURL* curl = lib.easyInit();
    if (!curl) {
        out.error = "cannot start a transfer";
        return out;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const std::string userAgent = Application::ProductName();
    Received received;
    received.limit = s->options.maxBodyBytes;
    lib.easySetopt(curl, CURLOPT_URL, url.c_str());
    lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by Run, one at a time, after checking where they go.
    lib.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, s->options.connectTimeoutSeconds);
    lib.easySetopt(curl, CURLOPT_TIMEOUT, s->options.totalTimeoutSeconds);
    // Keeps curl from using signals for time-outs, which does not go together with several
    // threads.
    lib.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easySetopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    lib.easySetopt(curl, CURLOPT_WRITEDATA, &received);
    // A declared length over the limit is refused before the body comes.
    lib.easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s->options.maxBodyBytes));
    lib.easySetopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
    if (post) {
        lib.easySetopt(curl, CURLOPT_POST, 1L);
        lib.easySetopt(curl, CURLOPT_POSTFIELDS, s->requestBody.c_str());
        lib.easySetopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(s->requestBody.size()));
    }
    const CURLcode result = lib.easyPerform(curl);
    if (result == CURLE_OK) {
        lib.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &out.code);
        // The string belongs to the curl handle, so it is copied before easyCleanup.
        char* location = nullptr;
        if (lib.easyGetinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
            out.location = location;
        out.body = std::move(received.body);
    } else if (received.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        out.error = "the answer is larger than " + std::to_string(s->options.maxBodyBytes) + " bytes, not read";
    } else {
        out.error = errorBuffer[0] ? errorBuffer : lib.easyStrerror(result);
    }
    lib.easyCleanup(curl);
    return out;
}

void Run(const std::shared_ptr<WebRequest::State>& s) {
    Outcome outcome;
    const CurlLibrary* lib = CurlLibrary::Get();
    if (!IsWebAddress(s->url)) {
        outcome.error = "not an http or https address";
    } else if (!lib) {
        outcome.error = CurlLibrary::Error();
    } else {
        std::string url = s->url;
        bool post = s->post;
        // Up to five redirects are followed, which makes six transfers at most. The time-outs
        // apply to each transfer separately: with a total of 30 seconds, a full chain can take
        // 180.
        for (int redirects = 0;; ++redirects) {
            outcome = Transfer(*lib, s, url, post);
            const bool redirect = outcome.error.empty() && outcome.code >= 300 && outcome.code < 400 &&
                                  !outcome.location.empty();
            if (!redirect) break;
            if (redirects >= 5) {
                outcome = Outcome{0, {}, "more than 5 redirects", {}};
                break;
            }
            if (!MayFollow(*lib, url, outcome.location)) {
                outcome = Outcome{0, {}, "redirect to another host or to plain http refused: " +
                                             OriginOf(*lib, outcome.location).scheme + "://" +
                                             OriginOf(*lib, outcome.location).host, {}};
                break;
            }
            // As browsers do: 307 and 308 repeat the request, the others fetch the new address.
            if (outcome.code != 307 && outcome.code != 308) post = false;
            url = outcome.location;
        }
    }
    if (!outcome.error.empty()) {
        // A refused redirect leaves no trace of the 3xx status; callers see code 0 and the error.
        outcome.code = 0;
        outcome.body.clear();
        Log::Info("WebRequest: " + s->url + ": " + outcome.error);
    }
    {
        std::lock_guard lock(s->mutex);
        s->code = outcome.code;
        s->body = std::move(outcome.body);
        s->error = std::move(outcome.error);
        // Set under the mutex, so that a thread in Wait cannot check done, miss the signal and
        // then sleep on. It comes after the other fields, so whoever sees done also finds the
        // answer complete.
        s->done = true;
    }
    s->doneSignal.notify_all();
    Engine::Wake(); // the task awaiting it resumes in the next frame
}
} // namespace

std::string WebForm::Encoded() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        // After the first field the text holds at least "=", so this test works even for an empty
        // name and value.
        if (!out.empty()) out += '&';
        out += Escape(name) + '=' + Escape(value);
    }
    return out;
}

WebRequest WebRequest::Get(std::string url, Options options) { return Start(std::move(url), false, {}, options); }

WebRequest WebRequest::Post(std::string url, const WebForm& form, Options options) {
    return Start(std::move(url), true, form.Encoded(), options);
}

WebRequest WebRequest::Start(std::string url, bool post, std::string body, Options options) {
    WebRequest request;
    request.state_ = std::make_shared<State>();
    request.state_->url = std::move(url);
    request.state_->post = post;
    request.state_->requestBody = std::move(body);
    request.state_->options = options;
    // Its own thread: a slow server must not hold up the pool's database jobs.
    std::thread([s = request.state_] { Run(s); }).detach();
    return request;
}

bool WebRequest::IsDone() const { return !state_ || state_->done.load(); }

void WebRequest::Wait() const {
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    state_->doneSignal.wait(lock, [this] { return state_->done.load(); });
}

long WebRequest::ResponseCode() const {
    if (!state_) return 0;
    std::lock_guard lock(state_->mutex);
    return state_->code;
}

std::string WebRequest::Body() const {
    if (!state_) return {};
    std::lock_guard lock(state_->mutex);
    return state_->body;
}

std::string WebRequest::Error() const {
    if (!state_) return {};
    std::lock_guard lock(state_->mutex);
    return state_->error;
}

// The reference points into the shared State and must not outlive it; an empty handle gets a
// static empty string.
const std::string& WebRequest::Url() const {
    static const std::string none;
    return state_ ? state_->url : none;
}

} // namespace engine
