#include "engine/io/WebRequest.h"

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"

using engine::WebForm;
using engine::WebRequest;

TEST(WebRequest, FormPostSendsFieldsUrlEncodedInOrder) {
    platformtest::LoopbackServer server;
    WebForm form;
    form.AddField("schoolCode", "1234");
    form.AddField("classRoomName", "3B & co");
    form.AddField("classNumber", "7");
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
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::listen(fd, 4);

    WebRequest::Options options;
    options.totalTimeoutSeconds = 1;
    WebRequest request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/", options);
    EXPECT_FALSE(request.IsDone()); // started on its own thread; the frame goes on
    request.Wait();
    EXPECT_EQ(request.ResponseCode(), 0);
    ::close(fd);
}
