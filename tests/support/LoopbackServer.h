/*
 * Serves connections one after another on a background thread: Serve accepts one, Handle reads a
 * single request, records it and sends the answer, and the connection is closed. The test thread
 * works on the same object through Answer and Received, so the recorded requests and the set
 * answers share one mutex. The socket is listening before the constructor returns, so a test can
 * connect at once with Url. An answer has to be set before the request it is meant for arrives.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for web request
// tests: it records each request and answers by path ("/missing" → 404, or
// what Answer set for that path).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platformtest {

struct ReceivedRequest {
    std::string method, path, contentType, body;
};

class LoopbackServer {
public:
    LoopbackServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so tests running side by side do not collide;
        // getsockname below reads back which one it was.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 8);
        // Started last, when the socket is listening and port_ is set, because Serve uses the
        // object from its first step.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Set before the shutdown, so Serve leaves its loop when it comes back from Handle; a
        // Serve waiting in accept gets a negative result and returns.
        stopping_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        // Waits for an answer still in progress, its delay included, so the thread does not
        // outlive the members it uses.
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // From now on a request for path gets this status and JSON body, after the delay (a slow service).
    void Answer(const std::string& path, int status, std::string body,
                std::chrono::milliseconds delay = std::chrono::milliseconds{0}) {
        std::lock_guard lock(mutex_);
        answers_[path] = {status, std::move(body), delay};
    }
    std::vector<ReceivedRequest> Received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

    // A port on which nothing listens (bound once, then closed).
    static int UnusedPort() {
        LoopbackServer probe;
        // The port is copied before probe is destroyed, and that destructor closes the socket.
        return probe.port_;
    }

private:
    void Serve() {
        while (!stopping_) {
            // The next accept comes after Handle is done, so a delayed answer also holds up the
            // connections queued behind it.
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            Handle(client);
            ::close(client);
        }
    }

    void Handle(int client) {
        std::string data;
        char buf[4096];
        std::size_t headerEnd;
        // The search runs over everything received so far, so a blank line split between two reads
        // is still found.
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            // A client that leaves before its header is complete is neither recorded nor answered.
            if (n <= 0) return;
            data.append(buf, static_cast<std::size_t>(n));
        }
        ReceivedRequest r;
        const std::string head = data.substr(0, headerEnd);
        const auto sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
        r.method = head.substr(0, sp1);
        // For "POST /a HTTP/1.1" the blanks are at 4 and 7, so the path is the 2 characters from
        // 5: "/a". A query string stays part of the path.
        r.path = head.substr(sp1 + 1, sp2 - sp1 - 1);
        std::size_t length = 0;
        std::size_t lineStart = head.find("\r\n") + 2;
        while (lineStart < head.size()) {
            std::size_t lineEnd = head.find("\r\n", lineStart);
            // The last header line has no line end of its own, since head stops before the blank
            // line.
            if (lineEnd == std::string::npos) lineEnd = head.size();
            const std::string line = head.substr(lineStart, lineEnd - lineStart);
            const auto colon = line.find(':');
            std::string name = line.substr(0, colon);
            // Header names are case-insensitive in HTTP, so they are compared in lower case.
            for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const std::string value = colon == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', colon + 1));
            if (name == "content-length") length = std::stoul(value);
            if (name == "content-type") r.contentType = value;
            lineStart = lineEnd + 2;
        }
        // The reads above may already have taken in part of the body; the loop below fetches the
        // rest. With a length of 10 and 6 bytes here, it reads until 4 more have come.
        r.body = data.substr(headerEnd + 4);
        while (r.body.size() < length) {
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) break;
            r.body.append(buf, static_cast<std::size_t>(n));
        }
        const bool missing = r.path == "/missing";
        std::string status = missing ? "404 Not Found" : "200 OK";
        std::string contentType = "text/plain";
        std::string body = missing ? "not here" : "hello " + r.method;
        std::chrono::milliseconds delay{0};
        {
            // Recorded before answering: the client may look as soon as the answer is in.
            std::lock_guard lock(mutex_);
            // An answer set for the path replaces the defaults, also for "/missing". Its values
            // are copied out, so the lock need not be held while sending.
            if (const auto it = answers_.find(r.path); it != answers_.end()) {
                status = std::to_string(it->second.status) + " Answer";
                contentType = "application/json";
                body = it->second.body;
                delay = it->second.delay;
            }
            received_.push_back(std::move(r));
        }
        // Sleeps after the lock is released, so the test can call Received or Answer while the
        // client is still waiting.
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        const std::string response = "HTTP/1.1 " + status + "\r\nContent-Type: " + contentType +
                                     "\r\nContent-Length: " + std::to_string(body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + body;
        ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    // Guards received_ and answers_; mutable because Received is const and still has to lock.
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
    struct Canned {
        int status;
        std::string body;
        std::chrono::milliseconds delay;
    };
    std::map<std::string, Canned> answers_;
};

} // namespace platformtest
