// The program facing faults from outside: hostile automation input, a second
// start on the same data directory, a data directory it cannot use or that
// runs full, no display. Each ends in an answer or a message, never a crash.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AutomationSession.h"
#include "ProgramRun.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Two ways of driving the real program carry these tests. A live session exchanges lines with a
// running instance, so a bad line can be followed by a good one. A one-shot run collects exit
// status, ending signal and error output of a start that should stop by itself. Refusals are told
// apart by status: 1 without a display, 3 for a data directory in use, 4 for one that cannot be
// used. Files are read back whole and in binary, so their contents can be compared exactly.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FaultsProgram, TheDriverAnswersHostileLinesAndGoesOn) {
    e2e::AutomationSession session;
    ASSERT_TRUE(session.started());
    std::string deep = "{\"cmd\":\"scene\",\"id\":";
    // The brackets balance, so this is valid JSON and only its depth can be the reason for
    // refusal.
    deep += std::string(100000, '[') + std::string(100000, ']') + "}\n";
    std::string garbage;
    // 37 is odd, so the bytes run through all 256 values, 16 times each in 4096 steps. A newline
    // would split the garbage into several lines, so it becomes x: i = 83 gives 3082, and 3082 %
    // 256 is 10.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 37 + 11) % 256 == '\n' ? 'x' : (i * 37 + 11) % 256);
    struct Case {
        const char* what;
        std::string line;
        const char* inError;
    };
    // Each line brings its own newline, and the last text is a fragment the error must contain.
    // 1e308 and 1e300 are finite doubles, so they parse as numbers and must be refused on range.
    const Case cases[] = {
        {"malformed JSON", "{\"cmd\": \"scene\",\n", "bad JSON"},
        {"unknown command", "{\"cmd\":\"fly\"}\n", "unknown command fly"},
        {"missing field", "{\"cmd\":\"load\"}\n", "load needs \"scene\""},
        {"wrong type", "{\"cmd\":\"frames\",\"n\":\"ten\"}\n", "\"n\" must be a number"},
        {"a double beyond int", "{\"cmd\":\"frames\",\"n\":1e308}\n", "\"n\" must be a number"},
        {"a time-out of 1e308", "{\"cmd\":\"waitfor\",\"path\":\"No/Such\",\"timeout\":1e308}\n", "\"timeout\""},
        {"a point beyond float", "{\"cmd\":\"click\",\"x\":1e300,\"y\":5}\n", "a point is"},
        {"too many fingers", "{\"cmd\":\"touch\",\"from\":" + json(std::vector<std::vector<int>>(50, {1, 2})).dump() + "}\n",
         "at most 10 fingers"},
        {"a 10 MB line", "{\"cmd\":\"scene\",\"pad\":\"" + std::string(10 << 20, 'a') + "\"}\n", "longer than"},
        {"an id nested 100,000 deep", deep, "nested deeper than"},
        {"binary garbage", garbage + "\n", "bad JSON"},
        {"a screenshot nowhere", "{\"cmd\":\"screenshot\",\"file\":\"/nonexistent-dir/x.png\"}\n", "could not save"},
        {"a screenshot over a directory", "{\"cmd\":\"screenshot\",\"file\":\"" + session.dir().string() + "\"}\n",
         "could not save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const json answer = session.SendRaw(c.line);
        // The default is true, so an answer without "ok" fails here too.
        EXPECT_FALSE(answer.value("ok", true)) << answer.dump().substr(0, 300);
        EXPECT_NE(answer.value("error", "").find(c.inError), std::string::npos) << answer.dump().substr(0, 300);
        // The driver goes on with the next line.
        EXPECT_TRUE(session.Send({{"cmd", "scene"}}).value("ok", false)) << session.Stderr().substr(0, 2000);
    }
    // The end of the input in the middle of a line: that part is answered, then the program ends well.
    ASSERT_TRUE(session.Write("{\"cmd\":\"sce"));
    // The half line has no newline, so closing the input is what ends it; the answer is read only
    // after that.
    session.CloseInput();
    EXPECT_NE(session.ReadAnswer().value("error", "").find("bad JSON"), std::string::npos);
    EXPECT_EQ(session.Finish(), 0) << session.Stderr().substr(0, 2000);
}

TEST(FaultsProgram, ASecondStartOnTheSameDataSaysSoAndLeavesTheFirstAlone) {
    e2e::AutomationSession first;
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(first.Send({{"cmd", "seconds"}, {"s", 0.5}}).value("ok", false)) << first.Stderr();
    const fs::path data = first.dir() / "data";
    // Taken while the first instance holds the lock, to show later that the second start did not
    // rewrite the file.
    const auto before = fs::last_write_time(data / "verapolo.lock");

    const auto second = e2e::ProgramRun::Of({"--headless", "--data-dir", data.string()});
    EXPECT_EQ(second.exitStatus, 3) << second.err;
    EXPECT_NE(second.err.find("Verapolo is al open"), std::string::npos) << second.err;
    EXPECT_NE(Slurp(data / "verapolo.log").find("another Verapolo (process "), std::string::npos);
    EXPECT_EQ(fs::last_write_time(data / "verapolo.lock"), before) << "the lock file is the first one's";
    // The first one plays on.
    EXPECT_TRUE(first.Send({{"cmd", "scene"}}).value("ok", false));
    // The first instance has to be gone before its lock file is overwritten below, or a living
    // owner would still be using the directory.
    EXPECT_EQ(first.Finish(), 0);

    // A lock file left by a process that is gone (kill -9) does not block.
    std::ofstream(data / "verapolo.lock") << "999999\n";
    // The temporary stream above is closed at the end of its statement, so the stale number is on
    // disk before this start.
    const auto third = e2e::ProgramRun::Of({"--automation", "--data-dir", data.string()});
    EXPECT_EQ(third.exitStatus, 0) << third.err;
}

TEST(FaultsProgram, AnUnusableOrFullDataDirectoryIsToldInDutchWithoutACrash) {
    // The process id keeps test runs at the same time out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("verapolo-faults-" + std::to_string(::getpid()));
    fs::create_directories(root);
    std::ofstream(root / "a-file") << "not a directory";

    const auto onAFile = e2e::ProgramRun::Of({"--automation", "--data-dir", (root / "a-file").string()});
    EXPECT_EQ(onAFile.exitStatus, 4) << onAFile.err;
    EXPECT_NE(onAFile.err.find("Verapolo kan niets bewaren"), std::string::npos) << onAFile.err;
    EXPECT_NE(onAFile.err.find("is a file, not a directory"), std::string::npos) << onAFile.err;
    EXPECT_EQ(Slurp(root / "a-file"), "not a directory");

    // The parent of this path is a regular file, so the directory cannot be created either.
    const auto below = e2e::ProgramRun::Of({"--automation", "--data-dir", (root / "a-file" / "data").string()});
    EXPECT_EQ(below.exitStatus, 4) << below.err;

    // A file size limit makes the disk "full" for this program: it says so and plays on.
    e2e::ProgramRun::Options limited;
    limited.fileSizeLimit = 4096;
    const auto full = e2e::ProgramRun::Of({"--automation", "--data-dir", (root / "full").string()}, limited);
    // On POSIX a write past the file size limit raises SIGXFSZ, which by default kills the
    // process, so the signal is checked as well as the status.
    EXPECT_EQ(full.signal, 0) << full.err;
    EXPECT_EQ(full.exitStatus, 0) << full.err;
    EXPECT_NE(full.err.find("De schijf is vol"), std::string::npos) << full.err;
    // The test never creates this directory: the iterator throws if the program did not.
    for (const auto& entry : fs::directory_iterator(root / "full"))
        EXPECT_NE(entry.path().filename().string().rfind(".storage-probe", 0), 0u) << "the probe is removed";
    // With an error code a failed clean-up does not throw.
    std::error_code ec;
    fs::remove_all(root, ec);
}

TEST(FaultsProgram, WithoutADisplayTheWindowIsNotOpenedInvisibly) {
    e2e::ProgramRun::Options noDisplay;
    // SDL_VIDEODRIVER goes too, since a value such as dummy would let SDL open a window nobody
    // sees.
    noDisplay.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    const auto run = e2e::ProgramRun::Of({"--data-dir", (fs::temp_directory_path() / "verapolo-nodisplay").string()},
                                         noDisplay);
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_NE(run.err.find("Er is geen scherm"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("start with --headless"), std::string::npos) << run.err;
}

} // namespace
