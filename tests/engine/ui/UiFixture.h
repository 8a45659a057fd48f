#pragma once
// A clean engine with a 1920 × 1080 screen (canvas scale 1, so canvas units
// are pixels), helpers to build interface objects, and a pointer and a
// keyboard that go through the same input queue as a real backend.
#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::EventSystem::Reset();
        engine::Screen::SetSize(1920, 1080);
        engine::Screen::SetSafeArea({0, 0, 1920, 1080});
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::EventSystem::Reset();
    }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(1.0f / 30.0f);
    }

    // A box at a top-left position and size (canvas units = pixels here), with an image.
    static engine::GameObject& Box(const std::string& name, engine::GameObject& parent, glm::vec2 topLeft, glm::vec2 size) {
        engine::GameObject& o = engine::GameObject::Create(name, &parent);
        o.AddComponent<engine::RectTransform>().SetBox({0, 0}, topLeft, size);
        o.AddComponent<engine::Image>();
        return o;
    }

    static void Push(engine::InputEvent::Type type, glm::vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        engine::Input::Push(e);
        Frames(1);
    }
    static void Move(glm::vec2 at) { Push(engine::InputEvent::Type::PointerMove, at); }
    static void Down(glm::vec2 at) { Push(engine::InputEvent::Type::PointerDown, at); }
    static void Up(glm::vec2 at) { Push(engine::InputEvent::Type::PointerUp, at); }
    static void Click(glm::vec2 at) {
        Move(at);
        Down(at);
        Up(at);
    }
    // Press at `from`, move in steps to `to`, release there.
    static void Drag(glm::vec2 from, glm::vec2 to, int steps = 8) {
        Move(from);
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Up(to);
    }
    static void Type(const std::string& utf8) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Text;
        e.text = utf8;
        engine::Input::Push(e);
        Frames(1);
    }
    static void Key(engine::KeyCode key) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = static_cast<int>(key);
        engine::Input::Push(e);
        Frames(1);
        e.type = engine::InputEvent::Type::KeyUp;
        engine::Input::Push(e);
        Frames(1);
    }

    engine::GameObject* canvas = nullptr;
};

} // namespace uitest
