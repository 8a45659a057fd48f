/*
 * Runs WebRequest against servers on the loopback interface and checks what is sent and how each
 * outcome is reported. A complete HTTP answer gives its own status and body, even for a 404, while
 * a request that is refused, cut off or timed out gives code 0, an empty body and, where checked,
 * an error text. Requests run on their own thread, so a test calls Wait() before it reads the
 * result. LoopbackServer covers ordinary exchanges; RawServer lets a test write the raw bytes of
 * an answer that is too large, redirected or very slow.
 */
#include "engine/io/WebRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>

#include "support/LoopbackServer.h"

using engine::WebForm;
using engine::WebRequest;

TEST(WebRequest, FormPostSendsFieldsUrlEncodedInOrder) {
    platformtest::LoopbackServer server;
    WebForm form;
    form.AddField("schoolCode", "1234");
    form.AddField("classRoomName", "3B & co");
    form.AddField("classNumber", "7");
    // Covers both a reserved character and UTF-8: "=" becomes %3D, and each "é" is two bytes, so
    // it becomes %C3%A9. In the field above, spaces become "+" and "&" becomes %26, which keeps it
    // from starting a new field.
    form.AddField("password", "geheim=één?");
    form.AddField("checksum", "ab/+");
    WebRequest request = WebRequest::Post(server.Url("/api/student"), form);
    request.Wait();
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.Body(), "hello POST");

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/api/student");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].body,
              "schoolCode=1234&classRoomName=3B+%26+co&classNumber=7&password=geheim%3D%C3%A9%C3%A9n%3F&checksum=ab%2F%2B");
}

TEST(WebRequest, ResponseCodesAndBodiesComeBackAsSent) {
    platformtest::LoopbackServer server;
    struct Case {
        std::string path;
        long code;
        std::string body;
    };
    // The 404 counts as an answer: its body is delivered and Error() stays empty, unlike a failed
    // connection, which gives code 0.
    for (const Case& c : {Case{"/version.json", 200, "hello GET"}, Case{"/missing", 404, "not here"}}) {
        WebRequest request = WebRequest::Get(server.Url(c.path));
        request.Wait();
        EXPECT_EQ(request.ResponseCode(), c.code) << c.path;
        EXPECT_EQ(request.Body(), c.body) << c.path;
        EXPECT_TRUE(request.Error().empty()) << c.path;
    }
}

TEST(WebRequest, NothingListeningGivesCodeZeroAndNoBody) {
    const int port = platformtest::LoopbackServer::UnusedPort();
    WebRequest request = WebRequest::Post("http://127.0.0.1:" + std::to_string(port) + "/api/version", WebForm{});
    request.Wait();
    EXPECT_EQ(request.ResponseCode(), 0);
    EXPECT_TRUE(request.Body().empty());
    EXPECT_FALSE(request.Error().empty());
}

TEST(WebRequest, OnlyWebAddressesAreFetched) {
    WebRequest request = WebRequest::Get("file:///etc/passwd");
    request.Wait();
    EXPECT_EQ(request.ResponseCode(), 0);
    EXPECT_TRUE(request.Body().empty());
}

TEST(WebRequest, ASilentServerNeitherBlocksTheCallerNorHangsForever) {
    // Listens but never answers: the connection is accepted by the kernel's backlog.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the kernel picks a free one at bind; getsockname then reads it back for
    // the URL.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::listen(fd, 4);

    WebRequest::Options options;
    // With a server that never replies, this limit is what ends the Wait() below.
    options.totalTimeoutSeconds = 1;
    WebRequest request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/", options);
    // No answer can arrive, so the request cannot be done before its one-second limit, and this
    // check does not depend on how fast the thread starts.
    EXPECT_FALSE(request.IsDone()); // started on its own thread; the frame goes on
    request.Wait();
    EXPECT_EQ(request.ResponseCode(), 0);
    ::close(fd);
}

namespace {
// A server that answers every connection with what `respond` writes, after
// reading the request; it records the request lines it saw.
class RawServer {
public:
    using Respond = std::function<void(int client, const std::string& requestLine)>;
    // The thread starts in the body, when all members exist; mutex_ and lines_ are declared after
    // thread_, so starting it in the initializer list would let it use them too early. The socket
    // already listens by then, so a client can connect as soon as the constructor returns.
    explicit RawServer(Respond respond) : respond_(std::move(respond)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 8);
        thread_ = std::thread([this] {
            // Connections are served one after another on this thread, so a slow handler holds up
            // the next client. A failing accept ends the loop.
            for (;;) {
                const int client = ::accept(fd_, nullptr, nullptr);
                if (client < 0) return;
                // Reads byte by byte up to the blank line that ends the headers, so a form body is
                // left unread. If the client hangs up first, the loop stops with what has arrived.
                std::string head;
                char c;
                while (head.find("\r\n\r\n") == std::string::npos && ::recv(client, &c, 1, 0) == 1) head += c;
                {
                    // The lock covers only this block and is released before the handler runs, so
                    // RequestLines() need not wait for a slow answer.
                    std::lock_guard lock(mutex_);
                    lines_.push_back(head.substr(0, head.find("\r\n")));
                }
                // The handler receives the whole head, not just its first line, so handlers
                // compare only the beginning.
                respond_(client, head);
                ::close(client);
            }
        });
    }
    // Shutting the socket down wakes a blocked accept, which then fails and ends the loop. The
    // join must finish before the members the thread uses are destroyed, and it also waits for a
    // handler that is still running.
    ~RawServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    int port() const { return port_; }
    std::vector<std::string> RequestLines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Without MSG_NOSIGNAL, writing to a client that has already hung up would raise SIGPIPE and
    // end the test program. That happens here when a request gives up in the middle of a body.
    static void Send(int client, const std::string& text) { ::send(client, text.data(), text.size(), MSG_NOSIGNAL); }

private:
    Respond respond_;
    int fd_ = -1, port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};
} // namespace

TEST(WebRequest, AnAnswerLargerThanTheCapEndsTheRequestWithNoAnswer) {
    // 10 << 20 is 10485760 bytes, twenty times the cap of 524288.
    const std::string tenMegabytes(10 << 20, 'x');
    struct Case {
        const char* what;
        bool declared;
    };
    // A declared length can be judged from the headers alone, whereas the streamed body shows its
    // size only as the bytes are counted.
    for (const Case c : {Case{"declared length", true}, Case{"streamed without a length", false}}) {
        SCOPED_TRACE(c.what);
        RawServer server([&](int client, const std::string&) {
            RawServer::Send(client, std::string("HTTP/1.1 200 OK\r\nConnection: close\r\n") +
                                        (c.declared ? "Content-Length: " + std::to_string(tenMegabytes.size()) + "\r\n"
                                                    : "") +
                                        "\r\n");
            RawServer::Send(client, tenMegabytes);
        });
        WebRequest request = WebRequest::Get("http://127.0.0.1:" + std::to_string(server.port()) + "/big");
        request.Wait();
        // The server did send a 200, but an answer that breaks the cap is reported as none at all,
        // so callers never see a success status with part of a body.
        EXPECT_EQ(request.ResponseCode(), 0);
        EXPECT_TRUE(request.Body().empty());
        EXPECT_NE(request.Error().find("larger than 524288 bytes"), std::string::npos) << request.Error();
    }
}

TEST(WebRequest, RedirectsAreFollowedOnlyOnTheSameHost) {
    // Declared before service, whose handler refers to it, so it is destroyed after that server's
    // thread has ended.
    RawServer elsewhere([](int client, const std::string&) {
        RawServer::Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nstolen");
    });
    RawServer service([&](int client, const std::string& head) {
        const auto answer = [&](const std::string& status, const std::string& location) {
            RawServer::Send(client, "HTTP/1.1 " + status + "\r\nLocation: " + location +
                                        "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        };
        // rfind with position 0 tests for a prefix, and the space after the path keeps longer
        // paths from matching.
        if (head.rfind("POST /away ", 0) == 0)
            answer("307 Temporary Redirect", "http://localhost:" + std::to_string(elsewhere.port()) + "/steal");
        else if (head.rfind("POST /moved ", 0) == 0)
            answer("303 See Other", "/arrived");
        else if (head.rfind("POST /loop ", 0) == 0)
            answer("307 Temporary Redirect", "/loop");
        else
            RawServer::Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\narrived");
    });
    const std::string base = "http://127.0.0.1:" + std::to_string(service.port());
    engine::WebForm form;
    form.AddField("password", "geheim");

    WebRequest away = WebRequest::Post(base + "/away", form);
    away.Wait();
    EXPECT_EQ(away.ResponseCode(), 0);
    EXPECT_NE(away.Error().find("redirect to another host"), std::string::npos) << away.Error();
    EXPECT_TRUE(elsewhere.RequestLines().empty()) << "the form never reaches another host";

    // A 303 to a path on the same host is followed, and the POST turns into a GET, as the last
    // request line shows.
    WebRequest moved = WebRequest::Post(base + "/moved", form);
    moved.Wait();
    EXPECT_EQ(moved.ResponseCode(), 200);
    EXPECT_EQ(moved.Body(), "arrived");
    EXPECT_EQ(service.RequestLines().back(), "GET /arrived HTTP/1.1");

    // Each answer points back to /loop, so only the limit on redirects ends this request.
    WebRequest loop = WebRequest::Post(base + "/loop", form);
    loop.Wait();
    EXPECT_EQ(loop.ResponseCode(), 0);
    EXPECT_NE(loop.Error().find("more than 5 redirects"), std::string::npos) << loop.Error();
}

TEST(WebRequest, ASlowDripEndsAtTheTimeOut) {
    // Declared before the server because its handler reads the flag until the server's destructor
    // has joined the thread.
    std::atomic<bool> stop{false};
    RawServer server([&](int client, const std::string&) {
        RawServer::Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        // Left alone, this would drip for about 8 seconds (400 times 20 ms), far beyond the
        // one-second limit. Setting stop ends it within a step, so the server's destructor does
        // not wait for the rest.
        for (int i = 0; i < 400 && !stop; ++i) {
            RawServer::Send(client, "x");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    WebRequest::Options options;
    // A byte arrives about every 20 ms, so a limit on silence alone would not trigger; the total
    // time has to be bounded.
    options.totalTimeoutSeconds = 1;
    WebRequest request = WebRequest::Get("http://127.0.0.1:" + std::to_string(server.port()) + "/", options);
    EXPECT_FALSE(request.IsDone());
    request.Wait();
    stop = true;
    EXPECT_EQ(request.ResponseCode(), 0);
    // Some bytes did arrive, but an unfinished body is not handed over.
    EXPECT_TRUE(request.Body().empty());
    EXPECT_FALSE(request.Error().empty());
}
