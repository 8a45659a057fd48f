/*
 * Turns the events of a DBManager into text that a test can compare, count or put in order. The
 * constructor subscribes one lambda per event through Add, with Note0 and Note1 as shortcuts for
 * events without arguments or with a single int. Each lambda appends to the shared list, so its
 * order is the order in which the listeners ran. Events raised before construction are not
 * recorded, so create the journal before the calls or frames under test. The lambdas hold this, so
 * the object must stay where it was built.
 */
#pragma once
// Writes every event of a DBManager into one list, as "Name" or "Name:args".
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "store/DBManager.h"

namespace storetest {

class EventJournal {
public:
    explicit EventJournal(DBManager& db) {
        Note0(db.OnSetupDone, "OnSetupDone");
        // The error text is left out, so tests can compare the whole line without knowing the
        // message.
        Add(db.OnSetupFailed, [this](const std::string&) { lines.push_back("OnSetupFailed"); });
        Add(db.OnPlayersLoaded,
            [this](const std::vector<PlayerPtr>& p) { lines.push_back("OnPlayersLoaded:" + std::to_string(p.size())); });
        Note0(db.OnPlayersLoadFailed, "OnPlayersLoadFailed");
        Add(db.OnPlayerPartFailed, [this](int player, int code) {
            lines.push_back("OnPlayerPartFailed:" + std::to_string(player) + "," + std::to_string(code));
        });
        Note1(db.OnPlayerAdded, "OnPlayerAdded");
        Note0(db.OnPlayerUpdated, "OnPlayerUpdated");
        Note0(db.OnPlayerDeleted, "OnPlayerDeleted");
        Note1(db.OnPlayerStatisticsLoaded, "OnPlayerStatisticsLoaded");
        Note1(db.OnPlayerSettingsLoaded, "OnPlayerSettingsLoaded");
        Note1(db.OnPlayerAchievementsLoaded, "OnPlayerAchievementsLoaded");
        Note1(db.OnQuestionsFaultyLoaded, "OnQuestionsFaultyLoaded");
        Add(db.OnPlayerStatisticsAdded, [this](QuestionGrade g, int code) {
            lines.push_back("OnPlayerStatisticsAdded:" + std::to_string(static_cast<int>(g)) + "," + std::to_string(code));
        });
        Add(db.OnPlayerSettingsAdded, [this](QuestionGrade g, int code) {
            lines.push_back("OnPlayerSettingsAdded:" + std::to_string(static_cast<int>(g)) + "," + std::to_string(code));
        });
        Note0(db.OnPlayerStatisticsUpdated, "OnPlayerStatisticsUpdated");
        Note0(db.OnPlayerSettingsUpdated, "OnPlayerSettingsUpdated");
        Note0(db.OnPlayerStatisticsDeleted, "OnPlayerStatisticsDeleted");
        Note0(db.OnPlayerSettingsDeleted, "OnPlayerSettingsDeleted");
        Note0(db.OnPlayerAchievementsDeleted, "OnPlayerAchievementsDeleted");
        Note0(db.OnAchievementsAllLoaded, "OnAchievementsAllLoaded");
        Note0(db.OnPlayerAchievementAdded, "OnPlayerAchievementAdded");
        Add(db.OnQuestionLoaded, [this](const QuestionPtr& q) { lines.push_back("OnQuestionLoaded:" + std::to_string(q->id)); });
        // Only the first answer's question id is written; the empty check comes first because
        // front() on an empty vector is undefined.
        Add(db.OnAnswersLoaded, [this](const std::vector<AnswerData>& a) {
            lines.push_back("OnAnswersLoaded:" + (a.empty() ? std::string("none") : std::to_string(a.front().questionId)));
        });
        Note0(db.OnQuestionLastUpdated, "OnQuestionLastUpdated");
    }

    // Matches the whole line, arguments included: "OnPlayerAdded" does not count
    // "OnPlayerAdded:1".
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
    // For events whose arguments do not matter: "OnPlayerAdded:" counts both "OnPlayerAdded:1" and
    // "OnPlayerAdded:2".
    int CountPrefix(const std::string& prefix) const {
        int n = 0;
        for (const auto& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Position of the first such line, -1 when there is none.
    int IndexOf(const std::string& line) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::string> lines;

private:
    // A template because the events differ in argument types; f must accept those of E.
    template <class E, class F>
    void Add(E& event, F f) {
        subs_.push_back(event.Subscribe(f));
    }
    void Note0(engine::Event<>& e, std::string name) {
        // The name is captured by value, since the parameter is gone when the event is raised.
        Add(e, [this, name] { lines.push_back(name); });
    }
    void Note1(engine::Event<int>& e, std::string name) {
        Add(e, [this, name](int v) { lines.push_back(name + ":" + std::to_string(v)); });
    }
    // Declared after lines and so destroyed before it: the subscriptions go before the list their
    // lambdas write to.
    std::vector<engine::Subscription> subs_;
};

} // namespace storetest
