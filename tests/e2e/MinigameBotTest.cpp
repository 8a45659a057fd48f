// A four-player board game by the bot in the real program: every player plays
// each of the three minigames once, in its own scene, and every visit goes
// back to the board, which carries on with the game.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "support/TempDir.h"

namespace {

TEST(MinigameBot, EveryPlayerPlaysEachMinigameOnceAndTheBoardGoesOn) {
    platformtest::TempDir dir;
    const auto run = e2e::ProgramRun::Of({"--headless", "--data-dir", dir.path().string(), "--autoplay", "1", "--players",
                                          "Lotte:Eerste,Milan:Derde,Noor:Vijfde,Papa:Ouder", "--seed", "5", "--right",
                                          "0.6"});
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
    EXPECT_EQ(run.err.find("the minigame turn is played as a multiple-choice question"), std::string::npos);
    EXPECT_EQ(run.err.find("CATCH"), std::string::npos);
}

} // namespace
