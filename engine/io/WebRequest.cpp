#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"

namespace engine {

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
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Escape(const std::string& text) {
    std::string out;
    static constexpr char hex[] = "0123456789ABCDEF";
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

size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

void Run(const std::shared_ptr<WebRequest::State>& s) {
    long code = 0;
    std::string body, error;
    if (!IsWebAddress(s->url)) {
        error = "not an http or https address";
    } else if (CURL* curl = curl_easy_init()) {
        char errorBuffer[CURL_ERROR_SIZE] = {};
        const std::string userAgent = Application::ProductName();
        curl_easy_setopt(curl, CURLOPT_URL, s->url.c_str());
        // Only the web protocols, also after redirects.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that started encrypted never continues in the clear: a
        // redirect would otherwise re-post its form fields over plain http.
        const bool secure = s->url.rfind("https://", 0) == 0;
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, s->options.connectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, s->options.totalTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
        if (s->post) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, s->requestBody.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(s->requestBody.size()));
        }
        const CURLcode result = curl_easy_perform(curl);
        if (result == CURLE_OK) {
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        } else {
            error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
            body.clear();
        }
        curl_easy_cleanup(curl);
    } else {
        error = "cannot start a transfer";
    }
    if (!error.empty()) Log::Info("WebRequest: " + s->url + ": " + error);
    {
        std::lock_guard lock(s->mutex);
        s->code = code;
        s->body = std::move(body);
        s->error = std::move(error);
        s->done = true;
    }
    s->doneSignal.notify_all();
    Engine::Wake(); // the task awaiting it resumes in the next frame
}
} // namespace

std::string WebForm::Encoded() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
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
    InitCurlOnce();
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

const std::string& WebRequest::Url() const {
    static const std::string none;
    return state_ ? state_->url : none;
}

} // namespace engine
