#pragma once
// A clean engine per test, a frame step at 30 fps and a component that writes
// its life-cycle calls into a shared journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    // Outlives the objects that write into it (they go in TearDown).
    Journal j;
    static void Frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
    }
};

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}
    std::string label;  // set by a template after AddComponent; Awake must see it

    void Awake() override { Note("Awake" + (label.empty() ? "" : ":" + label)); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (logUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    bool logUpdates = true;

private:
    void Note(const std::string& what) { journal_->push_back(tag_ + "." + what); }
    Journal* journal_;
    std::string tag_;
};

} // namespace enginetest
