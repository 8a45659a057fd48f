#pragma once
// The "GameAR" scene on the game fixture: the shipped board, texts and
// pictures, an offscreen backend of 1280 x 720 for screenshots, the camera set
// to a folder of pictures tracked in lockstep (every picture is tracked, the
// next read once the game has taken the result), and waits that give the
// tracking real time between frames.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ar/ARCamera.h"
#include "ar/CanvasGameAR.h"
#include "ar/GameARScene.h"
#include "board/GameScene.h"
#include "board/TurnManager.h"
#include "core/GameMode.h"
#include "core/HolimoTrackableEventHandler.h"
#include "core/SceneNames.h"
#include "engine/backend/null/NullPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/vision/ImageTarget.h"
#include "support/GameFixture.h"

namespace artest {

namespace fs = std::filesystem;

class ARSceneTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        fs::create_directories(assets / "Board");
        fs::copy_file(fs::path(VERAPOLO_SOURCE_DIR) / "content/board/board.json", assets / "Board" / "board.json");
        fs::copy_file(fs::path(VERAPOLO_ASSETS_DIR) / "Text" / "translation_nl.json",
                      assets / "Text" / "translation_nl.json", fs::copy_options::overwrite_existing);
        fs::create_directory_symlink(fs::path(VERAPOLO_ASSETS_DIR) / "Sprites", assets / "Sprites");
        platform = std::make_unique<engine::NullPlatform>(engine::NullPlatform::Options{1280, 720});
        audio = platform->Audio();
        RegisterBoardScenes();
        RegisterARScenes();
        for (const char* scene : {SceneNames::MENU, SceneNames::MINIGAME_CANNON})
            engine::SceneManager::RegisterScene(scene, [scene] { engine::GameObject::Create(std::string(scene) + "StandIn"); });
        StartManagers();
        Settle();
        camera = dir / "camera";
    }
    void TearDown() override {
        // The tracking threads stop with the scene.
        engine::SceneManager::LoadScene(SceneNames::MENU);
        Frames(2);
        GameTest::TearDown();
        platform.reset();
        ARCamera::Configure({});
    }

    // The players chosen as the start panel hands them on, and "GameAR" loaded
    // on the camera (a folder, a picture, a pattern).
    void StartAR(const std::string& cameraText, const std::vector<PlayerPtr>& players) {
        ARCamera::Configure({cameraText, 45.0f, true});
        data->playersSelected = players;
        data->gameMode = GameMode::PLAY;
        data->LoadScene(SceneNames::GAMEAR);
        // The scene loads and starts in this frame; the camera has given no result yet.
        Frames(1);
        target = engine::Object::FindObjectOfType<engine::vision::ImageTarget>(true);
        handler = engine::Object::FindObjectOfType<HolimoTrackableEventHandler>(true);
        canvasAR = engine::Object::FindObjectOfType<CanvasGameAR>(true);
        ASSERT_TRUE(target && handler && canvasAR);
    }
    std::vector<PlayerPtr> TwoPlayers() { return {AddPlayer("Lotte", QuestionGrade::Eerste), AddPlayer("Milan", QuestionGrade::Derde)}; }

    // Runs frames until the game has taken the next camera result.
    bool NextCameraFrame() {
        const auto before = target->ResultsTaken();
        return WaitFor([&] { return target->ResultsTaken() > before; });
    }
    // Runs frames, with real time for the tracking, until pred holds.
    bool WaitFor(const std::function<bool()>& pred, double seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (pred()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return pred();
    }
    static bool Active(const std::string& path) {
        auto* object = engine::GameObject::FindByPath(path);
        return object && object->activeInHierarchy();
    }

    std::unique_ptr<engine::NullPlatform> platform;
    fs::path camera;
    engine::vision::ImageTarget* target = nullptr;
    HolimoTrackableEventHandler* handler = nullptr;
    CanvasGameAR* canvasAR = nullptr;
};

} // namespace artest
