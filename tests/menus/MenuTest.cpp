/*
 * Gives the menu tests a running game to work on: SetUp puts the real texts and sprites in place,
 * registers the scenes and starts the managers, and OpenMenu then loads the scene and fills the
 * pointers the tests read. Taps and typing become events in the input queue, with one frame run
 * after each so the scene can react before the next. Changes that go through the store are waited
 * for with AndWaitForReload, and Column reads the stored rows over a connection of its own.
 */
#include "MenuTest.h"

#include <sqlite3.h>

#include <iostream>

#include "core/SceneNames.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "menus/CanvasMenu.h"
#include "menus/MenuScenes.h"
#include "menus/PanelEditPlayer.h"
#include "menus/PanelPlayerList.h"
#include "menus/PanelStartGame.h"

namespace menutest {

namespace fs = std::filesystem;

void MenuTest::SetUp() {
    GameTest::SetUp();
    // The real texts and pictures: every key and sprite the scenes use must exist.
    fs::copy_file(fs::path(VERAPOLO_ASSETS_DIR) / "Text" / "translation_nl.json", assets / "Text" / "translation_nl.json",
                  fs::copy_options::overwrite_existing);
    fs::create_directory_symlink(fs::path(VERAPOLO_ASSETS_DIR) / "Sprites", assets / "Sprites");
    engine::EventSystem::Reset();
    engine::Screen::SetSize(1920, 1080);
    RegisterMenuScenes();
    // A scene holding one object is enough here, as the tests check only which scene became
    // active. The name is captured by value because the callback outlives the loop variable.
    for (const char* scene : {SceneNames::GAME, SceneNames::EXERCISE})
        engine::SceneManager::RegisterScene(scene, [scene] { engine::GameObject::Create(scene); });
    StartManagers();
}

void MenuTest::TearDown() {
    // A failure comes with what the game logged, the store's lines among them.
    if (HasFailure())
        for (const auto& line : engine::Log::Captured()) std::cerr << "  log: " << line.text << "\n";
    GameTest::TearDown();
    engine::EventSystem::Reset();
}

void MenuTest::OpenMenu(GameMode mode) {
    // Set before the load, because the scene picks its titles and purpose panel from it.
    data->gameMode = mode;
    ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::MENU));
    Frames(3);
    // Looked up after each load, so pointers kept from an earlier OpenMenu must not be used. A
    // failing ASSERT leaves only this helper; the calling test runs on.
    menu = engine::Object::FindObjectOfType<CanvasMenu>(true);
    list = engine::Object::FindObjectOfType<PanelPlayerList>(true);
    start = engine::Object::FindObjectOfType<PanelStartGame>(true);
    form = engine::Object::FindObjectOfType<PanelEditPlayer>(true);
    ASSERT_TRUE(menu && list && start && form);
}

engine::GameObject* MenuTest::At(const std::string& path) {
    engine::GameObject* object = engine::GameObject::FindByPath(path);
    if (!object) ADD_FAILURE() << "no object at " << path;
    return object;
}

void MenuTest::Tap(const std::string& path) {
    if (engine::GameObject* object = At(path)) Tap(*object);
}

void MenuTest::Tap(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << object.Path();
    const auto r = rect->ScreenRect();
    const glm::vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    // Three events, so a tap takes three frames. A rect at x 100 with width 40 is tapped at x 120.
    for (auto type : {engine::InputEvent::Type::PointerMove, engine::InputEvent::Type::PointerDown,
                      engine::InputEvent::Type::PointerUp})
        Pointer(type, at);
}

void MenuTest::Pointer(engine::InputEvent::Type type, glm::vec2 at) {
    engine::InputEvent e;
    e.type = type;
    e.x = at.x;
    e.y = at.y;
    engine::Input::Push(e);
    Frames(1);
}

void MenuTest::Type(const std::string& text) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::Text;
    e.text = text;
    engine::Input::Push(e);
    Frames(1);
}

void MenuTest::AndWaitForReload(const std::function<void()>& action) {
    int done = 0;
    // Subscribed before the action runs, so a reload that finishes inside it is counted too.
    auto sub = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++done; });
    action();
    EXPECT_TRUE(FramesUntil([&] { return done > 0; })) << "the players were not loaded again";
    Settle();
    Frames(2);
}

std::vector<PlayerPtr> MenuTest::MakePlayers(const std::vector<std::pair<std::string, QuestionGrade>>& players) {
    std::vector<PlayerPtr> made;
    int avatar = 1;
    // Avatar ids follow the order given: three players get 1, 2 and 3. After a reload the game
    // holds other objects, so tests find these players again by id.
    for (const auto& [name, grade] : players) made.push_back(AddPlayer(name, grade, avatar++));
    return made;
}

std::vector<std::string> MenuTest::Column(const std::string& sql) const {
    std::vector<std::string> rows;
    sqlite3* handle = nullptr;
    const auto file = dir / "data" / "verapolo.sqlite";
    // Read-only, so a missing file is not created. A failed open or a query that does not compile
    // gives an empty result, the same as no rows.
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const auto* text = sqlite3_column_text(stmt, 0);
                // The text belongs to the statement and lasts until the next step, hence the copy.
                // A NULL becomes an empty string.
                rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        sqlite3_finalize(stmt);
    }
    // Closed after a failed open as well, since SQLite can hand out a handle even then.
    sqlite3_close(handle);
    return rows;
}

} // namespace menutest
