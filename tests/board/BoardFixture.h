#pragma once
// The board tests' fixtures: tiles wired from an adjacency list on a clean
// engine, and the real "Game" scene on the game fixture's database with the
// shipped board (or a board file written by the test).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/GameScene.h"
#include "board/PathFinder.h"
#include "board/Tile.h"
#include "board/TurnManager.h"
#include "core/GameMode.h"
#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"

namespace boardtest {

// Tiles 0..n-1 with the given connections, and a path finder.
struct Graph {
    std::vector<Tile*> tiles;
    PathFinder* finder = nullptr;

    explicit Graph(const std::vector<std::vector<int>>& links) {
        auto& root = engine::GameObject::Create("Board");
        for (std::size_t i = 0; i < links.size(); ++i)
            tiles.push_back(&engine::GameObject::Create("Tile " + std::to_string(i), &root).AddComponent<Tile>());
        for (std::size_t i = 0; i < links.size(); ++i)
            for (int j : links[i]) tiles[i]->connectedTiles.push_back(tiles[static_cast<std::size_t>(j)]);
        finder = &root.AddComponent<PathFinder>();
    }
    int Index(const Tile* t) const {
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i] == t) return static_cast<int>(i);
        return -1;
    }
};

// A line 0 - 1 - ... - n-1, each tile connected both ways.
inline std::vector<std::vector<int>> Line(int n) {
    std::vector<std::vector<int>> links(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (i + 1 < n) links[static_cast<std::size_t>(i)].push_back(i + 1);
        if (i > 0) links[static_cast<std::size_t>(i)].push_back(i - 1);
    }
    return links;
}

inline std::filesystem::path ShippedBoard() {
    return std::filesystem::path(VERAPOLO_SOURCE_DIR) / "content" / "board" / "board.json";
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SceneTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::filesystem::create_directories(assets / "Board");
        std::filesystem::create_directory_symlink(std::filesystem::path(VERAPOLO_ASSETS_DIR) / "Sprites", assets / "Sprites");
        WriteBoard(ReadFile(ShippedBoard()));
        RegisterBoardScenes();
        engine::SceneManager::RegisterScene(SceneNames::MENU, [] { engine::GameObject::Create("MenuStandIn"); });
        StartManagers();
    }
    void WriteBoard(const std::string& json) { std::ofstream(assets / "Board" / "board.json") << json; }

    // Selects the players as the start panel does and loads the board.
    TurnManager* StartGame(const std::vector<PlayerPtr>& players) {
        data->playersSelected = players;
        data->gameMode = GameMode::PLAY;
        data->LoadScene(SceneNames::GAME);
        Frames(3);
        return engine::Object::FindObjectOfType<TurnManager>();
    }
    std::vector<PlayerPtr> Players(int n) {
        static const char* names[4] = {"Lotte", "Milan", "Noor", "Papa"};
        static const QuestionGrade grades[4] = {QuestionGrade::Eerste, QuestionGrade::Derde, QuestionGrade::Vijfde,
                                                QuestionGrade::Ouder};
        std::vector<PlayerPtr> out;
        for (int i = 0; i < n; ++i) out.push_back(AddPlayer(names[i], grades[i]));
        return out;
    }
    PlayerScorePtr ScoreOf(const PlayerPtr& p) const {
        for (const auto& s : data->playerScores)
            if (s->playerID == p->id) return s;
        return nullptr;
    }
};

} // namespace boardtest
