#pragma once
// An HTTP(S) request on libcurl, run on a worker thread so that no frame ever
// waits for the network. A handle is cheap to copy; a task can `co_await` it
// (it has IsDone()). Certificates are checked; connection and total time-outs
// are set; the answer's size is capped. Redirects are followed only to the same
// host (never from https to http), so a form is never sent anywhere else.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Form fields in the order they were added; sent URL-encoded.
class WebForm {
public:
    void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
    // "a=1&b=x%20y" (application/x-www-form-urlencoded).
    std::string Encoded() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

class WebRequest {
public:
    struct Options {
        long connectTimeoutSeconds = 10;
        long totalTimeoutSeconds = 30;
        // A larger answer ends the transfer: no code, no body, the "no answer" result.
        std::size_t maxBodyBytes = 512 * 1024;
    };

    static WebRequest Get(std::string url) { return Get(std::move(url), Options{}); }
    static WebRequest Get(std::string url, Options options);
    static WebRequest Post(std::string url, const WebForm& form) { return Post(std::move(url), form, Options{}); }
    static WebRequest Post(std::string url, const WebForm& form, Options options);

    WebRequest() = default; // an empty handle: done, code 0

    // Its answer wakes a sleeping frame loop: awaiting it costs no frames.
    static constexpr bool kWakesEngine = true;

    bool IsDone() const;
    // Blocks until done (tools and tests; never in a frame).
    void Wait() const;
    // 0 when no answer was received (nothing listening, time-out, bad certificate).
    long ResponseCode() const;
    // The response body; empty until done.
    std::string Body() const;
    // curl's message when the transfer failed; empty otherwise.
    std::string Error() const;
    const std::string& Url() const;

    struct State; // shared with the worker thread

private:
    static WebRequest Start(std::string url, bool post, std::string body, Options options);
    std::shared_ptr<State> state_;
};

} // namespace engine
