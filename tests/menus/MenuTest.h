#pragma once
// The menus' scenes on the real managers and database copy: the shipped
// translation and pictures, a 1920 × 1080 screen, taps through the input
// queue as a child's finger would give them, and waits that give the
// database workers real time.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/GameMode.h"
#include "engine/core/InputEvent.h"
#include "support/GameFixture.h"

class CanvasMenu;
class PanelEditPlayer;
class PanelPlayerList;
class PanelStartGame;

namespace menutest {

class MenuTest : public gametest::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens "Menu" for the purpose, as the main menu does, and runs its first frames.
    void OpenMenu(GameMode mode);
    // The object at a path from the scene root; null (and a failure) when absent.
    static engine::GameObject* At(const std::string& path);
    // One pointer event at a screen point, one frame.
    static void Pointer(engine::InputEvent::Type type, glm::vec2 at);
    // Taps the centre of the object through the input queue (down and up: a click).
    static void Tap(const engine::GameObject& object);
    static void Tap(const std::string& path);
    // Types into the focused field.
    static void Type(const std::string& text);
    // Runs frames until every player is loaded again (OnPlayersFullyLoadedDone) after `action`.
    void AndWaitForReload(const std::function<void()>& action);
    // Makes players through the game state (not the form), as a family did before.
    std::vector<PlayerPtr> MakePlayers(const std::vector<std::pair<std::string, QuestionGrade>>& players);
    // Rows of the first column of a query on the data copy, as text.
    std::vector<std::string> Column(const std::string& sql) const;

    CanvasMenu* menu = nullptr;
    PanelPlayerList* list = nullptr;
    PanelStartGame* start = nullptr;
    PanelEditPlayer* form = nullptr;

    static constexpr const char* kList = "Canvas/Safe Area/PanelPlayerList";
    static constexpr const char* kEntries = "Canvas/Safe Area/PanelPlayerList/Scroll View/Content";
    static constexpr const char* kForm = "Canvas/PanelEditPlayer/Card";
};

} // namespace menutest
