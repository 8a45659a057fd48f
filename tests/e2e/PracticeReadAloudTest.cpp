// Read-aloud in a practice run on the real program, checked through the
// automation driver as a parent would hear and see it: a kindergartner's run
// started from the menus, every question spoken from its voice clip followed
// by each shown answer's clip, with that answer lit while it is read, in turn.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AutomationSession.h"
#include "ProgramRun.h"
#include "state/DataManager.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// Object path shared by the question text, the answer plates and the Continue button, all of which
// are looked up below it.
constexpr const char* kCard = "Canvas/Panels/PanelQuestion/Card";

// Each test gets its own data directory with the player Kim already in it, and a live session on
// that same directory. The helpers build on Object, which turns a failed lookup into an empty
// object, so asking about something that is not there reads as inactive or as empty text.
class PracticeReadAloud : public ::testing::Test {
protected:
    void SetUp() override {
        // The bot makes the player (one quiet run with read-aloud as a new family has it: on).
        const auto made = e2e::ProgramRun::Of({"--headless", "--data-dir", dir.path().string(), "--autoplay", "1",
                                               "--mode", "practice", "--players", "Kim:Kleuter", "--seed", "3"});
        // Of returns only after the bot run has ended, so the session below never shares the data
        // directory with it.
        ASSERT_EQ(made.exitStatus, 0) << made.err;
        session = std::make_unique<e2e::AutomationSession>(
            std::vector<std::string>{"--headless", "--data-dir", dir.path().string()});
        ASSERT_TRUE(session->started());
    }
    // Records a failed command but still returns its answer, and the test goes on. The polling
    // helpers call session->Send directly, because a missing object is a normal answer while
    // waiting.
    json Send(const json& command) {
        json answer = session->Send(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    // The limit is in real time, while the program moves on by two frames per round. The condition
    // is tested before any frames are asked for, so one that already holds costs none, and once
    // more after the deadline.
    bool Until(const std::function<bool()>& pred, double seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (pred()) return true;
            session->Send({{"cmd", "frames"}, {"n", 2}});
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return pred();
    }
    json Object(const std::string& path) {
        const json o = session->Send({{"cmd", "object"}, {"path", path}});
        return o.value("ok", false) && o.contains("object") ? o.at("object") : json::object();
    }
    bool Active(const std::string& path) { return Object(path).value("active", false); }
    std::string Text(const std::string& path) {
        const json o = Object(path);
        return o.contains("text") && o.at("text").is_string() ? o.at("text").get<std::string>() : "";
    }
    std::string Scene() { return session->Send({{"cmd", "scene"}}).value("scene", ""); }
    // A click can succeed as a command and still land on something else; hitsTarget tells the two
    // apart.
    void Click(const std::string& path) {
        const json hit = Send({{"cmd", "click"}, {"path", path}});
        EXPECT_TRUE(hit.value("hitsTarget", false)) << path << " is covered by " << hit.value("hit", "");
    }
    // The clips played from the given count on, without looping music.
    std::vector<std::string> Spoken(std::size_t from) {
        // The start index counts looping music too, so it has to come from SoundCount and not from
        // the size of an earlier result. With one music loop and one clip played, SoundCount gives
        // 2 and Spoken(2) starts at the third sound.
        std::vector<std::string> clips;
        const json played = session->Send({{"cmd", "sounds"}}).value("played", json::array());
        for (std::size_t i = from; i < played.size(); ++i)
            if (!played[i].value("loop", false)) clips.push_back(played[i].value("clip", ""));
        return clips;
    }
    std::size_t SoundCount() { return session->Send({{"cmd", "sounds"}}).value("played", json::array()).size(); }
    bool Announced(const std::string& path) {
        const json panel = Object(path);
        return panel.contains("parameters") && panel.at("parameters").value("Show", false);
    }
    // The panel alone is not enough: with Continue active the question has been answered, and it
    // must not be taken for the next one.
    bool Asking() {
        const json panel = Object("Canvas/Panels/PanelQuestion");
        return panel.contains("parameters") && panel.at("parameters").value("Show", false) &&
               !Active(std::string(kCard) + "/Continue");
    }

    platformtest::TempDir dir;
    std::unique_ptr<e2e::AutomationSession> session;
};

TEST_F(PracticeReadAloud, EveryQuestionIsSpokenWithItsAnswersLitInTurn) {
    ASSERT_TRUE(Until([&] { return Scene() == "MainMenu" && Active("Canvas/Safe Area/PanelPlayerRoster"); }, 60));
    Click("Canvas/Safe Area/Purposes/Practice/Button");
    ASSERT_TRUE(Until([&] { return Scene() == "Menu"; }));
    Send({{"cmd", "seconds"}, {"s", 1.0}});
    Click("Canvas/Safe Area/PanelPlayerList/Scroll View/Content/Player 1");
    Send({{"cmd", "seconds"}, {"s", 1.0}});
    Click("Canvas/Safe Area/Purpose Area/PanelStartGame/Buttons/Button Start Exercise");
    ASSERT_TRUE(Until([&] { return Scene() == "Exercise"; }));

    int read = 0;
    for (int turn = 1; turn <= 10; ++turn) {
        SCOPED_TRACE("question " + std::to_string(turn));
        // Taken before the wait for the question, so clips that start during that wait are counted
        // as well.
        const std::size_t before = SoundCount();
        const auto minigame = [&] {
            return Scene() != "Exercise" || Announced("Canvas/Panels/PanelStartMinigame");
        };
        // Leaving the loop instead of the test keeps the checks on the count and on the exit
        // status.
        if (!Until([&] { return Asking() || minigame(); })) {
            ADD_FAILURE() << "no question";
            break;
        }
        // The closing minigame is read in its own scene, once its announcement is tapped.
        if (minigame()) break;
        // The question's clip comes first, then the answers in plate order. Inactive plates are
        // skipped, so with plates 1, 2 and 4 active there are four clips and the answer indices
        // run from 0 to 2.
        std::vector<std::string> expected{DataManager::GetAudioFileName(Text(std::string(kCard) + "/Question"))};
        std::vector<std::string> answers;
        for (int n = 1; n <= 4; ++n) {
            const std::string plate = std::string(kCard) + "/MultipleChoice/Answer" + std::to_string(n);
            if (!Active(plate)) continue;
            answers.push_back(plate);
            expected.push_back(DataManager::GetAudioFileName(Text(plate + "/Label")));
        }
        ASSERT_FALSE(answers.empty());
        std::vector<int> lit;
        // Samples the highlights every 0.1 virtual second, for 40 seconds at most. Only changes
        // are kept: readings of -1, 0, 0, -1, 1 give {0, 1}. The clip count alone does not end the
        // loop, since the last answer can still be lit then.
        for (int step = 0; step < 400; ++step) {
            int on = -1;
            for (std::size_t i = 0; i < answers.size(); ++i)
                if (Active(answers[i] + "/Highlight")) {
                    EXPECT_EQ(on, -1) << "two answers lit at once";
                    on = static_cast<int>(i);
                }
            if (on >= 0 && (lit.empty() || lit.back() != on)) lit.push_back(on);
            if (Spoken(before).size() >= expected.size() && on < 0 && !lit.empty()) break;
            Send({{"cmd", "seconds"}, {"s", 0.1}});
        }
        EXPECT_EQ(Spoken(before), expected);
        std::vector<int> inTurn;
        for (std::size_t i = 0; i < answers.size(); ++i) inTurn.push_back(static_cast<int>(i));
        EXPECT_EQ(lit, inTurn);
        ++read;
        // Any answer will do to move on; whether it is right plays no part here.
        Click(answers.front());
        Send({{"cmd", "seconds"}, {"s", 0.5}});
        Click(std::string(kCard) + "/Continue");
    }
    // One less than the ten turns, as the closing minigame can end the loop before the last of
    // them.
    EXPECT_GE(read, 9);
    EXPECT_EQ(session->Finish(), 0) << session->Stderr();
}

} // namespace
