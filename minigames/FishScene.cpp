// Scene data of "MiniGame_Fish": four fish under the water leap up every few
// seconds, and each time their answer bubbles surface for a moment; a child
// taps the right one while it shows. The music turns to the underwater track.
#include <array>
#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioToAnimation.h"
#include "board/panels/Answer.h"
#include "minigames/AnimationSoundCue.h"
#include "minigames/FishManager.h"
#include "minigames/MinigameLook.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameScenes.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenClip.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

// Column centres 460 apart; with bubbles 290 wide, 170 stays free between neighbours.
constexpr std::array<float, 4> kColumns{-690, -230, 230, 690};
constexpr float kBubbleSize = 290;

// Up out of the deep with a twist, and back down.
TweenClip Leap(float delay) {
    // The delay shifts all tracks alike, and each later track begins when the one before it on the
    // same property ends. For the fourth fish, with delay 0.24, the rise runs to 0.66, the fall to
    // 1.16 and the last turn to 1.19. That must stay under the 3.6 seconds between jumps, or a
    // leap would still be running at the next trigger.
    TweenClip clip;
    clip.tracks.push_back({.property = TweenProperty::Offset, .from = glm::vec2{0, 0}, .to = {0, -330},
                           .delay = delay, .duration = 0.42f, .ease = Ease::OutCubic});
    clip.tracks.push_back({.property = TweenProperty::Offset, .from = std::nullopt, .to = {0, 0}, .delay = delay + 0.42f,
                           .duration = 0.5f, .ease = Ease::InOutCubic});
    // The tilt goes to -28 during the rise, over to 24 as the fall sets in, and is level again at
    // 0.95, just after the offset is back at 0.92.
    clip.tracks.push_back({.property = TweenProperty::Rotation, .from = glm::vec2{0, 0}, .to = {-28, 0},
                           .delay = delay, .duration = 0.3f, .ease = Ease::OutCubic});
    clip.tracks.push_back({.property = TweenProperty::Rotation, .from = std::nullopt, .to = {24, 0}, .delay = delay + 0.3f,
                           .duration = 0.35f, .ease = Ease::InOutCubic});
    clip.tracks.push_back({.property = TweenProperty::Rotation, .from = std::nullopt, .to = {0, 0}, .delay = delay + 0.65f,
                           .duration = 0.3f, .ease = Ease::OutCubic});
    return clip;
}

// Surfacing: up from the fish with a pop; diving: down and gone.
void BindSurface(Animator& animator) {
    TweenClip up;
    up.tracks.push_back({.property = TweenProperty::Offset, .from = glm::vec2{0, 240}, .to = {0, 0}, .duration = 0.4f,
                         .ease = Ease::OutBack});
    up.tracks.push_back({.property = TweenProperty::Alpha, .from = glm::vec2{0, 0}, .to = {1, 1}, .duration = 0.2f});
    up.tracks.push_back({.property = TweenProperty::Scale, .from = glm::vec2{0.5f, 0.5f}, .to = {1, 1},
                         .duration = 0.4f, .ease = Ease::OutBack});
    TweenClip down;
    // Diving names no start values, while surfacing fixes them all. The fade waits 0.15 and takes
    // 0.3, so it ends together with the other tracks at 0.45.
    down.tracks.push_back({.property = TweenProperty::Offset, .from = std::nullopt, .to = {0, 240}, .duration = 0.45f, .ease = Ease::InCubic});
    down.tracks.push_back({.property = TweenProperty::Alpha, .from = std::nullopt, .to = {0, 0}, .delay = 0.15f, .duration = 0.3f});
    down.tracks.push_back({.property = TweenProperty::Scale, .from = std::nullopt, .to = {0.6f, 0.6f}, .duration = 0.45f});
    animator.BindBool("Show", up, down);
}

} // namespace

// Begin comes first, since it creates the nodes and the manager that the rest hangs on. The loop
// then makes one fish and one bubble per column: MakeAnswer registers the bubble with the manager,
// and FishManager gets the animators it has to time.
void BuildFishScene() {
    MinigameLook::Scene scene = MinigameLook::Begin("scene_minigame_fish_instructions");
    // The fixed seed gives the same scenery on every visit.
    MinigameLook::Scenery(*scene.sea, 4, 18, 11u);
    MinigameManager& manager = *scene.manager;
    // Awake reads this to connect the bubbles' clicks, and Update to accept the number keys.
    manager.tapToAnswer = true;
    auto* audio = Object::FindObjectOfType<AudioManager>(true);

    GameObject& row = W::Node("Row", *scene.game);
    // A box without size serves as an origin 120 below the middle, so the column positions are
    // plain offsets from it.
    W::Rect(row).SetBox({0.5f, 0.5f}, {0, 120}, {0, 0});
    GameObject& fishes = W::Node("Fishes", row);
    W::Rect(fishes).SetBox({0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject& bubbles = W::Node("Answers", row);
    W::Rect(bubbles).SetBox({0.5f, 0.5f}, {0, 0}, {0, 0});

    GameObject& managerObject = GameObject::Create("FishManager");
    auto& fishManager = managerObject.AddComponent<FishManager>();
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        // The fish waits in the deep under its bubble.
        GameObject& fish = MinigameLook::Picture(fishes, "Fish" + std::to_string(i + 1),
                                                 "sprite_fish_" + std::to_string(i + 1), {230, 153}, P::Orange);
        W::Rect(fish).SetAnchoredPosition({kColumns[i], 215});
        auto& leap = fish.AddComponent<Animator>();
        // A wave along the row rather than four fish at once.
        leap.BindTrigger("Show", Leap(0.08f * static_cast<float>(i)));
        fishManager.fishes.emplace_back(&leap);
        auto& sound = fish.AddComponent<AudioToAnimation>();
        if (audio) sound.audioClips = i % 2 ? audio->jumpList : audio->plopList;
        sound.volume = 0.35f;
        auto& cue = fish.AddComponent<AnimationSoundCue>();
        cue.audio = &sound;
        // The same delay as the leap keeps a sound with its own fish: for the third, both start at
        // 0.16.
        cue.delay = 0.08f * static_cast<float>(i);
        // One fish in two makes a sound, so the wave is heard without a din.
        if (i % 2 == 0) fishManager.jumpSounds.emplace_back(&cue);

        // Made from left to right, so the number key 1 picks the bubble at -690. The insets leave
        // the label 290 - 2 x 52 = 186 wide and 166 high within the round picture.
        MinigameLook::AnswerControl control =
            MinigameLook::MakeAnswer(manager, bubbles, "Answer" + std::to_string(i + 1), "sprite_answer_bubble",
                                     {kBubbleSize, kBubbleSize}, true, 60, {52, 62, 52, 62});
        GameObject& bubble = control.answer->gameObject();
        W::Rect(bubble).SetAnchoredPosition({kColumns[i], -40});
        // MinigameManager::Update looks for this group on the answer itself and refuses a number
        // key while its alpha is under 0.9.
        bubble.AddComponent<CanvasGroup>();
        auto& surface = bubble.AddComponent<Animator>();
        BindSurface(surface);
        // Begin dived: FishManager first sets the bool to true after 1 + 0.1 seconds.
        surface.SetBool("Show", false);
        fishManager.answers.emplace_back(&surface);
    }
    MinigameLook::Finish(scene);
}
