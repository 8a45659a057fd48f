// The printed board's tracking handler and the elements that follow it: which
// statuses count as found, what the scene below the handler shows, and how
// board elements and hints show and hide by their settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ar/ShowHideOnARTracking.h"
#include "core/HolimoTrackableEventHandler.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/vision/ImageTarget.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::vision::TrackingStatus;

namespace {

class TrackingHandlerTest : public enginetest::EngineTest {
protected:
    // An image target with the handler, a quad and a canvas below it, and one
    // more quad on an object that is inactive.
    void Build() {
        GameObject& root = GameObject::Create("ImageTarget");
        target = &root.AddComponent<engine::vision::ImageTarget>();
        handler = &root.AddComponent<HolimoTrackableEventHandler>();
        tile = &GameObject::Create("Tile", &GameObject::Create("World", &root)).AddComponent<engine::QuadRenderer>();
        GameObject& hidden = GameObject::Create("Hidden Pawn", &root);
        hidden.SetActive(false);
        hiddenQuad = &hidden.AddComponent<engine::QuadRenderer>();
        canvas = &GameObject::Create("Canvas", &root).AddComponent<engine::Canvas>();
        found = handler->onTrackingFound.Subscribe([this] { events.push_back("found"); });
        lost = handler->onTrackingLost.Subscribe([this] { events.push_back("lost"); });
        Frames(1);
    }
    bool SceneShown() const {
        EXPECT_EQ(tile->enabled(), canvas->enabled());
        EXPECT_EQ(tile->enabled(), hiddenQuad->enabled());
        return tile->enabled();
    }

    engine::vision::ImageTarget* target = nullptr;
    HolimoTrackableEventHandler* handler = nullptr;
    engine::QuadRenderer *tile = nullptr, *hiddenQuad = nullptr;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> events;
    engine::Subscription found, lost;
};

TEST_F(TrackingHandlerTest, DetectedTrackedAndExtendedAreFoundNoPoseAndLimitedAreLost) {
    Build();
    ASSERT_TRUE(handler->IsRegistered());
    // Nothing of the board shows before the camera has seen it.
    EXPECT_FALSE(SceneShown());
    struct Case {
        TrackingStatus from, to;
        const char* event;
    };
    for (const Case c : {Case{TrackingStatus::NO_POSE, TrackingStatus::DETECTED, "found"},
                         Case{TrackingStatus::DETECTED, TrackingStatus::LIMITED, "lost"},
                         Case{TrackingStatus::LIMITED, TrackingStatus::TRACKED, "found"},
                         Case{TrackingStatus::TRACKED, TrackingStatus::NO_POSE, "lost"},
                         Case{TrackingStatus::NO_POSE, TrackingStatus::EXTENDED_TRACKED, "found"},
                         Case{TrackingStatus::EXTENDED_TRACKED, TrackingStatus::LIMITED, "lost"}}) {
        SCOPED_TRACE(std::string(TrackingStatusName(c.from)) + " -> " + std::string(TrackingStatusName(c.to)));
        events.clear();
        target->onTrackableStateChanged(c.from, c.to);
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_EQ(SceneShown(), std::string(c.event) == "found");
    }
}

TEST_F(TrackingHandlerTest, BoardElementsAndHintsShowAndHideByTheirSettings) {
    Build();
    struct Element {
        const char* name;
        bool invert, staysDisabled, activeAtLoad;
        // Active after each of: found, lost, found, lost.
        std::vector<bool> expected;
    };
    const std::vector<Element> elements{
        {"board element", false, false, false, {true, false, true, false}},
        {"hint", true, false, true, {false, true, false, true}},
        // Until the board is first found, then never again in this visit.
        {"first-time hint", true, true, true, {false, false, false, false}},
        // Gone at the first loss, also when the board comes back.
        {"board element until the first loss", false, true, false, {true, false, false, false}},
        // Made hidden: it follows from when it is made, not from its first show.
        {"hint made hidden", true, false, false, {false, true, false, true}},
    };
    std::vector<GameObject*> objects;
    for (const auto& e : elements) {
        GameObject& object = GameObject::Create(e.name);
        auto& follow = object.AddComponent<ShowHideOnARTracking>();
        follow.invert = e.invert;
        follow.staysDisabled = e.staysDisabled;
        follow.Follow(handler);
        object.SetActive(e.activeAtLoad);
        objects.push_back(&object);
    }
    Frames(1);
    const TrackingStatus sequence[] = {TrackingStatus::TRACKED, TrackingStatus::NO_POSE, TrackingStatus::DETECTED,
                                       TrackingStatus::LIMITED};
    TrackingStatus previous = TrackingStatus::NO_POSE;
    for (std::size_t step = 0; step < 4; ++step) {
        target->onTrackableStateChanged(previous, sequence[step]);
        previous = sequence[step];
        Frames(1);
        for (std::size_t i = 0; i < elements.size(); ++i)
            EXPECT_EQ(objects[i]->activeSelf(), elements[i].expected[step]) << elements[i].name << ", step " << step;
    }
    EXPECT_TRUE(objects[2]->GetComponent<ShowHideOnARTracking>()->IsIgnoring());
    EXPECT_TRUE(objects[3]->GetComponent<ShowHideOnARTracking>()->IsIgnoring());
    EXPECT_FALSE(objects[1]->GetComponent<ShowHideOnARTracking>()->IsIgnoring());
}

} // namespace
