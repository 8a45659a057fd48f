// The web-service requests against a loopback server: what is sent, how each
// answer is read, and what a listener hears when nothing usable comes back.
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "store/RequestChecksum.h"
#include "store/WebServiceSettings.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"

using namespace gametest;

namespace {

constexpr const char* kPrefix = "Zonnebos";  // 8 letters
constexpr const char* kSuffix = "Kwaaks";    // 6 letters
constexpr const char* kFormType = "application/x-www-form-urlencoded";

// SHA-1 of the pieces one after the other, hex written here rather than by the code under test.
std::string Sha1(std::initializer_list<std::string> pieces) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_sha1(), nullptr);
    for (const auto& p : pieces) EVP_DigestUpdate(ctx, p.data(), p.size());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx, digest, &length);
    EVP_MD_CTX_free(ctx);
    std::string hex;
    char two[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

struct ClassesHeard {
    int code;
    std::vector<std::string> classes;
    std::thread::id thread;
};
struct StudentHeard {
    int code;
    StudentSetting setting;
    std::thread::id thread;
};
struct VersionHeard {
    std::optional<Version> version;
    std::thread::id thread;
};

class WebServiceTest : public GameTest {
protected:
    static constexpr const char* kEnv[] = {"VERAPOLO_WEB_SERVICE_URL", "VERAPOLO_CHECKSUM_PREFIX",
                                           "VERAPOLO_CHECKSUM_SUFFIX"};

    void SetUp() override {
        for (const char* name : kEnv) unsetenv(name);
        GameTest::SetUp();
        StartManagers();
        Settle();
        subs.push_back(db->OnClassesLoaded.Subscribe([this](int code, const std::vector<std::string>& list) {
            classes.push_back({code, list, std::this_thread::get_id()});
        }));
        subs.push_back(db->OnStudentSettingsLoaded.Subscribe([this](int code, const StudentSetting& s) {
            students.push_back({code, s, std::this_thread::get_id()});
        }));
        subs.push_back(db->OnVersionCheck.Subscribe([this](const std::optional<Version>& v) {
            versions.push_back({v, std::this_thread::get_id()});
        }));
        engine::Log::ClearCaptured();
    }

    void TearDown() override {
        subs.clear();
        for (const char* name : kEnv) unsetenv(name);
        GameTest::TearDown();
    }

    void WriteSettings(const nlohmann::json& settings) {
        fs::create_directories(dir / "config");
        std::ofstream(dir / "config" / "settings.json") << settings.dump();
    }
    void UseAddress(const std::string& url) {
        WriteSettings({{"webServiceUrl", url}, {"checksumPrefix", kPrefix}, {"checksumSuffix", kSuffix}});
    }

    std::size_t Heard() const { return classes.size() + students.size() + versions.size(); }
    // Steps frames until n events in all were heard, then a few more so that a second one would show.
    void WaitForEvents(std::size_t n) {
        ASSERT_TRUE(FramesUntil([&] { return Heard() >= n; }, 10000));
        Frames(3);
    }
    void Reset() {
        classes.clear();
        students.clear();
        versions.clear();
        engine::Log::ClearCaptured();
    }
    bool LogMentions(const std::string& text) const { return !text.empty() && LogLinesContaining(text) > 0; }

    platformtest::LoopbackServer server;
    std::vector<ClassesHeard> classes;
    std::vector<StudentHeard> students;
    std::vector<VersionHeard> versions;
    std::vector<engine::Subscription> subs;
};

std::string UnusedAddress() { return "http://127.0.0.1:" + std::to_string(platformtest::LoopbackServer::UnusedPort()); }

TEST(RequestChecksumTest, IsTheLowerCaseHexSha1OfTheText) {
    EXPECT_EQ(RequestChecksum::Of(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(RequestChecksum::Of("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // UTF-8 bytes, as typed in a class name.
    EXPECT_EQ(RequestChecksum::Of("caf\xC3\xA9"), Sha1({"caf\xC3\xA9"}));
}

TEST(WebServiceSettingsTest, OnlyHttpsOrLoopbackAddressesAreAccepted) {
    struct Case {
        const char* url;
        std::optional<std::string> normalized;
    };
    const Case cases[] = {
        {"https://leerplatform.example", "https://leerplatform.example"},
        {"https://leerplatform.example:8443/dienst/", "https://leerplatform.example:8443/dienst"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://localhost/", "http://localhost"},
        {"http://[::1]:9000", "http://[::1]:9000"},
        {"http://leerplatform.example", std::nullopt},
        {"http://127.0.0.1.leerplatform.example", std::nullopt},
        {"http://localhost@leerplatform.example", std::nullopt},
        {"https://iemand:geheim@leerplatform.example", std::nullopt},
        {"https://leerplatform.example/?x=1", std::nullopt},
        {"https://leerplatform.example:poort", std::nullopt},
        {"https://leer platform.example", std::nullopt},
        {"ftp://leerplatform.example", std::nullopt},
        {"https://", std::nullopt},
        {"leerplatform.example", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(WebServiceSettings::NormalizeBaseUrl(c.url), c.normalized) << c.url;
}

TEST_F(WebServiceTest, ClassListIsReadOnlyFromASuccessAndCarriesTheSchoolChecksum) {
    struct Case {
        const char* what;
        bool listening;
        int status;
        const char* body;
        int code;
        std::vector<std::string> classes;
        bool logged;
    };
    const Case cases[] = {
        {"two classes", true, 200, R"(["1A","1B"])", 200, {"1A", "1B"}, false},
        {"no classes", true, 200, "[]", 200, {}, false},
        {"unknown school", true, 404, R"({"error":"onbekend"})", 404, {}, false},
        {"success that is no list", true, 200, R"({"classes":["1A"]})", 0, {}, true},
        {"nothing listening", false, 0, "", 0, {}, false},
    };
    const std::string checksum = Sha1({kPrefix, "1234", kSuffix});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        UseAddress(c.listening ? server.Url("") : UnusedAddress());
        server.Answer("/api/classes/list", c.status, c.body);
        const std::size_t sentBefore = server.Received().size();

        data->GetClasses("1234");
        EXPECT_TRUE(classes.empty()) << "heard before the caller could show its progress panel";
        WaitForEvents(1);

        ASSERT_EQ(classes.size(), 1u);
        EXPECT_EQ(classes[0].code, c.code);
        EXPECT_EQ(classes[0].classes, c.classes);
        EXPECT_EQ(classes[0].thread, std::this_thread::get_id());
        EXPECT_EQ(LogLinesContaining("CATCH : DBManager - DBGetClasses"), c.logged ? 1 : 0);
        EXPECT_FALSE(LogMentions(checksum));
        if (c.listening) {
            const auto received = server.Received();
            ASSERT_EQ(received.size(), sentBefore + 1);
            EXPECT_EQ(received.back().method, "POST");
            EXPECT_EQ(received.back().path, "/api/classes/list");
            EXPECT_EQ(received.back().contentType, kFormType);
            EXPECT_EQ(received.back().body, "schoolCode=1234&checksum=" + checksum);
        }
    }
}

TEST_F(WebServiceTest, PupilMixIsReadByExactMemberNamesFromASuccess) {
    struct Case {
        const char* what;
        bool listening;
        int status;
        const char* body;
        int code;
        StudentSetting mix;
        bool logged;
    };
    const Case cases[] = {
        {"full mix", true, 200, R"({"wo":0.2,"wi":0.4,"ta":0.3,"fr":0.1})", 200, {0.2f, 0.4f, 0.3f, 0.1f}, false},
        {"no French", true, 200, R"({"wo":0.2,"wi":0.4,"ta":0.3})", 200, {0.2f, 0.4f, 0.3f, 0.0f}, false},
        {"other letter case is another member", true, 200, R"({"WO":0.5,"wi":0.5})", 200, {0, 0.5f, 0, 0}, false},
        {"wrong password", true, 403, R"({"wo":0.9})", 403, {}, false},
        // A success carrying zeros would reset the player's course mix.
        {"success that is no mix", true, 200, R"({"wo":"veel"})", 0, {}, true},
        // Shares are fractions of the questions: anything else would wreck the mix.
        {"negative share", true, 200, R"({"wo":-0.2,"wi":0.4,"ta":0.3,"fr":0.5})", 0, {}, true},
        {"share above one", true, 200, R"({"wo":0.2,"wi":40,"ta":0.3})", 0, {}, true},
        {"huge share", true, 200, R"({"wo":1e39,"wi":0.4})", 0, {}, true},
        {"infinite share", true, 200, R"({"wo":0.2,"ta":1e400})", 0, {}, true},
        {"share of exactly one", true, 200, R"({"wo":0,"wi":1,"ta":0})", 200, {0, 1, 0, 0}, false},
        {"nothing listening", false, 0, "", 0, {}, false},
    };
    // Values that need encoding: a '&' or '=' in the password must not make a field of its own.
    const std::string school = "1234", room = "3 B", number = "7", password = "p&ss=w";
    const std::string checksum = Sha1({kPrefix, password, number, room, school, kSuffix});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        UseAddress(c.listening ? server.Url("") : UnusedAddress());
        server.Answer("/api/student", c.status, c.body);
        const std::size_t sentBefore = server.Received().size();

        data->GetStudent(school, room, number, password);
        EXPECT_TRUE(students.empty());
        WaitForEvents(1);

        ASSERT_EQ(students.size(), 1u);
        EXPECT_EQ(students[0].code, c.code);
        EXPECT_EQ(students[0].setting.wo, c.mix.wo);
        EXPECT_EQ(students[0].setting.wi, c.mix.wi);
        EXPECT_EQ(students[0].setting.ta, c.mix.ta);
        EXPECT_EQ(students[0].setting.fr, c.mix.fr);
        EXPECT_EQ(students[0].thread, std::this_thread::get_id());
        EXPECT_EQ(LogLinesContaining("CATCH : DBManager - DBGetStudent"), c.logged ? 1 : 0);
        EXPECT_FALSE(LogMentions(password));
        EXPECT_FALSE(LogMentions(checksum));
        if (c.listening) {
            const auto received = server.Received();
            ASSERT_EQ(received.size(), sentBefore + 1);
            EXPECT_EQ(received.back().path, "/api/student");
            EXPECT_EQ(received.back().contentType, kFormType);
            EXPECT_EQ(received.back().body,
                      "schoolCode=1234&classRoomName=3+B&classNumber=7&password=p%26ss%3Dw&checksum=" + checksum);
        }
    }
}

TEST_F(WebServiceTest, VersionCheckSendsTheAndroidBuildAndReadsAnyBody) {
    struct Case {
        const char* what;
        bool listening;
        int status;
        const char* body;
        std::optional<std::string> recordStatus;
        const char* error;
    };
    const Case cases[] = {
        {"may be used", true, 200, R"({"status":"OK","error":""})", "OK", ""},
        {"too old, whatever the code", true, 426, R"({"status":"UPDATE","error":"te oud"})", "UPDATE", "te oud"},
        {"empty body", true, 200, "", std::nullopt, ""},
        {"no JSON", true, 200, "<html>onderhoud</html>", std::nullopt, ""},
        {"nothing listening", false, 0, "", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        UseAddress(c.listening ? server.Url("") : UnusedAddress());
        server.Answer("/api/version", c.status, c.body);
        const std::size_t sentBefore = server.Received().size();

        db->DBVersionCheck();
        EXPECT_TRUE(versions.empty());
        WaitForEvents(1);

        ASSERT_EQ(versions.size(), 1u);
        EXPECT_EQ(versions[0].thread, std::this_thread::get_id());
        ASSERT_EQ(versions[0].version.has_value(), c.recordStatus.has_value());
        if (c.recordStatus) {
            EXPECT_EQ(versions[0].version->status, *c.recordStatus);
            EXPECT_EQ(versions[0].version->error, c.error);
        }
        if (c.listening) {
            const auto received = server.Received();
            ASSERT_EQ(received.size(), sentBefore + 1);
            EXPECT_EQ(received.back().path, "/api/version");
            EXPECT_EQ(received.back().contentType, kFormType);
            EXPECT_EQ(received.back().body, "platform=android&version=18");
        }
    }
}

// No screen may wait for ever: a request that cannot be sent still answers,
// with one log line that names the setting and never a checksum word.
TEST_F(WebServiceTest, MissingOrMalformedSettingsAnswerWithNothingAndOneLogLine) {
    struct Case {
        const char* what;
        nlohmann::json file;  // null: no settings file
        const char* envPrefix;
        bool addressRefused;  // else only the checksum words are wrong
        const char* named;
    };
    const std::string url = server.Url("");
    const Case cases[] = {
        {"no settings at all", nullptr, nullptr, true, "webServiceUrl"},
        {"plain http to another host",
         {{"webServiceUrl", "http://leerplatform.example"}, {"checksumPrefix", kPrefix}, {"checksumSuffix", kSuffix}},
         nullptr, true, "webServiceUrl"},
        {"prefix missing", {{"webServiceUrl", url}, {"checksumSuffix", kSuffix}}, nullptr, false, "checksumPrefix"},
        {"prefix of seven letters",
         {{"webServiceUrl", url}, {"checksumPrefix", "Zonnebo"}, {"checksumSuffix", kSuffix}}, nullptr, false,
         "checksumPrefix"},
        {"suffix with a digit", {{"webServiceUrl", url}, {"checksumPrefix", kPrefix}, {"checksumSuffix", "Kwaak5"}},
         nullptr, false, "checksumSuffix"},
        {"the environment wins over the file",
         {{"webServiceUrl", url}, {"checksumPrefix", kPrefix}, {"checksumSuffix", kSuffix}}, "Zonnebos9", false,
         "VERAPOLO_CHECKSUM_PREFIX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        std::error_code ec;
        fs::remove(dir / "config" / "settings.json", ec);
        if (!c.file.is_null()) WriteSettings(c.file);
        if (c.envPrefix) setenv("VERAPOLO_CHECKSUM_PREFIX", c.envPrefix, 1);
        server.Answer("/api/version", 200, R"({"status":"OK","error":""})");
        const std::size_t sentBefore = server.Received().size();

        data->GetClasses("1234");
        data->GetStudent("1234", "3B", "7", "geheim");
        db->DBVersionCheck();
        EXPECT_EQ(Heard(), 0u);
        WaitForEvents(3);
        unsetenv("VERAPOLO_CHECKSUM_PREFIX");

        ASSERT_EQ(classes.size(), 1u);
        EXPECT_EQ(classes[0].code, 0);
        EXPECT_TRUE(classes[0].classes.empty());
        ASSERT_EQ(students.size(), 1u);
        EXPECT_EQ(students[0].code, 0);
        EXPECT_EQ(students[0].setting.wo + students[0].setting.wi + students[0].setting.ta + students[0].setting.fr, 0.0f);
        ASSERT_EQ(versions.size(), 1u);
        // The version check needs the address only.
        EXPECT_EQ(versions[0].version.has_value(), !c.addressRefused);
        EXPECT_EQ(server.Received().size(), sentBefore + (c.addressRefused ? 0 : 1));

        EXPECT_EQ(LogLinesContaining("CATCH : DBManager - DBGetClasses : not sent: "), 1);
        EXPECT_EQ(LogLinesContaining("CATCH : DBManager - DBGetStudent : not sent: "), 1);
        EXPECT_EQ(LogLinesContaining("CATCH : DBManager - DBVersionCheck : not sent: "), c.addressRefused ? 1 : 0);
        EXPECT_EQ(LogLinesContaining(c.named), c.addressRefused ? 3 : 2);
        for (const char* secret : {kPrefix, kSuffix, "Zonnebo", "Kwaak5", "Zonnebos9", "geheim"})
            EXPECT_FALSE(LogMentions(secret)) << secret;
    }
}

} // namespace
