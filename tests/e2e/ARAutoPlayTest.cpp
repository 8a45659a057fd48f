// The bot plays a whole game on the printed board in the real program: the
// camera is a scripted run of pictures of the print (the board moving, sliding
// out of view, gone, back again, over and over), and the game must start once,
// wait while the board is out of view and finish with the results booked. A
// camera that is not there is refused before anything starts.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "ProgramRun.h"
#include "support/BoardCameraScript.h"
#include "support/TempDir.h"

namespace {

std::string LastLine(const std::string& out) {
    std::istringstream in(out);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

int StoredInt(const std::filesystem::path& file, const std::string& sql, const std::string& name) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

TEST(ARAutoPlay, AWholeGameOnThePrintedBoardFinishesThroughFoundAndLost) {
    platformtest::TempDir dir;
    const auto camera = dir.path() / "camera";
    ASSERT_TRUE(camerascript::WriteScript(camera));
    // The bot's screenshots are kept for a look: the tracked board, the board out of view.
    const auto shots = std::filesystem::path(VERAPOLO_BINARY_DIR) / "ar-bot-shots";
    std::filesystem::create_directories(shots);
    const auto run = e2e::ProgramRun::Of({"--headless", "--data-dir", (dir.path() / "data").string(), "--autoplay",
                                          "1", "--mode", "ar", "--camera", camera.string(), "--camera-fps", "3", "--players",
                                          "Lotte:Eerste,Milan:Derde", "--seed", "5", "--shots", shots.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.out << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
    const auto game = nlohmann::json::parse(LastLine(run.out));
    std::printf("%s\n", LastLine(run.out).c_str());
    EXPECT_EQ(game["mode"], "ar");
    EXPECT_EQ(game["rounds"], 10);
    ASSERT_EQ(game["players"].size(), 2u);
    // The script loses the board once per pass: the game went on through it.
    EXPECT_GE(game["ar"]["found"].get<int>(), 2);
    EXPECT_GE(game["ar"]["lost"].get<int>(), 1);
    EXPECT_EQ(game["ar"]["starts"], 1);
    const auto db = dir.path() / "data" / "verapolo.sqlite";
    for (const auto& p : game["players"]) {
        const std::string name = p["name"];
        SCOPED_TRACE(name);
        EXPECT_EQ(p["turns"], 10);
        EXPECT_EQ(StoredInt(db, "SELECT numberOfGamesPlayed FROM Player WHERE name = ?1", name), 1);
        EXPECT_EQ(StoredInt(db, "SELECT totalScore FROM Player WHERE name = ?1", name), p["score"].get<int>());
    }
}

TEST(ARAutoPlay, WithoutACameraThatOpensNothingStarts) {
    platformtest::TempDir dir;
    const auto run = e2e::ProgramRun::Of({"--headless", "--data-dir", dir.path().string(), "--autoplay", "1", "--mode",
                                          "ar", "--camera", (dir.path() / "gone.mp4").string(), "--players",
                                          "Lotte:Eerste"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("--mode ar needs a camera that opens (no camera)"), std::string::npos) << run.err;
    EXPECT_EQ(StoredInt(dir.path() / "verapolo.sqlite", "SELECT COUNT(*) FROM Player WHERE name <> ?1", ""), 0);
}

} // namespace
