// The course layout of a new game: counts from the players' course mixes,
// the cycle and the random insertions, cutting and completing the list, and
// the fixed mixes when a player's settings are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/TurnManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
using C = QuestionCourse;

PlayerPtr WithMix(QuestionGrade grade, float math, float language, float wo, float french) {
    auto p = std::make_shared<Player>();
    p->playerGrade = grade;
    p->settings = std::vector<Settings>{{1, C::Math, 1, math}, {2, C::Language, 1, language}, {3, C::WO, 1, wo},
                                        {4, C::French, 1, french}};
    return p;
}

std::map<C, int> Counts(const std::vector<C>& list) {
    std::map<C, int> out{{C::Math, 0}, {C::Language, 0}, {C::WO, 0}, {C::French, 0}};
    for (C c : list) ++out[c];
    return out;
}

struct Case {
    const char* name;
    std::vector<PlayerPtr> players;
    int tiles;
    std::map<C, int> counts;
};

TEST(LayoutTest, CountsFollowTheMixAndTheListFitsTheBoard) {
    const std::vector<Case> cases{
        {"40/30/30 on 36 tiles", {WithMix(QuestionGrade::Eerste, 0.4f, 0.3f, 0.3f, 0)}, 36,
         {{C::Math, 14}, {C::Language, 11}, {C::WO, 11}, {C::French, 0}}},
        {"two players' mixes add up", {WithMix(QuestionGrade::Eerste, 0.5f, 0.5f, 0, 0), WithMix(QuestionGrade::Derde, 0, 0, 1, 0)}, 40,
         {{C::Math, 10}, {C::Language, 10}, {C::WO, 20}, {C::French, 0}}},
        // 1.5 rounds to 2 for every course: 8 entries for 6 tiles, cut at the end.
        {"rounded counts above the tile count are cut", {WithMix(QuestionGrade::Zesde, 0.25f, 0.25f, 0.25f, 0.25f)}, 6,
         {}},
        // Every count 0: the completion cycle fills the board, never with French.
        {"all percentages 0", {WithMix(QuestionGrade::Zesde, 0, 0, 0, 0)}, 36,
         {{C::Math, 12}, {C::Language, 12}, {C::WO, 12}, {C::French, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(seed);
            const auto list = TurnManager::GenerateLayout(c.players, c.tiles);
            ASSERT_EQ(static_cast<int>(list.size()), c.tiles);
            if (!c.counts.empty()) {
                EXPECT_EQ(Counts(list), c.counts);
            }
        }
    }
}

TEST(LayoutTest, TheCycleAlternatesMathWoAndLanguage) {
    engine::Random::InitState(7);
    const auto list = TurnManager::GenerateLayout({WithMix(QuestionGrade::Eerste, 0, 0, 0, 0)}, 9);
    // Completed from a random cycle position: a rotation of Math, WO, Language.
    for (std::size_t i = 3; i < list.size(); ++i) EXPECT_EQ(list[i], list[i - 3]);
    EXPECT_EQ(Counts(list)[C::Math], 3);
}

// At the third cycle position a coin decides between French and Language, so
// Language tiles turn up although their share is 0; the board stays full.
TEST(LayoutTest, LanguageZeroWithFrenchStillGetsSomeLanguageTiles) {
    int language = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const auto counts = Counts(TurnManager::GenerateLayout({WithMix(QuestionGrade::Vijfde, 0.25f, 0, 0.25f, 0.5f)}, 36));
        EXPECT_EQ(counts.at(C::Math) + counts.at(C::Language) + counts.at(C::WO) + counts.at(C::French), 36);
        EXPECT_GT(counts.at(C::French), 0);
        language += counts.at(C::Language);
    }
    EXPECT_GT(language, 0);
}

TEST(LayoutTest, MissingSettingsGiveTheFixedMixAndOneLogLine) {
    engine::Log::StartCapture();
    struct Fallback {
        QuestionGrade grade;
        std::map<C, int> counts;
    };
    for (const Fallback& f : {Fallback{QuestionGrade::Eerste, {{C::Math, 12}, {C::Language, 12}, {C::WO, 12}, {C::French, 0}}},
                              Fallback{QuestionGrade::Ouder, {{C::Math, 9}, {C::Language, 9}, {C::WO, 9}, {C::French, 9}}}}) {
        engine::Log::ClearCaptured();
        auto p = std::make_shared<Player>();
        p->playerGrade = f.grade;
        engine::Random::InitState(3);
        EXPECT_EQ(Counts(TurnManager::GenerateLayout({p}, 36)), f.counts);
        int lines = 0;
        for (const auto& l : engine::Log::Captured()) lines += l.text.rfind("CATCH : TurnManager - GererateTiles : ", 0) == 0;
        EXPECT_EQ(lines, 1);
    }
    engine::Log::StopCapture();
}

TEST(LayoutTest, TileAmountRoundsHalfToEven) {
    EXPECT_EQ(TurnManager::TileAmount(1, 8, 20), 2);   // 2.5
    EXPECT_EQ(TurnManager::TileAmount(3, 8, 20), 8);   // 7.5
    EXPECT_EQ(TurnManager::TileAmount(0.4f, 1, 36), 14);
    EXPECT_EQ(TurnManager::TileAmount(1, 0, 36), 0);
}

} // namespace
