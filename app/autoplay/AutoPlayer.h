#pragma once
// The bot that plays whole board games through the input queue only, as a
// child would: it drags the wheel, taps a tile selector, taps or types an
// answer (right with a set probability) and presses continue. It lives on an
// object that survives scene loads. Start-up is the normal one; once the
// database is set up and the players are loaded it creates the named players
// that do not exist yet, selects them in order as the game start panel does
// and loads the game. After every game it prints one JSON line on stdout; it
// quits after the last game, or when nothing moves for 120 virtual seconds.
#include <chrono>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/autoplay/AutoPlayOptions.h"
#include "app/autoplay/QuestionLatency.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Ref.h"

class Answer;
class DataManager;
class ExerciseManager;
class MinigameManager;
class HolimoTrackableEventHandler;
class TurnManager;

class AutoPlayer : public engine::Component {
public:
    AutoPlayOptions options;

    // The process's exit status once the bot asked the engine to quit.
    static int exitCode;
    static constexpr float kStuckSeconds = 120.0f;
    // How long the menus stand still after the last game before the bot stops (endInMenu).
    static constexpr float kMenuStillSeconds = 8.0f;

    // Makes the persistent bot object.
    static AutoPlayer& Create(const AutoPlayOptions& options);

    // The screenshot the bot asks for, taken by the frame loop between frames; empty when none.
    static std::string TakePendingShot();

    void Start() override;
    void Update() override;

private:
    enum class Phase { StartUp, ToMenu, LoadingPlayers, AddingPlayers, Starting, Playing, Reporting, BackToMenu, Done };
    struct Step {
        int waitFrames = 0;
        std::vector<engine::InputEvent> events;
    };
    struct Tally {
        int turns = 0, questions = 0, minigames = 0, right = 0, typed = 0;
    };

    DataManager* Data();
    void Decide();
    bool PlayTurn();
    bool PlayPanels();
    // A minigame scene (AutoPlayerMinigame.cpp): aim and fire the cannon, tap
    // a surfaced fish answer or a squid answer, then continue; true when it acted.
    bool PlayMinigame();
    static bool InMinigameScene();
    std::string MinigameFingerprint();
    void StartGame();
    bool StartUpSettled();
    void Report();
    // After the last game with endInMenu: the end screen's continue, the menu, its back button, the main menu.
    void BackToMenu();
    // The landing-to-question figures (QuestionLatency): listens to the pawns
    // of a freshly loaded board, and looks at every drawn frame.
    void WatchLandings();
    engine::Task WatchFrames();
    // Practice runs (--mode practice), in AutoPlayerPractice.cpp: the first run
    // starts as the start panel starts it, later ones through "Nog een keer".
    bool Practice() const { return options.mode == "practice"; }
    // Back in the menus without a game in progress (start-up moved on after the
    // game began): starts it again, once; true when it did.
    bool StartAgainIfLeft(const std::string& what);
    void StartPractice();
    bool PlayPractice();
    void ReportPractice();

    // The game on the printed board (--mode ar, AutoPlayerAR.cpp): the bot
    // plays while the camera sees the board and waits, as a child would,
    // while it does not; the tracking's found, lost and game starts are counted.
    bool IsAR() const { return options.mode == "ar"; }
    const char* GameSceneName() const;
    bool CameraReady();
    bool BoardInView();
    void FollowTracking();
    void Progress(const std::string& waitingFor);
    void Stuck();
    void CountTurns();
    // What the game shows, in short; the bot counts time without change as no progress.
    std::string Fingerprint();
    // Asks for a screenshot of a moment once it has lasted `settle` seconds,
    // once per run; true while the bot should hold still for it.
    bool Shot(const std::string& moment, float settle = 0.8f);
    // True once a moment has lasted the given seconds (then it starts over).
    bool Settled(const std::string& moment, float seconds);

    // Input through the queue, as a user's.
    void Click(glm::vec2 at, int waitBefore = 6);
    void Click(engine::GameObject& object, int waitBefore = 6);
    void Drag(glm::vec2 from, glm::vec2 to, int steps);
    void Type(const std::string& text);
    void Key(int keyCode, int waitBefore = 2);
    bool Clickable(engine::GameObject* object) const;
    engine::GameObject* FindActive(const std::string& path) const;

    Phase phase_ = Phase::StartUp;
    std::deque<Step> steps_;
    std::mt19937_64 rng_;
    engine::Ref<DataManager> data_;
    engine::Ref<TurnManager> turns_;
    engine::Ref<ExerciseManager> exercise_;
    // The practice turn whose closing minigame was counted, so it counts once.
    int minigameTurnCounted_ = 0;
    std::vector<engine::Subscription> subscriptions_;
    int pendingReloads_ = 0;
    int loadsDone_ = 0;
    int menuArrival_ = -1;  // loads done when the main menu came up
    engine::Subscription loads_;
    engine::Subscription sceneLoaded_;
    int game_ = 0;
    int restarts_ = 0;  // of the current game
    bool gameEnded_ = false;
    float endedAt_ = 0.0f;
    bool wheelShown_ = false;
    std::map<int, Tally> tallies_;
    QuestionLatency latency_;
    bool landedYet_ = false;        // on a question turn of this game
    bool backFromMinigame_ = false; // the board was loaded again after a minigame
    std::uint64_t drawnSeen_ = 0;
    std::string waiting_ = "the start-up";
    float lastProgress_ = 0.0f;
    std::string fingerprint_;
    std::uint64_t gameStartFrame_ = 0;
    float gameStartTime_ = 0.0f;
    std::chrono::steady_clock::time_point gameStartWall_;
    bool lastAnswerRight_ = true;
    bool lastAnswerTyped_ = false;
    // The minigame visit being played: its answer control the bot goes for, and how it aims.
    engine::Ref<MinigameManager> minigameVisit_;
    engine::Ref<Answer> minigameTarget_;
    bool minigameByKeys_ = false;
    bool minigameLooked_ = false;
    std::map<std::string, bool> shotsTaken_;
    std::map<std::string, float> shotsSeen_;
    std::map<std::string, float> settled_;
    static std::string pendingShot_;
    struct ARTally {
        int found = 0, lost = 0, starts = 0;
    } ar_;
    engine::Ref<HolimoTrackableEventHandler> tracking_;
    engine::Subscription trackingFound_, trackingLost_, newGame_;
};
