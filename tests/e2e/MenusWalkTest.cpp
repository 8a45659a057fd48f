// A new family's first minutes, played on the real program through the
// automation driver on a fresh data directory: the main menu, the parents'
// section with four new players (one edited, one deleted after the
// question), the scores, and a board game for three of them. After each step
// the database (read on its own, read-only) holds exactly what the screen shows.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "AutomationSession.h"

using nlohmann::json;

namespace {

constexpr const char* kList = "Canvas/Safe Area/PanelPlayerList";
constexpr const char* kEntries = "Canvas/Safe Area/PanelPlayerList/Scroll View/Content";
constexpr const char* kForm = "Canvas/PanelEditPlayer/Card";
constexpr const char* kSettingsCard = "Canvas/Safe Area/Purpose Area/PanelSettings/Card";

struct Row {
    int id = 0;
    std::string name;
    int grade = 0, avatar = 0;
    int settings = 0;   // rows of the course mix
    int mixTotal = 0;   // their shares in whole percent, added up
    int statistics = 0;
    bool operator==(const Row&) const = default;
};

class MenusWalk : public ::testing::Test {
protected:
    json Send(const json& command) {
        json answer = session.Send(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump() << "\n" << session.Stderr();
        return answer;
    }
    // Runs frames until pred holds, giving the database workers real time.
    bool Until(const std::function<bool()>& pred, double seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (pred()) return true;
            session.Send({{"cmd", "frames"}, {"n", 2}});
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return pred();
    }
    bool Logged(const std::string& text) {
        const json answer = session.Send({{"cmd", "log"}});
        for (const auto& line : answer.value("lines", json::array()))
            if (line.value("text", "").find(text) != std::string::npos) return true;
        return false;
    }
    bool Active(const std::string& path) {
        const json o = session.Send({{"cmd", "object"}, {"path", path}});
        return o.value("ok", false) && o.contains("object") && o.at("object").value("active", false);
    }
    void Click(const std::string& path) {
        const json hit = Send({{"cmd", "click"}, {"path", path}});
        EXPECT_TRUE(hit.value("hitsTarget", false)) << path << " is covered by " << hit.value("hit", "");
    }
    void Wait(double s) { Send({{"cmd", "seconds"}, {"s", s}}); }
    std::string Scene() { return session.Send({{"cmd", "scene"}}).value("scene", ""); }
    std::string TextAt(const std::string& path) {
        const json o = session.Send({{"cmd", "object"}, {"path", path}});
        if (!o.value("ok", false) || !o.contains("object")) return "";
        const json& object = o.at("object");
        return object.contains("text") && object.at("text").is_string() ? object.at("text").get<std::string>() : "";
    }

    // Presses at the centre of an object, moves the pointer dx pixels to the side in steps and lets go.
    void DragBy(const std::string& path, int dx) {
        const json o = session.Send({{"cmd", "object"}, {"path", path}});
        ASSERT_TRUE(o.value("ok", false)) << path;
        const json rect = o.at("object").at("rect");
        const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
        const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
        Send({{"cmd", "drag"}, {"from", {x, y}}, {"to", {x + dx, y}}, {"steps", 12}});
        Wait(0.2);
    }
    // The shares the bar's labels show ("41% Wiskunde"), in course order.
    std::vector<int> ShownMix(const std::string& bar, int parts) {
        std::vector<int> shares;
        for (int k = 0; k < parts; ++k) {
            const std::string label = TextAt(bar + "/Part" + std::to_string(k) + "/Label/Text");
            shares.push_back(label.empty() ? -1 : std::atoi(label.c_str()));
        }
        return shares;
    }
    // A player's stored course mix in whole percent, in course order.
    std::vector<int> StoredMix(int playerId) const {
        std::vector<int> shares;
        sqlite3* db = nullptr;
        const std::string file = (session.dir() / "data" / "verapolo.sqlite").string();
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);
            sqlite3_stmt* stmt = nullptr;
            const char* sql = "SELECT CAST(ROUND(percentage * 100) AS INTEGER) FROM QuestionSettings"
                              " WHERE playerId = ? ORDER BY courseId";
            if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
                sqlite3_bind_int(stmt, 1, playerId);
                while (sqlite3_step(stmt) == SQLITE_ROW) shares.push_back(sqlite3_column_int(stmt, 0));
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return shares;
    }

    // The player list as the screen shows it: id (from the entry), name, grade and avatar (from the picture).
    std::vector<Row> Screen() {
        std::vector<Row> rows;
        const json tree = session.Send({{"cmd", "tree"}, {"path", kEntries}, {"inactive", false}});
        std::map<std::string, Row> byEntry;
        std::vector<std::string> order;
        for (const auto& o : tree.value("objects", json::array())) {
            const std::string path = o.value("path", "");
            const std::string rest = path.substr(std::min(path.size(), std::string(kEntries).size() + 1));
            const auto slash = rest.find('/');
            if (rest.empty()) continue;
            const std::string entry = rest.substr(0, slash);
            if (slash == std::string::npos) {
                order.push_back(entry);
                byEntry[entry].id = std::stoi(entry.substr(entry.find(' ') + 1));
                continue;
            }
            const std::string part = rest.substr(slash + 1);
            if (part == "Name") byEntry[entry].name = o.value("text", "");
            if (part == "Avatar") {
                // sprite_avatar_grade<g>_<n>
                const std::string sprite = o.value("sprite", "");
                const auto g = sprite.find("grade"), u = sprite.rfind('_');
                if (g != std::string::npos && u != std::string::npos) {
                    byEntry[entry].grade = std::stoi(sprite.substr(g + 5, u - g - 5));
                    byEntry[entry].avatar = std::stoi(sprite.substr(u + 1));
                }
            }
        }
        for (const auto& entry : order) rows.push_back(byEntry[entry]);
        return rows;
    }
    // The same from the database, read on a connection of its own.
    std::vector<Row> Stored() const {
        std::vector<Row> rows;
        sqlite3* db = nullptr;
        const std::string file = (session.dir() / "data" / "verapolo.sqlite").string();
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return rows;
        }
        // The game may be writing: wait for its lock rather than read nothing.
        sqlite3_busy_timeout(db, 5000);
        const char* sql =
            "SELECT p.id, p.name, p.gradeId, p.avatarId,"
            " (SELECT COUNT(*) FROM QuestionSettings s WHERE s.playerId = p.id),"
            " (SELECT COALESCE(SUM(CAST(ROUND(s.percentage * 100) AS INTEGER)), 0) FROM QuestionSettings s WHERE s.playerId = p.id),"
            " (SELECT COUNT(*) FROM Statistics t WHERE t.playerId = p.id)"
            " FROM Player p ORDER BY p.id";
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                Row r;
                r.id = sqlite3_column_int(stmt, 0);
                const auto* name = sqlite3_column_text(stmt, 1);
                r.name = name ? reinterpret_cast<const char*>(name) : "";
                r.grade = sqlite3_column_int(stmt, 2);
                r.avatar = sqlite3_column_int(stmt, 3);
                r.settings = sqlite3_column_int(stmt, 4);
                r.mixTotal = sqlite3_column_int(stmt, 5);
                r.statistics = sqlite3_column_int(stmt, 6);
                rows.push_back(r);
            }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }
    // The list shows exactly the stored players, and each has its full rows.
    void ExpectScreenIsStored(std::size_t players) {
        std::vector<Row> screen;
        std::vector<Row> stored;
        ASSERT_TRUE(Until([&] {
            screen = Screen();
            stored = Stored();
            return screen.size() == players && stored.size() == players;
        })) << screen.size() << " shown, " << stored.size() << " stored";
        for (std::size_t i = 0; i < players; ++i) {
            SCOPED_TRACE(stored[i].name);
            EXPECT_EQ(screen[i].id, stored[i].id);
            EXPECT_EQ(screen[i].name, stored[i].name);
            EXPECT_EQ(screen[i].grade, stored[i].grade);
            EXPECT_EQ(screen[i].avatar, stored[i].avatar);
            const int courses = stored[i].grade >= 5 ? 4 : 3;
            EXPECT_EQ(stored[i].settings, courses);
            EXPECT_EQ(stored[i].statistics, courses);
            EXPECT_EQ(stored[i].mixTotal, 100);
        }
    }
    void MakePlayer(const std::string& name, int grade, int avatar, std::size_t playersAfter) {
        Click(std::string(kList) + "/Button New Player");
        Wait(0.5);
        ASSERT_TRUE(Active(kForm));
        Send({{"cmd", "type"}, {"path", std::string(kForm) + "/Input Name"}, {"value", name}});
        Click(std::string(kForm) + "/Grade Buttons/Grade " + std::to_string(grade));
        Click(std::string(kForm) + "/Button Avatar");
        Wait(0.5);
        Click("Canvas/PanelChooseAvatar/Card/Avatars/Avatar " + std::to_string(avatar));
        Wait(0.5);
        Click(std::string(kForm) + "/Buttons/Button Add");
        ExpectScreenIsStored(playersAfter);
    }
    // Opens the form of a listed player through edit mode.
    void EditEntry(int id) {
        Click(std::string(kList) + "/Header/Toggle Edit");
        Click(std::string(kEntries) + "/Player " + std::to_string(id));
        Wait(0.5);
        ASSERT_TRUE(Active(kForm));
    }
    void OpenPurpose(const std::string& button, const std::string& header) {
        Click("Canvas/Safe Area/Purposes/" + button + "/Button");
        ASSERT_TRUE(Until([&] { return Scene() == "Menu"; }));
        Wait(0.5);
        EXPECT_EQ(TextAt("Canvas/Safe Area/PanelHeader/Title"), header);
    }
    void BackToMainMenu() {
        Click("Canvas/Safe Area/PanelHeader/Button Back");
        ASSERT_TRUE(Until([&] { return Scene() == "MainMenu"; }));
        ASSERT_TRUE(Until([&] { return Active("Canvas/Safe Area/PanelPlayerRoster"); }));
    }

    e2e::AutomationSession session{{"--headless"}};
};

TEST_F(MenusWalk, AFamilyMakesItsPlayersAndStartsABoardGame) {
    ASSERT_TRUE(session.started());
    // Start-up builds the persistent object and sets up the database; the
    // walk then enters the main menu as start-up hands over to it.
    ASSERT_TRUE(Until([&] { return Logged("DBManager - Setup : database"); })) << session.Stderr();
    Send({{"cmd", "load"}, {"scene", "MainMenu"}});
    ASSERT_TRUE(Until([&] { return Logged("CanvasMainMenu : loading the players"); }));
    Wait(0.5);
    EXPECT_FALSE(Active("Canvas/Safe Area/PanelPlayerRoster")) << "no players yet, no roster";

    OpenPurpose("Parents", "Voor ouders");
    EXPECT_TRUE(Active(std::string(kList) + "/Scroll View/Empty"));
    MakePlayer("Zoë", 0, 4, 1);
    MakePlayer("Maïté", 3, 12, 2);
    MakePlayer("Lotte", 6, 7, 3);
    MakePlayer("Mama", 7, 15, 4);
    const std::vector<Row> four = Stored();
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0].name, "Zoë");
    EXPECT_EQ(four[3].grade, 7);

    // Maïté becomes Maïté-Lou: the name changes, grade and avatar stay.
    EditEntry(four[1].id);
    EXPECT_FALSE(Active(std::string(kForm) + "/Grade Buttons")) << "the grade is chosen once";
    Send({{"cmd", "type"}, {"path", std::string(kForm) + "/Input Name"}, {"value", "-Lou"}});
    Click(std::string(kForm) + "/Buttons/Button Save");
    ASSERT_TRUE(Until([&] {
        const auto rows = Stored();
        return rows.size() == 4 && rows[1].name == "Maïté-Lou";
    }));
    ExpectScreenIsStored(4);
    EXPECT_EQ(Stored().at(1).avatar, 12);

    // Lotte is deleted, but only after the question is answered with OK.
    EditEntry(four[2].id);
    Click(std::string(kForm) + "/Buttons/Button Delete");
    Wait(0.5);
    Click("Canvas/PanelConfirmDelete/Card/Buttons/Button Cancel");
    Wait(0.5);
    EXPECT_EQ(Stored().size(), 4u);
    Click(std::string(kForm) + "/Buttons/Button Delete");
    Wait(0.5);
    Click("Canvas/PanelConfirmDelete/Card/Buttons/Button OK");
    ExpectScreenIsStored(3);
    for (const Row& r : Stored()) EXPECT_NE(r.name, "Lotte");

    // ---- the course mix: a parent drags the handles of the multi-slider ----
    // Each player's card: the first handle to the right, the last one to the
    // left; the bar's labels and the stored rows agree and add up to 100.
    const std::string bar = std::string(kSettingsCard) + "/Slider/MultiSlider";
    for (const Row& r : Stored()) {
        SCOPED_TRACE(r.name);
        Click(std::string(kEntries) + "/Player " + std::to_string(r.id));
        Wait(0.5);
        ASSERT_TRUE(Active(kSettingsCard));
        const int parts = r.grade >= 5 ? 4 : 3;
        const std::vector<int> before = ShownMix(bar, parts);
        DragBy(bar + "/Handle0", 120);
        DragBy(bar + "/Handle" + std::to_string(parts - 2), -90);
        const std::vector<int> shown = ShownMix(bar, parts);
        EXPECT_GT(shown.front(), before.front());
        EXPECT_GT(shown.back(), before.back());
        EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), 0), 100);
        EXPECT_TRUE(Until([&] { return StoredMix(r.id) == shown; }))
            << "stored " << ::testing::PrintToString(StoredMix(r.id));
    }
    ExpectScreenIsStored(3);

    BackToMainMenu();
    OpenPurpose("Score", "Scores");
    ExpectScreenIsStored(3);

    BackToMainMenu();
    OpenPurpose("Play", "Spelen");
    const std::vector<Row> three = Stored();
    ASSERT_EQ(three.size(), 3u);
    for (const Row& r : three) Click(std::string(kEntries) + "/Player " + std::to_string(r.id));
    Wait(1);
    const std::string slots = "Canvas/Safe Area/Purpose Area/PanelStartGame/Slots/";
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(TextAt(slots + "Slot " + std::to_string(slot) + "/PlayerCard/Name"), three[slot - 1].name);
    // The middle one changes her mind: the gap closes.
    Click(slots + "Slot 2/PlayerCard/Button Remove");
    Wait(1);
    EXPECT_EQ(TextAt(slots + "Slot 1/PlayerCard/Name"), three[0].name);
    EXPECT_EQ(TextAt(slots + "Slot 2/PlayerCard/Name"), three[2].name);
    EXPECT_FALSE(Active(slots + "Slot 3/PlayerCard"));
    ExpectScreenIsStored(3);

    Click("Canvas/Safe Area/Purpose Area/PanelStartGame/Buttons/Button Start Game");
    // The board game starts (or, in a build without its scene, is asked for by name).
    ASSERT_TRUE(Until([&] { return Scene() == "Game" || Logged("unknown scene 'Game'"); }));
    std::ifstream usage(session.dir() / "data" / "usage.jsonl");
    const std::string lines((std::istreambuf_iterator<char>(usage)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("scene_started_game_nar"), std::string::npos) << lines;
    EXPECT_EQ(Stored().size(), 3u);
    EXPECT_EQ(session.Finish(), 0) << session.Stderr();
}

} // namespace
