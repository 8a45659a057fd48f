#pragma once
// The "Menu" scene on the game fixture, with the shipped texts and pictures:
// a purpose chosen, players added through the game state, a tap on a
// player as the player list reports it, and the stored course mix read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/QuestionCourse.h"
#include "core/SceneNames.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "menus/MenuScenes.h"
#include "menus/PanelPlayerList.h"
#include "support/GameFixture.h"

namespace gametest {

class MenuSceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Before the managers wake: they read the texts and pictures once.
        fs::copy_file(fs::path(VERAPOLO_ASSETS_DIR) / "Text" / "translation_nl.json",
                      assets / "Text" / "translation_nl.json", fs::copy_options::overwrite_existing);
        fs::create_directory_symlink(fs::path(VERAPOLO_ASSETS_DIR) / "Sprites", assets / "Sprites");
        engine::Screen::SetSize(1920, 1080);
        engine::Screen::SetSafeArea({0, 0, 1920, 1080});
        RegisterMenuScenes(nullptr);
        StartManagers();
        Settle();
    }

    // Loads "Menu" for the purpose and lets it start.
    void OpenMenu(GameMode mode) {
        data->gameMode = mode;
        ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::MENU));
        Frames(3);
        list = engine::Object::FindObjectOfType<PanelPlayerList>(true);
        ASSERT_NE(list, nullptr);
    }

    // What the list raises when an entry that is not selected is tapped.
    void Tap(const PlayerPtr& player) {
        list->OnPlayerClicked(player);
        Frames(1);
    }

    template <class T>
    static T* Find() {
        return engine::Object::FindObjectOfType<T>(true);
    }

    // The stored share of a course in whole percent; -1 when there is no row.
    int StoredShare(int playerId, QuestionCourse course) const {
        return Count("SELECT CAST(ROUND(percentage * 100) AS INTEGER) FROM QuestionSettings WHERE playerId = " +
                     std::to_string(playerId) + " AND courseId = " + std::to_string(static_cast<int>(course)));
    }
    // The stored shares of every course row of the player, in course order.
    std::vector<int> StoredMix(int playerId) const {
        std::vector<int> mix;
        for (int c = 0; c < 4; ++c)
            if (const int share = StoredShare(playerId, static_cast<QuestionCourse>(c)); share >= 0)
                mix.push_back(share);
        return mix;
    }

    PanelPlayerList* list = nullptr;
};

} // namespace gametest
