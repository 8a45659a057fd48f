// The course-mix bar of the settings card: random drags keep every share in
// 0..100 and the total at 100 for three and four courses, the handles keep
// their margins, a mix placed and let go unmoved stays the same, and the
// rounding rules give what a parent would read off the bar.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/settings/CourseMix.h"
#include "menus/settings/MultiSlider.h"
#include "menus/settings/MultiSliderHandle.h"
#include "menus/settings/PanelSettings.h"
#include "support/MenuSceneFixture.h"

using namespace gametest;

namespace {

class MultiSliderTest : public MenuSceneTest {
protected:
    // The settings card of a new player of that grade.
    MultiSlider& CardOf(QuestionGrade grade) {
        player = AddPlayer("Lotte " + std::to_string(static_cast<int>(grade)), grade);
        OpenMenu(GameMode::SETTINGS);
        Tap(player);
        auto* slider = Find<MultiSlider>();
        EXPECT_NE(slider, nullptr);
        return *slider;
    }

    static engine::RectTransform& Bar(MultiSlider& s) { return *s.GetComponent<engine::RectTransform>(); }
    // The screen x of a point of the bar, given in the bar's own units.
    static float ScreenX(MultiSlider& s, float local) {
        const auto screen = Bar(s).ScreenRect();
        return screen.x + local * screen.w / s.fullSize;
    }
    static void Drag(MultiSlider& s, int handle, float local) {
        s.OnDragHandle(ScreenX(s, local), *s.multiSliderHandles[static_cast<std::size_t>(handle)]);
    }
    // A bar of another width, with the player's mix placed on it again.
    void Resize(MultiSlider& s, float width) {
        Bar(s).SetSizeDelta({width, Bar(s).sizeDelta().y});
        s.Init(player);
    }

    // What must hold after every step, whatever the drag did.
    static void ExpectSound(MultiSlider& s, int parts, const std::string& step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(static_cast<int>(s.percentages.size()), parts);
        for (int share : s.percentages) {
            EXPECT_GE(share, 0);
            EXPECT_LE(share, 100);
        }
        EXPECT_EQ(std::accumulate(s.percentages.begin(), s.percentages.end(), 0), 100);
        const float m = s.margin, eps = 1e-3f;
        EXPECT_GE(s.HandlePosition(0), m / 2 - eps);
        EXPECT_LE(s.HandlePosition(parts - 2), s.fullSize - m / 2 + eps);
        for (int i = 1; i + 1 < parts; ++i) EXPECT_GE(s.HandlePosition(i) - s.HandlePosition(i - 1), m - eps);
        for (int k = 0; k < parts; ++k)
            EXPECT_EQ(s.fillLabels[static_cast<std::size_t>(k)]->text().rfind(
                          std::to_string(s.percentages[static_cast<std::size_t>(k)]) + "% ", 0),
                      0u)
                << s.fillLabels[static_cast<std::size_t>(k)]->text();
    }

    PlayerPtr player;
};

TEST_F(MultiSliderTest, RandomDragsKeepEveryShareInRangeAndTheTotalAtOneHundred) {
    struct Case {
        QuestionGrade grade;
        int parts;
    };
    for (const Case c : {Case{QuestionGrade::Vierde, 3}, Case{QuestionGrade::Zesde, 4}}) {
        SCOPED_TRACE(c.parts);
        MultiSlider& s = CardOf(c.grade);
        ExpectSound(s, c.parts, "opened");
        std::mt19937 random(20240611u + static_cast<unsigned>(c.parts));
        std::uniform_int_distribution<int> handleOf(0, c.parts - 2);
        std::uniform_real_distribution<float> anywhere(-300.0f, s.fullSize + 300.0f); // past both ends
        std::uniform_real_distribution<float> nudge(-4.0f, 4.0f);
        std::uniform_int_distribution<int> kind(0, 2);
        for (int drag = 0; drag < 300; ++drag) {
            const int h = handleOf(random);
            const int how = kind(random);
            if (how == 0) {
                // Slow: small steps in one direction.
                const float step = nudge(random);
                for (int i = 0; i < 25; ++i) Drag(s, h, s.HandlePosition(h) + step);
            } else if (how == 1) {
                // Fast: one jump anywhere, across the other handles too.
                Drag(s, h, anywhere(random));
            } else {
                // Onto a neighbour and beyond it.
                const int other = h > 0 && random() % 2 ? h - 1 : std::min(h + 1, c.parts - 2);
                Drag(s, h, s.HandlePosition(other) + (other < h ? -1.0f : 1.0f) * 80.0f);
            }
            ExpectSound(s, c.parts, "drag " + std::to_string(drag));
            if (HasFatalFailure() || HasFailure()) return;
        }
        s.OnDragHandleEnd();
        Settle();
        const auto stored = StoredMix(player->id);
        EXPECT_EQ(stored, s.percentages);
    }
}

TEST_F(MultiSliderTest, AMixPlacedAndLetGoUnmovedIsKept) {
    for (const QuestionGrade grade : {QuestionGrade::Derde, QuestionGrade::Ouder}) {
        MultiSlider& s = CardOf(grade);
        const int parts = s.GetFillColorsCount();
        std::mt19937 random(7u + static_cast<unsigned>(parts));
        for (int round = 0; round < 200; ++round) {
            // A random mix with zeros now and then.
            std::vector<int> mix(static_cast<std::size_t>(parts), 0);
            int left = 100;
            for (int k = 0; k + 1 < parts; ++k) {
                mix[static_cast<std::size_t>(k)] =
                    random() % 4 == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(left + 1));
                left -= mix[static_cast<std::size_t>(k)];
            }
            mix.back() = left;
            s.InsertPercentages(mix);
            ASSERT_EQ(s.percentages, mix);
            for (int h = 0; h + 1 < parts; ++h) {
                Drag(s, h, s.HandlePosition(h));
                ASSERT_EQ(s.percentages, mix) << "handle " << h << " of " << CourseMix::ToString(mix);
            }
        }
    }
}

TEST_F(MultiSliderTest, SharesReadAsTheBarShowsThem) {
    MultiSlider& s = CardOf(QuestionGrade::Zesde);
    // A bar 900 wide with a margin of 50: four parts share 900 − 3 × 50.
    Resize(s, 900);
    ASSERT_FLOAT_EQ(s.fullSize, 900);
    ASSERT_FLOAT_EQ(s.margin, 50);
    s.InsertPercentages({10, 30, 30, 30});
    // The Language part from handle 0 to handle 1: 350 wide is 40 %, 349 wide
    // 39.86…, read as 39 before the gap to 100 is closed.
    const float h0 = s.HandlePosition(0);
    s.SetHandle(h0 + 350, 1);
    s.CalculatePercentages();
    EXPECT_EQ(s.percentages[1], 40);
    s.SetHandle(h0 + 349, 1);
    s.CalculatePercentages();
    EXPECT_EQ(s.percentages[1], 39);

    // Three parts share 900 − 2 × 50. Widths worth 40.5, 33.4 and 26.1 truncate to
    // 40, 33, 26: the missing 1 goes to the dragged handle's left part.
    MultiSlider& t = CardOf(QuestionGrade::Vierde);
    Resize(t, 900);
    Drag(t, 1, 25 + 324 + 50 + 267.2f);
    Drag(t, 0, 25 + 324);
    EXPECT_EQ(t.percentages, (std::vector<int>{41, 33, 26}));
    // With that part at 0 the gap goes to its right neighbour, not to the largest:
    // widths worth 0, 39.5 and 60.5 give 0, 40, 60.
    t.InsertPercentages({0, 60, 40});
    Drag(t, 1, 25 + 50 + 316);
    Drag(t, 0, 0);
    EXPECT_EQ(t.percentages, (std::vector<int>{0, 40, 60}));
}

TEST_F(MultiSliderTest, HandlesStopAtTheirNeighboursAndTheEnds) {
    MultiSlider& s = CardOf(QuestionGrade::Ouder);
    const float m = s.margin;
    s.InsertPercentages({25, 25, 25, 25});
    Drag(s, 0, -500);
    EXPECT_FLOAT_EQ(s.HandlePosition(0), m / 2) << "half a margin from the left end";
    EXPECT_EQ(s.percentages[0], 0);
    Drag(s, 2, s.fullSize + 500);
    EXPECT_FLOAT_EQ(s.HandlePosition(2), s.fullSize - m / 2) << "half a margin from the right end";
    EXPECT_EQ(s.percentages[3], 0);
    Drag(s, 1, s.HandlePosition(2) + 100);
    EXPECT_FLOAT_EQ(s.HandlePosition(1), s.HandlePosition(2) - m) << "stops one margin before its right neighbour";
    Drag(s, 1, -100);
    EXPECT_FLOAT_EQ(s.HandlePosition(1), s.HandlePosition(0) + m) << "and one margin after its left neighbour";
    EXPECT_EQ(s.percentages[1], 0);
    // A course at 0 keeps a sliver: one margin in the middle, half a margin at an end.
    s.InsertPercentages({0, 0, 100, 0});
    EXPECT_FLOAT_EQ(s.PartWidth(0), m / 2);
    EXPECT_FLOAT_EQ(s.PartWidth(1), m);
    EXPECT_FLOAT_EQ(s.PartWidth(3), m / 2);
}

TEST_F(MultiSliderTest, OnAScreenTooSmallForTheirLabelsSharesOfOneOrTwoBecomeZero) {
    // A third of the reference size: a margin of 50 is under 17 pixels.
    engine::Screen::SetSize(640, 360);
    MultiSlider& s = CardOf(QuestionGrade::Vierde);
    Frames(1);
    s.InsertPercentages({49, 2, 49});
    Drag(s, 0, s.HandlePosition(0));
    EXPECT_EQ(s.percentages[1], 0);
    EXPECT_EQ(std::accumulate(s.percentages.begin(), s.percentages.end(), 0), 100);
    engine::Screen::SetSize(1920, 1080);
}

} // namespace
