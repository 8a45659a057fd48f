// Keyboard-only play on the real program: from the start screen through the
// menus (two new players made with Tab, the arrows, typing and Enter; a
// course mix moved with the arrows) to a whole two-player board game (Space
// spins the wheel, the arrows pick a tile, Enter answers and goes on; the
// minigames on their tiles: the cannon turned with the arrows and fired with
// Space, the fish's and squid's answers with Tab and Enter), back to the menu,
// and a practice run of ten questions to its end screen. Only keys and typed text go in; the answers' "focused" path is
// what the test steers by, as a child steers by the ring.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <functional>
#include <string>
#include <vector>

#include "AutomationSession.h"

using nlohmann::json;

namespace {

constexpr const char* kList = "Canvas/Safe Area/PanelPlayerList/";
constexpr const char* kForm = "Canvas/PanelEditPlayer/Card/";
constexpr const char* kPanels = "Canvas/Panels/";
constexpr const char* kQuestion = "Canvas/Panels/PanelQuestion/Card/";

class KeyboardPlay : public ::testing::Test {
protected:
    json Send(const json& command) {
        json answer = session.Send(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    // One key; the path the focus is on afterwards ("" when none).
    std::string Key(const std::string& key, bool shift = false) {
        const json answer = Send({{"cmd", "key"}, {"key", key}, {"shift", shift}});
        ring = answer.value("ring", false);
        return answer.value("focused", "");
    }
    // Presses the key until the focus is on an object whose path starts with target.
    std::string FocusOn(const std::string& target, const std::string& key = "Tab", int limit = 40) {
        std::string focused;
        for (int i = 0; i < limit; ++i) {
            focused = Key(key);
            if (focused.rfind(target, 0) == 0) {
                EXPECT_TRUE(ring) << "no ring on " << focused;
                return focused;
            }
        }
        ADD_FAILURE() << "the focus never reached " << target << " with " << key << " (last " << focused << ")";
        return "";
    }
    void Activate(const std::string& target) {
        if (FocusOn(target).empty()) return;
        Key("Return");
    }
    // Enter at once when the screen put the focus there itself (true), else Tab to it first.
    bool ActivateOffered(const std::string& target) {
        const json focus = Send({{"cmd", "focus"}});
        if (focus.value("focused", "").rfind(target, 0) == 0 && focus.value("ring", false)) {
            Key("Return");
            return true;
        }
        Activate(target);
        return false;
    }
    void Wait(double s) { Send({{"cmd", "seconds"}, {"s", s}}); }
    std::string Scene() { return session.Send({{"cmd", "scene"}}).value("scene", ""); }
    json Object(const std::string& path) {
        const json o = session.Send({{"cmd", "object"}, {"path", path}});
        return o.value("ok", false) ? o.at("object") : json::object();
    }
    // Active, and interactable when it is a widget.
    bool Usable(const std::string& path) {
        const json o = Object(path);
        return o.value("active", false) && o.value("interactable", true);
    }
    bool Until(const std::function<bool()>& pred) { return session.Until(pred); }
    bool WaitUntilScene(const std::string& name) {
        return Until([&] { return Scene() == name; });
    }
    std::vector<std::string> Selectors() {
        std::vector<std::string> paths;
        const json tree = session.Send({{"cmd", "tree"}, {"path", "Canvas/TileSelection"}, {"inactive", false}});
        for (const auto& o : tree.value("objects", json::array()))
            if (o.value("name", "").rfind("Selector", 0) == 0) paths.push_back(o.value("path", ""));
        return paths;
    }
    int StoredInt(const std::string& sql) const {
        sqlite3* db = nullptr;
        int value = -1;
        const std::string file = (session.dir() / "data" / "verapolo.sqlite").string();
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
                value = sqlite3_column_int(stmt, 0);
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return value;
    }

    void MakePlayer(const std::string& name, int grade, int avatar) {
        Activate(std::string(kList) + "Button New Player");
        Wait(0.6);
        FocusOn(std::string(kForm) + "Input Name");
        Send({{"cmd", "type"}, {"value", name}});
        Activate(std::string(kForm) + "Grade Buttons/Grade " + std::to_string(grade));
        Activate(std::string(kForm) + "Button Avatar");
        Wait(0.6);
        // The chooser is a grid of five a row: down to the avatar's row, then along it.
        const std::string avatars = "Canvas/PanelChooseAvatar/Card/Avatars/Avatar ";
        FocusOn(avatars + "1");
        std::string focused;
        for (int row = 0; row < (avatar - 1) / 5; ++row) focused = Key("Down");
        for (int col = 0; col < (avatar - 1) % 5; ++col) focused = Key("Right");
        EXPECT_EQ(focused, avatars + std::to_string(avatar));
        Key("Return");
        Wait(0.6);
        Activate(std::string(kForm) + "Buttons/Button Add");
        Wait(1);
    }

    // One step of a minigame: the cannon turned with the arrows and fired with
    // Space, the fish's and the squid's answers reached with Tab and chosen with Enter.
    bool PlayMinigame(const std::string& scene) {
        const std::string panels = "Canvas/Panels/";
        if (Usable(panels + "Continue")) {
            offered += ActivateOffered(panels + "Continue");
            ++asked;
            Wait(2);
            return true;
        }
        if (scene == "MiniGame_Cannon") {
            if (!Usable(panels + "Controls/Slider")) return false;
            // Sweep left, then right, until an answer is aimed at.
            for (int i = 0; i < 60 && !Object(panels + "Controls/Fire").value("interactable", false); ++i)
                Key(i < 30 ? "Left" : "Right");
            if (!Object(panels + "Controls/Fire").value("interactable", false)) return false;
            Key("space");
            minigames.push_back(scene);
            Wait(3);
            return true;
        }
        // The answers surface a while at a time (the fish); Tab finds one that is up.
        const std::string answers = scene == "MiniGame_Fish" ? "Canvas/Game/Row/Answers/" : "Canvas/Game/Stage/Answers/";
        for (int i = 0; i < 8; ++i) {
            const std::string focused = Key("Tab");
            if (focused.rfind(answers, 0) == 0) {
                Key("Return");
                minigames.push_back(scene);
                Wait(1);
                return true;
            }
        }
        Wait(0.5);
        return true;
    }

    // One step of the board game as a child at the keyboard takes it; false when nothing could be done.
    bool PlayStep(int& spins, int& answers) {
        if (const std::string scene = Scene(); scene.rfind("MiniGame", 0) == 0) return PlayMinigame(scene);
        if (Usable(std::string(kQuestion) + "Continue")) {
            offered += ActivateOffered(std::string(kQuestion) + "Continue");
            ++asked;
            Wait(1.5);
            return true;
        }
        if (Usable(std::string(kQuestion) + "TextInput") && Usable(std::string(kQuestion) + "TextInput/InputField")) {
            // The field has the focus when it shows; Return hands the answer in.
            Send({{"cmd", "type"}, {"value", "7"}});
            Key("Return");
            ++answers;
            Wait(1);
            return true;
        }
        if (Usable(std::string(kQuestion) + "MultipleChoice/Answer1")) {
            offered += ActivateOffered(std::string(kQuestion) + "MultipleChoice/Answer");
            ++asked;
            ++answers;
            Wait(1);
            return true;
        }
        if (Usable(std::string(kPanels) + "PanelStartMinigame/Card/Start")) {
            Activate(std::string(kPanels) + "PanelStartMinigame/Card/Start");
            Wait(2);
            return true;
        }
        if (const auto selectors = Selectors(); !selectors.empty()) {
            // Tab reaches the tiles, the arrows go from tile to tile, Enter moves the pawn.
            const std::string selector = "Canvas/TileSelection/Selector";
            if (FocusOn(selector, "Tab", 12).empty()) return false;
            const std::string moved = Key(selectors.size() > 1 ? "Right" : "Left");
            EXPECT_EQ(moved.rfind(selector, 0), 0u) << "the arrow left the tiles for " << moved;
            if (moved.rfind(selector, 0) != 0) return false;
            Key("Return");
            Wait(3);
            return true;
        }
        if (Usable(std::string(kPanels) + "PanelRad/WheelArea/Wheel")) {
            Key("space");
            ++spins;
            Wait(6);
            return true;
        }
        return false;
    }

    e2e::AutomationSession session{{"--headless", "--seed", "11"}};
    bool ring = false;
    int offered = 0, asked = 0; // answers and "Verder" the focus was put on by the screen, of all
    std::vector<std::string> minigames; // answered with the keyboard
};

TEST_F(KeyboardPlay, TwoPlayersAWholeBoardGameAndAPracticeRunWithKeysOnly) {
    ASSERT_TRUE(session.started());
    // A new family's start screen shows its button once the database is set up and the (no) players are
    // loaded: until then the cover lies over it, however fast the frames run.
    ASSERT_TRUE(Until([&] {
        return Usable("Canvas/Content/Start/ButtonStart") && !Object("Canvas/ImageBlack").value("active", false);
    })) << session.Stderr();
    ASSERT_EQ(Scene(), "Login");
    Wait(1);
    Activate("Canvas/Content/Start/ButtonStart");
    ASSERT_TRUE(WaitUntilScene("MainMenu"));
    Wait(1);

    // Tab goes round the main menu and Shift+Tab comes back the same way.
    const std::string play = FocusOn("Canvas/Safe Area/Purposes/Play/Button");
    const std::string next = Key("Tab");
    EXPECT_NE(next, play);
    EXPECT_EQ(Key("Tab", true), play);

    // ---- the parents' section: two players and a course mix moved with the arrows ----
    Activate("Canvas/Safe Area/Purposes/Parents/Button");
    ASSERT_TRUE(WaitUntilScene("Menu"));
    Wait(1.5);
    MakePlayer("Zoë", 2, 8);
    MakePlayer("Noah", 4, 13);
    ASSERT_EQ(StoredInt("SELECT COUNT(*) FROM Player"), 2);
    EXPECT_EQ(StoredInt("SELECT gradeId FROM Player WHERE name = 'Noah'"), 4);
    EXPECT_EQ(StoredInt("SELECT avatarId FROM Player WHERE name = 'Noah'"), 13);

    Activate(std::string(kList) + "Scroll View/Content/Player 1");
    Wait(0.6);
    const std::string bar = "Canvas/Safe Area/Purpose Area/PanelSettings/Card/Slider/MultiSlider/";
    const std::string before = Object(bar + "Part0/Label/Text").value("text", "");
    FocusOn(bar + "Handle0");
    for (int i = 0; i < 4; ++i) Key("Right");
    Wait(1);
    const std::string after = Object(bar + "Part0/Label/Text").value("text", "");
    EXPECT_GT(std::atoi(after.c_str()), std::atoi(before.c_str())) << before << " -> " << after;
    // Escape is back: to the main menu.
    Key("Escape");
    ASSERT_TRUE(WaitUntilScene("MainMenu"));
    Wait(1);

    // ---- the board game for both ----
    Activate("Canvas/Safe Area/Purposes/Play/Button");
    ASSERT_TRUE(WaitUntilScene("Menu"));
    Wait(1.5);
    for (int id : {1, 2}) {
        Activate(std::string(kList) + "Scroll View/Content/Player " + std::to_string(id));
        Wait(0.5);
    }
    Activate("Canvas/Safe Area/Purpose Area/PanelStartGame/Buttons/Button Start Game");
    ASSERT_TRUE(WaitUntilScene("Game"));
    Wait(3);
    Activate(std::string(kPanels) + "PanelTutorial/Card/Continue");
    Wait(2);

    int spins = 0, answers = 0, idle = 0;
    for (int step = 0; step < 300 && idle < 60 && !HasFailure() &&
                       !Usable(std::string(kPanels) + "PanelEndGame/Card/Buttons/Continue");
         ++step) {
        if (PlayStep(spins, answers)) {
            idle = 0;
        } else {
            ++idle;
            Wait(0.5);
        }
    }
    ASSERT_TRUE(Usable(std::string(kPanels) + "PanelEndGame/Card/Buttons/Continue"))
        << "the game did not end: " << spins << " spins, " << answers << " answers\n" << session.Stderr();
    // Ten rounds of two turns, each answered from the keyboard, in the question panel or a minigame.
    EXPECT_EQ(answers + static_cast<int>(minigames.size()), 20);
    EXPECT_FALSE(minigames.empty()) << "this game (its seed) lands on minigame tiles";
    for (const char* scene : {"MiniGame_Cannon", "MiniGame_Fish", "MiniGame_Squid"})
        if (std::find(minigames.begin(), minigames.end(), scene) == minigames.end())
            std::cout << "[ note ] the keyboard game had no " << scene << "\n";
    EXPECT_GE(spins, 20);
    // Once the keyboard is in use the question's first answer and then "Verder" take the focus themselves.
    EXPECT_EQ(offered, asked);
    EXPECT_EQ(StoredInt("SELECT SUM(numberOfGamesPlayed) FROM Player"), 2);
    EXPECT_EQ(StoredInt("SELECT SUM(numberOfAnsweredQuestions) FROM Statistics"), 20);

    Activate(std::string(kPanels) + "PanelEndGame/Card/Buttons/Continue");
    EXPECT_TRUE(Until([&] { return Scene() == "Menu" || Scene() == "MainMenu"; })) << Scene();
    Wait(1.5);

    // ---- a practice run for Zoë, to its end screen ----
    if (Scene() == "Menu") {
        Key("Escape");
        ASSERT_TRUE(WaitUntilScene("MainMenu"));
        Wait(1);
    }
    Activate("Canvas/Safe Area/Purposes/Practice/Button");
    ASSERT_TRUE(WaitUntilScene("Menu"));
    Wait(1.5);
    Activate(std::string(kList) + "Scroll View/Content/Player 1");
    Wait(0.5);
    Activate("Canvas/Safe Area/Purpose Area/PanelStartGame/Buttons/Button Start Exercise");
    ASSERT_TRUE(WaitUntilScene("Exercise"));
    Wait(2);
    const std::string restart = std::string(kPanels) + "PanelEndExercise/Card/Restart";
    const int answeredBefore = answers + static_cast<int>(minigames.size());
    idle = 0;
    for (int step = 0; step < 200 && idle < 60 && !HasFailure() && !Usable(restart); ++step) {
        if (PlayStep(spins, answers)) {
            idle = 0;
        } else {
            ++idle;
            Wait(0.5);
        }
        // The run's last question is a minigame, which goes back to the practice scene.
        if (Scene() != "Exercise" && Scene().rfind("MiniGame", 0) != 0) break;
    }
    ASSERT_TRUE(Usable(restart)) << "the practice run did not end in " << Scene() << "\n" << session.Stderr();
    EXPECT_EQ(answers + static_cast<int>(minigames.size()) - answeredBefore, 10) << "ten questions a run";
    EXPECT_EQ(session.Finish(), 0) << session.Stderr();
}

} // namespace
