#pragma once
// How long a landed pawn waits for its question on screen: from the frame in
// which the pawn's last hop touches down to the first drawn frame that shows
// the question panel (or, on a minigame turn, the minigame start panel) with
// its text. The bot reports the figures per game. Headless there is no
// picture: every frame counts as drawn, so the figures are logic frames.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Text;
}

class QuestionLatency {
public:
    // The pawn touched down; `kind` says what comes ("first", "afterMinigame",
    // "question", "minigame").
    void Landed(std::string kind, int turn);
    // After each frame: whether a picture was drawn in it, and the shown
    // panel's question text (null when no panel is up).
    void AfterFrame(bool drawn, const engine::Text* shownText);
    bool Waiting() const { return pending_.has_value(); }

    // {"count":..,"frames":{"min","median","max"},"ms":{..},"worst":{"frames","ms","kind","turn"}}
    nlohmann::ordered_json Summary() const;
    void Clear();

    // Whether a question text counts as on screen: active, with text, not faded out.
    static bool Visible(const engine::Text* text);

private:
    struct Landing {
        std::string kind;
        int turn = 0;
        std::uint64_t frame = 0;
        std::chrono::steady_clock::time_point wall;
    };
    struct Sample {
        std::string kind;
        int turn = 0;
        std::uint64_t frames = 0;
        double ms = 0;
    };
    std::optional<Landing> pending_;
    std::vector<Sample> samples_;
};
