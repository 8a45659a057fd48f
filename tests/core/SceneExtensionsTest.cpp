/*
 * Tests helpers for clearing a transform's children, adding callbacks to an event trigger, taking
 * an avatar number from a sprite name and testing an angle against a range. The first three use a
 * fixture that resets the engine before and after the test, so objects made in one test do not
 * reach the next. Clearing is deferred work, so its test checks the child count on both sides of
 * Engine::Step.
 */
#include <gtest/gtest.h>

#include "core/EventTriggerEntries.h"
#include "core/EventTriggerExtensions.h"
#include "core/Player.h"
#include "core/RangeAnswer.h"
#include "core/ButtonGradeData.h"
#include "core/SpriteExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventTrigger.h"

namespace {
class SceneExtensions : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};
} // namespace

TEST_F(SceneExtensions, ClearChildrenTakesEffectAtTheEndOfTheFrame) {
    auto& list = engine::GameObject::Create("Lijst");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Item", &list).AddComponent<engine::EventTrigger>();
    // Gives one child a child of its own, so clearing also meets a nested subtree. childCount
    // stays 3 below because it counts direct children only.
    auto& grandchild = engine::GameObject::Create("Binnenin", &list.GetChild(0));
    (void)grandchild;
    TransformExtensions::ClearChildren(list.transform());
    EXPECT_EQ(list.childCount(), 3u);  // still counted in this frame
    engine::Engine::Step(0.03f);
    EXPECT_EQ(list.childCount(), 0u);
    TransformExtensions::ClearChildren(list.transform());  // nothing to clear
    engine::Engine::Step(0.03f);
    EXPECT_EQ(list.childCount(), 0u);
}

TEST_F(SceneExtensions, AddTriggerAppendsOneEntryPerCall) {
    auto& object = engine::GameObject::Create("Knop");
    auto& trigger = object.AddComponent<engine::EventTrigger>();
    std::vector<std::string> calls;
    // Two callbacks for the same event keep two entries in call order, so one PointerDown with
    // pointerId 5 yields "a5" and then "b".
    EventTriggerExtensions::AddTrigger(trigger, EventTriggerType::PointerDown,
                                       [&](const engine::PointerEventData& e) { calls.push_back("a" + std::to_string(e.pointerId)); });
    EventTriggerExtensions::AddTrigger(trigger, EventTriggerType::PointerDown,
                                       [&](const engine::PointerEventData&) { calls.push_back("b"); });
    EventTriggerExtensions::AddTrigger(trigger, EventTriggerType::EndDrag,
                                       [&](const engine::PointerEventData&) { calls.push_back("end"); });
    const auto* entries = object.GetComponent<EventTriggerEntries>();
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->triggers.size(), 3u);
    EXPECT_EQ(entries->triggers[1].eventID, EventTriggerType::PointerDown);

    engine::PointerEventData data;
    data.pointerId = 5;
    trigger.OnPointerDown(data);
    // No entry was added for PointerUp, so this call must leave the list of calls unchanged.
    trigger.OnPointerUp(data);
    trigger.OnEndDrag(data);
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b", "end"}));
}

TEST_F(SceneExtensions, SetSpriteTakesTheAvatarNumberFromThePicture) {
    Player p;
    // The trailing 17 is the number that counts, not the 3 in grade3.
    p.SetSprite(engine::Sprite::Solid("sprite_avatar_grade3_17", 2, 2, 10, 20, 30));
    EXPECT_EQ(p.avatarId, 17);
    EXPECT_EQ(p.GetSprite()->name, "sprite_avatar_grade3_17");
    // "ster" is not a number, so the id falls back to 1 instead of keeping 17.
    p.SetSprite(engine::Sprite::Solid("sprite_avatar_grade3_ster", 2, 2, 10, 20, 30));
    EXPECT_EQ(p.avatarId, 1);
    p.SetSprite(nullptr);
    EXPECT_EQ(p.avatarId, 1);
    EXPECT_EQ(SpriteExtensions::GetID(nullptr), 1);
}

TEST(RangeAnswer, SelectsOnlyStrictlyBetweenItsBounds) {
    // Both bounds are exclusive: -29.9 is selected, while exactly -30 and exactly 15 are not.
    const RangeAnswer zone{-30.0f, 15.0f, {}};
    struct Case {
        float angle;
        bool selects;
    };
    for (const auto& c : {Case{0.0f, true}, Case{-29.9f, true}, Case{-30.0f, false}, Case{15.0f, false}, Case{40.0f, false}})
        EXPECT_EQ(zone.Selects(c.angle), c.selects) << c.angle;
}
