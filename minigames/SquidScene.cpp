// Scene data of "MiniGame_Squid": a friendly squid juggles four answer
// bubbles that swirl about it, each in its own variant of the swirl; a child
// taps the right one.
#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "board/panels/Answer.h"
#include "minigames/MinigameLook.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameScenes.h"
#include "minigames/SetSwirlIndex.h"
#include "minigames/SwirlMotion.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {
// Around the squid: two up beside its head, two low beside its arms.
// Clear of the score strip when it folds out at the top left.
constexpr std::array<glm::vec2, 4> kPlaces{glm::vec2{-480, -130}, glm::vec2{480, -130}, glm::vec2{-340, 235},
                                           glm::vec2{340, 235}};
constexpr float kBubbleSize = 280;
} // namespace

void BuildSquidScene() {
    MinigameLook::Scene scene = MinigameLook::Begin("scene_minigame_squid_instructions");
    MinigameLook::Scenery(*scene.sea, 5, 16, 23u);
    MinigameManager& manager = *scene.manager;
    manager.tapToAnswer = true;

    GameObject& stage = W::Node("Stage", *scene.game);
    W::Rect(stage).SetBox({0.5f, 0.5f}, {0, 140}, {0, 0});

    GameObject& squid = MinigameLook::Picture(stage, "Squid", "sprite_squid", {400, 450}, P::Purple);
    W::Rect(squid).SetAnchoredPosition({0, 40});
    squid.AddComponent<Animator>();
    squid.AddComponent<SetSwirlIndex>().index = 3;
    auto& sway = squid.AddComponent<SwirlMotion>();
    sway.radius = {30, 26};
    sway.period = 4.0f;
    sway.tilt = 5;

    GameObject& answers = W::Node("Answers", stage);
    W::Rect(answers).SetBox({0.5f, 0.5f}, {0, 0}, {0, 0});
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        MinigameLook::AnswerControl control =
            MinigameLook::MakeAnswer(manager, answers, "Answer" + std::to_string(i + 1), "sprite_answer_bubble",
                                     {kBubbleSize, kBubbleSize}, true, 60, {50, 60, 50, 60});
        GameObject& bubble = control.answer->gameObject();
        W::Rect(bubble).SetAnchoredPosition(kPlaces[i]);
        bubble.AddComponent<Animator>();
        bubble.AddComponent<SetSwirlIndex>().index = static_cast<int>(i);
        auto& swirl = bubble.AddComponent<SwirlMotion>();
        swirl.radius = {34, 22};
        swirl.period = 5.0f + 0.7f * static_cast<float>(i);
    }
    MinigameLook::Finish(scene);
}
