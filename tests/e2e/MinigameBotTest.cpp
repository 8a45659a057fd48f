// A four-player board game by the bot in the real program: every player plays
// each of the three minigames once, in its own scene, and every visit goes
// back to the board, which carries on with the game, also when the game's
// very last turn was a minigame (the board then ends it as it loads).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "ProgramRun.h"
#include "support/TempDir.h"

namespace {

TEST(MinigameBot, EveryPlayerPlaysEachMinigameOnceAndTheBoardGoesOn) {
    platformtest::TempDir dir;
    const auto run = e2e::ProgramRun::Of({"--headless", "--data-dir", dir.path().string(), "--autoplay", "1", "--players",
                                          "Lotte:Kleuter,Milan:Derde,Noor:Zesde,Papa:Ouder", "--seed", "12", "--right",
                                          "0.5"});
    ASSERT_EQ(run.exitStatus, 0) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
    std::istringstream out(run.out);
    std::string line, last;
    while (std::getline(out, line))
        if (!line.empty()) last = line;
    const auto game = nlohmann::json::parse(last);
    EXPECT_EQ(game["rounds"], 10);
    ASSERT_EQ(game["players"].size(), 4u);
    for (const auto& p : game["players"]) {
        SCOPED_TRACE(p["name"].get<std::string>());
        EXPECT_EQ(p["turns"], 10);
        EXPECT_EQ(p["minigames"], 3);
        EXPECT_EQ(p["questions"], 7);
    }

    // The scenes in the order the log shows them loading.
    std::vector<std::string> scenes;
    std::istringstream err(run.err);
    const std::string marker = "Loading scene ";
    while (std::getline(err, line))
        if (const auto at = line.find(marker); at != std::string::npos) scenes.push_back(line.substr(at + marker.size()));
    std::map<std::string, int> visits;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].rfind("MiniGame_", 0) != 0) continue;
        ++visits[scenes[i]];
        ASSERT_LT(i + 1, scenes.size());
        EXPECT_EQ(scenes[i + 1], "Game") << "after visit " << visits[scenes[i]] << " of " << scenes[i];
    }
    EXPECT_EQ(visits, (std::map<std::string, int>{{"MiniGame_Cannon", 4}, {"MiniGame_Fish", 4}, {"MiniGame_Squid", 4}}));
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[scenes.size() - 2].rfind("MiniGame_", 0), 0u)
        << "this seed no longer ends the game with a minigame turn; pick one that does";

    // The game was booked for everyone: one game played, its score kept.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir.path() / "verapolo.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    for (const auto& p : game["players"]) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT numberOfGamesPlayed, totalScore FROM Player WHERE name = ?1", -1, &st, nullptr);
        const std::string name = p["name"];
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << name;
        EXPECT_EQ(sqlite3_column_int(st, 0), 1) << name;
        EXPECT_EQ(sqlite3_column_int(st, 1), p["score"].get<int>()) << name;
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    EXPECT_EQ(run.err.find("the minigame turn is played as a multiple-choice question"), std::string::npos);
    EXPECT_EQ(run.err.find("CATCH"), std::string::npos);
}

} // namespace
