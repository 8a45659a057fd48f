// The real program, headless under the automation driver, from its first
// frame: the persistent object, the start screen a new family sees, the
// restart after a long absence, and a version service that never answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "AutomationSession.h"
#include "ProgramRun.h"
#include "support/SilentServer.h"

using nlohmann::json;

namespace {

// Whether this build registers a scene (the program lists its scenes when asked for an unknown one).
bool HasScene(const std::string& name) {
    // The run's error output is all that is needed here, so each call starts the program once more
    // and a caller pays for a whole start.
    const auto run = e2e::ProgramRun::Of({"--headless", "--scene", "NoSuchScene"});
    const auto known = run.err.find("known:");
    // The name is looked for with a space on both sides, and one is added at the end of the list,
    // so that only a whole name counts: "Menu" does not match "MainMenu", and the last name still
    // matches. Output without "known:" gives false.
    return known != std::string::npos && (run.err.substr(known) + " ").find(" " + name + " ") != std::string::npos;
}

// Steps virtual time until the object's "active" flag is as wanted. The database
// is prepared on real threads, so the wait is bounded in real time, not in frames.
bool WaitActive(e2e::AutomationSession& session, const std::string& path, bool active) {
    // The steady clock keeps the 30 seconds right even when the system's wall clock is changed
    // during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        const json answer = session.Send({{"cmd", "object"}, {"path", path}});
        // "ok" is tested first because a const json must not be indexed with a key it lacks. The
        // fallback is the opposite of the wanted value, so an answer without the flag never counts
        // as a match.
        if (answer.value("ok", false) && answer["object"].value("active", !active) == active) return true;
        // Each pass moves the program on by 0.1 virtual seconds and then really sleeps 10 ms,
        // which leaves the preparing threads time to finish.
        session.Send({{"cmd", "seconds"}, {"s", 0.1}});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Counts lines, not occurrences: a line that holds the text twice adds one. Tests compare counts
// taken at different moments, so this relies on the log keeping its earlier lines.
int LinesContaining(e2e::AutomationSession& session, const std::string& text) {
    int n = 0;
    const json log = session.Send({{"cmd", "log"}});
    for (const auto& line : log["lines"])
        if (line.value("text", "").find(text) != std::string::npos) ++n;
    return n;
}

TEST(StartUpProgram, NewFamilyEndsOnTheVisibleStartScreen) {
    e2e::AutomationSession session;
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.Send({{"cmd", "seconds"}, {"s", 2.0}}).value("ok", false)) << session.Stderr();
    EXPECT_EQ(session.Send({{"cmd", "scene"}}).value("scene", ""), "Login") << session.Stderr();

    // The persistent object carries the managers and the shell's watchers.
    int persistent = 0;
    // The answer is kept in a named value because the loop below holds references into it.
    const json tree = session.Send({{"cmd", "tree"}});
    for (const auto& object : tree["objects"]) {
        if (object.value("path", "") != "GameManagers") continue;
        ++persistent;
        const auto& components = object["components"];
        for (const char* c : {"DataManager", "DBManager", "AudioManager", "AchievementManager", "PauseGame",
                              "AnalyticsDependencies"})
            EXPECT_NE(std::find(components.begin(), components.end(), c), components.end()) << c;
    }
    // This also guards the loop itself: with no such object the component checks would never run
    // and the count would stay 0, while a second copy would make it 2.
    EXPECT_EQ(persistent, 1);

    // The cover goes and the start button takes the tap.
    ASSERT_TRUE(WaitActive(session, "Canvas/ImageBlack", false)) << session.Stderr();
    EXPECT_TRUE(session.Send({{"cmd", "object"}, {"text", "Welkom bij Verapolo!"}}).value("ok", false));
    const json click = session.Send({{"cmd", "click"}, {"text", "Starten"}});
    EXPECT_TRUE(click.value("hitsTarget", false)) << click.dump();
    // The tap only asks for the next scene, so a few frames are stepped before the active scene is
    // read.
    session.Send({{"cmd", "frames"}, {"n", 3}});
    if (HasScene("MainMenu")) {
        EXPECT_EQ(session.Send({{"cmd", "scene"}}).value("scene", ""), "MainMenu");
    } else {
        EXPECT_EQ(session.Send({{"cmd", "scene"}}).value("scene", ""), "Login");
        EXPECT_EQ(LinesContaining(session, "there is no \"MainMenu\" scene"), 1);
    }
    EXPECT_EQ(session.Finish(), 0) << session.Stderr();
}

// Starting at "Login" skips the scenes that normally come before it, so the managers have to come
// into being without them, and early enough that nothing logs their absence.
TEST(StartUpProgram, StartScreenOpenedDirectlyMakesThePersistentObjectFirst) {
    e2e::AutomationSession session{{"--scene", "Login"}};
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(WaitActive(session, "Canvas/ImageBlack", false)) << session.Stderr();
    EXPECT_TRUE(session.Send({{"cmd", "object"}, {"path", "GameManagers"}}).value("ok", false));
    EXPECT_EQ(LinesContaining(session, "no game-state manager"), 0);
    EXPECT_EQ(session.Finish(), 0) << session.Stderr();
}

TEST(StartUpProgram, ScreensKeepInsideTheSafeAreaTheDriverGives) {
    e2e::AutomationSession session{{"--size", "1280x720"}};
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(WaitActive(session, "Canvas/ImageBlack", false)) << session.Stderr();
    // The lambda returns the rectangle by value, since the answer it is taken from is a temporary
    // that ends with the call.
    auto rect = [&](const char* path) { return session.Send({{"cmd", "object"}, {"path", path}})["object"]["rect"]; };
    EXPECT_EQ(session.Send({{"cmd", "safearea"}})["safeArea"], json::array({0, 0, 1280, 720}));
    EXPECT_EQ(rect("Canvas/Content"), json::array({0, 0, 1280, 720}));

    const json inset = session.Send({{"cmd", "safearea"}, {"insets", {40, 60, 0, 20}}});
    // Rectangles are x, y, width and height, while insets run left, top, right, bottom: 1280 - 40
    // - 0 = 1240 wide and 720 - 60 - 20 = 640 high, starting at 40, 60.
    EXPECT_EQ(inset["safeArea"], json::array({40, 60, 1240, 640})) << inset.dump();
    EXPECT_EQ(rect("Canvas/Content"), json::array({40, 60, 1240, 640}));
    EXPECT_EQ(rect("Canvas/Top"), json::array({40, 60, 1240, 640}));
    EXPECT_EQ(rect("Canvas/Background"), json::array({0, 0, 1280, 720}));  // the picture still fills the window

    // Three insets instead of four, and below a rectangle without width, must both be refused. The
    // fallback of true makes an answer without "ok" fail the check too.
    EXPECT_FALSE(session.Send({{"cmd", "safearea"}, {"insets", {1, 2, 3}}}).value("ok", true));
    EXPECT_FALSE(session.Send({{"cmd", "safearea"}, {"rect", {0, 0, 0, 100}}}).value("ok", true));
    EXPECT_EQ(session.Send({{"cmd", "safearea"}, {"whole", true}})["safeArea"], json::array({0, 0, 1280, 720}));
    EXPECT_EQ(rect("Canvas/Content"), json::array({0, 0, 1280, 720}));
    EXPECT_EQ(session.Finish(), 0) << session.Stderr();
}

TEST(StartUpProgram, TenMinutesAwayKeepTheSceneOneSecondMoreStartsOver) {
    e2e::AutomationSession session;
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(WaitActive(session, "Canvas/ImageBlack", false)) << session.Stderr();
    ASSERT_EQ(session.Send({{"cmd", "scene"}}).value("scene", ""), "Login") << session.Stderr();
    // The ordinary start may already have logged this line, so the later checks compare with this
    // count and not with zero.
    const int checks = LinesContaining(session, "Loading scene VersionCheck");

    EXPECT_TRUE(session.Send({{"cmd", "background"}}).value("paused", false));
    session.Send({{"cmd", "seconds"}, {"s", 600}});
    EXPECT_FALSE(session.Send({{"cmd", "foreground"}}).value("paused", true));
    // A restart would show only in frames run after the return, so one second is stepped before
    // the log is read.
    session.Send({{"cmd", "seconds"}, {"s", 1}});
    EXPECT_EQ(LinesContaining(session, "Loading scene VersionCheck"), checks);
    EXPECT_EQ(session.Send({{"cmd", "scene"}}).value("scene", ""), "Login");

    session.Send({{"cmd", "background"}});
    // One second past the limit: 600 seconds away kept the scene above, 601 must load the version
    // check exactly once more.
    session.Send({{"cmd", "seconds"}, {"s", 601}});
    session.Send({{"cmd", "foreground"}});
    session.Send({{"cmd", "seconds"}, {"s", 1}});
    EXPECT_EQ(LinesContaining(session, "Loading scene VersionCheck"), checks + 1);
    EXPECT_EQ(LinesContaining(session, "PauseGame: back after 601 s"), 1);
    // Without a service the gate lets the game on to the start screen again.
    EXPECT_EQ(session.Send({{"cmd", "scene"}}).value("scene", ""), "Login");
    EXPECT_EQ(session.Finish(), 0) << session.Stderr();
}

TEST(StartUpProgram, ASilentVersionServiceNeverFreezesTheWindow) {
    platformtest::SilentServer silent;
    // The address has to be in the environment while the session is constructed. It is removed
    // directly afterwards so that later tests in this process do not start their program with it.
    // The server is declared before the session and therefore outlives it.
    setenv("VERAPOLO_WEB_SERVICE_URL", silent.Url().c_str(), 1);
    e2e::AutomationSession session;
    unsetenv("VERAPOLO_WEB_SERVICE_URL");
    ASSERT_TRUE(session.started());

    // While the request is outstanding the frames go on and the screen answers taps.
    const json waited = session.Send({{"cmd", "seconds"}, {"s", 5.0}});
    // Virtual time runs at 30 frames a second, so 5 seconds make 150 frames; a start that blocked
    // on the request would not deliver them.
    EXPECT_EQ(waited.value("frames", 0), 150) << session.Stderr();
    EXPECT_EQ(session.Send({{"cmd", "scene"}}).value("scene", ""), "VersionCheck");
    EXPECT_TRUE(session.Send({{"cmd", "click"}, {"path", "Canvas/Top/ButtonInfo"}}).value("hitsTarget", false));
    const json help = session.Send({{"cmd", "waitfor"}, {"text", "Over Verapolo"}, {"timeout", 2}});
    EXPECT_TRUE(help.value("ok", false)) << help.dump();
    session.Send({{"cmd", "click"}, {"path", "Canvas/PanelHelp/Card/ButtonClose"}});

    // Past the wait, the update panel.
    session.Send({{"cmd", "seconds"}, {"s", 11.0}});
    const json update = session.Send({{"cmd", "object"}, {"path", "Canvas/Content/PanelUpdate"}});
    EXPECT_TRUE(update["object"]["parameters"].value("Show", false)) << update.dump();
    EXPECT_TRUE(session.Send({{"cmd", "object"}, {"text", "Bijwerken"}}).value("ok", false));
    EXPECT_EQ(session.Finish(), 0) << session.Stderr();
}

} // namespace
