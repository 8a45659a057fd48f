/*
 * Builds the practice scene's object tree: a canvas with a backdrop, a safe-area node holding the
 * panels, and a separate object with the manager. The question display comes from the board's
 * builder and is then moved and reworded, so the lookups by path have to come after that builder.
 * The panels and the manager are tied together by hand once they exist. The scene manager reaches
 * all this through the builder registered under the scene's name.
 */
#include "practice/ExerciseScene.h"

#include "board/panels/BoardPanels.h"
#include "board/panels/CanvasGame.h"
#include "board/panels/PanelLook.h"
#include "board/panels/PanelPause.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelScore.h"
#include "board/panels/PanelStartMinigame.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "practice/ExerciseManager.h"
#include "practice/ExercisePanels.h"
#include "practice/PanelEndExercise.h"
#include "practice/PanelExerciseProgress.h"
#include "state/LocalizeText.h"
#include "widgets/CoverParent.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using engine::GameObject;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

// Room at the top of the screen for the progress strip above the question card.
constexpr float kCardDrop = 52;

void Backdrop(GameObject& canvas) {
    GameObject& back = W::Node("Backdrop", canvas);
    W::Rect(back).Stretch();
    auto& image = back.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    // A missing picture leaves a plain colour; CoverParent goes on only when there is a picture to
    // fit.
    if (auto sprite = PanelLook::Art("sprite_menu_background")) {
        image.SetSprite(sprite);
        back.AddComponent<CoverParent>();
    } else {
        image.SetColor(P::Sea);
    }
}

// Does nothing for a null object or one without a LocalizeText, so a path that finds no node
// leaves the board's own wording in place.
void Rekey(GameObject* object, const char* key) {
    if (!object) return;
    if (auto* localize = object->GetComponent<LocalizeText>()) {
        localize->parameterName = key;
        localize->FillText();
    }
}

} // namespace

void BuildExerciseScene() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>().scaleMode = engine::Canvas::ScaleMode::Expand;
    Backdrop(canvas);

    GameObject& panels = W::Node("Panels", canvas);
    W::Rect(panels).Stretch();
    panels.AddComponent<engine::SafeArea>();

    CanvasGame& display = BuildCanvasGame(panels);
    PanelQuestion& question = *display.panelQuestion;
    if (auto* card = GameObject::FindByPath("Canvas/Panels/PanelQuestion/Card"))
        W::Rect(*card).SetAnchoredPosition({0, kCardDrop});
    // The announcement of the run's last question speaks of practice, not of the board.
    Rekey(GameObject::FindByPath("Canvas/Panels/PanelStartMinigame/Card/Intro"), "scene_practice_minigame_popup_text");
    if (display.panelStartMinigame && display.panelStartMinigame->button)
        for (auto* label : display.panelStartMinigame->button->gameObject().GetComponentsInChildren<LocalizeText>())
            Rekey(&label->gameObject(), "scene_practice_minigame_popup_button");

    // Over the question's dimming, so the child always sees how far the run is.
    PanelExerciseProgress& progress = BuildPanelExerciseProgress(panels, ExerciseManager::maxTurns);
    PanelScore& score = BuildPanelScore(panels);
    PanelEndExercise& end = BuildPanelEndExercise(panels);
    PanelPause& pause = BuildPanelPause(panels, true);
    // The pause panel is built after the question display, so the display can get it, and the tabs
    // inside it, only here.
    display.panelPause = &pause;
    display.panelTabs = pause.panelTabs;

    // A root object of its own, outside the canvas. Its panel fields are filled after AddComponent
    // returns, so they are not yet set while the component is being added.
    GameObject& driver = GameObject::Create("ExerciseManager");
    auto& run = driver.AddComponent<ExerciseManager>();
    run.panelQuestion = &question;
    run.panelScore = &score;
    run.panelEndExercise = &end;
    run.panelProgress = &progress;
    run.victoryClip = engine::Resources::LoadClip("Audio/victory");
}

void RegisterPracticeScenes() { engine::SceneManager::RegisterScene(SceneNames::EXERCISE, BuildExerciseScene); }
