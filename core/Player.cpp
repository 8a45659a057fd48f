/*
 * Holds a player's profile logic: the picture with its avatar number, and the course mix, which is
 * stored as fractions but exchanged as whole percents. GetPercentagesOfSettings reads the mix from
 * a sorted copy and SetPercentages writes it back by course. Both depend on settings having been
 * loaded, and the grade decides whether French takes part.
 */
#include "core/Player.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/SpriteExtensions.h"
#include "engine/core/Log.h"

Player::Player(int id_, QuestionGrade grade, std::string name_, DateTime lastPlayed, int avatarId_,
               int totalScore_, int gamesPlayed, int differentDaysPlayed_, int timesWon)
    : id(id_), playerGrade(grade), name(std::move(name_)), dateLastPlayed(lastPlayed), avatarId(avatarId_),
      totalScore(totalScore_), numberOfGamesPlayed(gamesPlayed), differentDaysPlayed(differentDaysPlayed_),
      numberOfTimesWon(timesWon) {}

void Player::SetSprite(std::shared_ptr<engine::Sprite> picture) {
    playerImage = std::move(picture);
    // Reads the member, since the parameter was moved from. A null picture sets the avatar number
    // to 1.
    avatarId = SpriteExtensions::GetID(playerImage);
}

bool Player::HasFrench() const {
    return GradeHasFrench(playerGrade);
}

std::vector<int> Player::GetPercentagesOfSettings() const {
    try {
        if (!settings) throw std::logic_error("the settings of this player are not loaded");
        std::vector<Settings> sorted = *settings;
        // Sorting the copy gives course order whatever order the settings were loaded in, and
        // leaves the player's own list as it was.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Settings& a, const Settings& b) { return a.questionCourse < b.questionCourse; });
        std::vector<int> result;
        result.reserve(sorted.size());
        for (const auto& s : sorted) {
            // Single precision on purpose: 0.325f * 100 is exactly 32.5, which
            // rounds to the even 32 (the default rounding mode).
            const float scaled = s.percentage * 100.0f;
            result.push_back(static_cast<int>(std::nearbyint(scaled)));
        }
        return result;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : Player - GetPercentagesOfSettings : ") + e.what());
        // Either default adds up to 100 and has one entry per course of the grade.
        return HasFrench() ? std::vector<int>{25, 25, 25, 25} : std::vector<int>{34, 33, 33};
    }
}

void Player::SetPercentages(const std::vector<int>& p) {
    if (!settings) return;
    const auto set = [&](QuestionCourse course, std::size_t index) {
        // A list shorter than the courses leaves the remaining shares unchanged.
        if (index >= p.size()) return;
        for (auto& s : *settings) {
            if (s.questionCourse == course) {
                // 25 is stored as 0.25. Only the first entry of the course is written, and a
                // course without an entry is not added.
                s.percentage = static_cast<float>(p[index]) / 100.0f;
                return;
            }
        }
    };
    set(QuestionCourse::Math, 0);
    set(QuestionCourse::Language, 1);
    set(QuestionCourse::WO, 2);
    if (HasFrench()) set(QuestionCourse::French, 3);
}
