// The program's own surface: its command line, and the automation protocol
// (one JSON answer line per command line, nothing else on stdout).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutomationSession.h"
#include "ProgramRun.h"

using nlohmann::json;

// Each case is a full run of the program that must end by itself. The cases with a wrong command
// line expect status 2 and a message on stderr that names the problem.
TEST(Program, CommandLineAnswersAndExitStatus) {
    struct Case {
        std::vector<std::string> args;
        int exitStatus;
        const char* inOut;  // expected on stdout ("" : nothing checked)
        const char* inErr;  // expected on stderr
    };
    const Case cases[] = {
        {{"--help"}, 0, "--automation", ""},
        {{"--version"}, 0, "verapolo ", ""},
        {{"--frobnicate"}, 2, "", "unknown option --frobnicate"},
        {{"--data-dir"}, 2, "", "--data-dir needs a value"},
        {{"--headless", "--scene", "NoSuchScene"}, 2, "", "unknown scene 'NoSuchScene'"},
        {{"--automation", "--screenshot", "x.png"}, 2, "", "do not go together"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const auto run = e2e::ProgramRun::Of(c.args);
        EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
        // Searching for an empty string finds it at position 0, so an empty expectation passes
        // with whatever was printed.
        EXPECT_NE(run.out.find(c.inOut), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.inErr), std::string::npos) << run.err;
    }
}

// One session serves all steps, so their order matters: the frame number is read first, and the
// bad commands in between must not advance the program, or the later comparison with that number
// fails.
TEST(Program, DriverAnswersEveryLineAndSurvivesBadCommands) {
    e2e::AutomationSession session;
    ASSERT_TRUE(session.started());
    const json start = session.Send({{"cmd", "scene"}, {"id", 7}});
    ASSERT_TRUE(start.value("ok", false)) << start.dump() << session.Stderr();
    EXPECT_EQ(start.value("id", 0), 7) << "answers carry the command's id";
    const auto frame0 = start.value("frame", 0ull);

    // Malformed input is answered, not fatal.
    for (const json& bad : {json("not an object"), json{{"cmd", "nonsense"}}, json{{"cmd", "click"}},
                            json{{"cmd", "seconds"}, {"s", -1}}, json{{"cmd", "object"}, {"path", "No/Such"}}}) {
        const json answer = session.Send(bad);
        // The default is true, so an answer that lacks the field counts as a failure here.
        EXPECT_FALSE(answer.value("ok", true)) << bad.dump();
        EXPECT_FALSE(answer.value("error", "").empty()) << bad.dump();
    }

    // One second of virtual time is 30 frames at the default rate.
    const json advanced = session.Send({{"cmd", "seconds"}, {"s", 1.0}});
    ASSERT_TRUE(advanced.value("ok", false));
    EXPECT_EQ(advanced.value("frames", 0), 30);
    // With a first answer at frame 5, this one has to report 35; a frame run by any of the
    // rejected commands would show up as a higher number.
    EXPECT_EQ(advanced.value("frame", 0ull), frame0 + 30);

    const json log = session.Send({{"cmd", "log"}});
    bool sawStart = false;
    // A match at position 0 means the line begins with the program's name.
    for (const auto& line : log.value("lines", json::array()))
        if (line.value("text", "").rfind("Verapolo ", 0) == 0) sawStart = true;
    EXPECT_TRUE(sawStart) << "the start-up lines are captured too: " << log.dump();

    EXPECT_EQ(session.Finish(), 0);
}
