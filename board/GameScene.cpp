/*
 * Assembles a board scene from the board's data, its world, the interface panels and a TurnManager
 * that refers to them. The order in BuildBoardScene matters twice: siblings on the canvas that are
 * created later lie over earlier ones, and TurnManager's fields can be filled only once the
 * objects they point to exist. When the board cannot be loaded, a BoardLoadFailure takes the place
 * of the rest and the function returns false. BuildGameScene is the same build with default
 * options, registered under the game scene's name.
 */
#include "board/GameScene.h"

#include <string>

#include "board/BoardData.h"
#include "board/BoardLoadFailure.h"
#include "board/BoardWorld.h"
#include "board/MatchUIOnWorldTransform.h"
#include "board/PanelRad.h"
#include "board/TileSelector.h"
#include "board/TouchCamera.h"
#include "board/TurnManager.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenClip.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

#include "board/panels/BoardPanels.h"
#include "board/panels/CanvasGame.h"
#include "board/panels/PanelEndGame.h"
#include "board/panels/PanelPause.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelScore.h"
#include "board/panels/PanelTutorial.h"

using engine::GameObject;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

// One selector over a reachable tile: a pin in the tile's course colour whose
// tip points at the tile, named after the tile's index once it is offered.
GameObject& BuildTileSelector(GameObject* parent) {
    GameObject& object = GameObject::Create("Selector", parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({104, 137});
    // The pivot lies 3 percent of the height, about 4 units, from the edge of the picture, so that
    // the tip of the pin and not its middle is placed on the tile.
    rect.SetPivot({0.5f, 0.97f});
    auto& image = object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    auto& animator = object.AddComponent<engine::Animator>();
    animator.BindTrigger("Show", engine::TweenClip::ScalePop(0.3f, 0.35f));
    // Unlike the bonus labels of the tiles, this one gets no target here, because the tile is not
    // known until the selector is offered.
    object.AddComponent<MatchUIOnWorldTransform>();
    engine::Text& value = W::Label(object, "Bonus", "", 40, P::DeepOrange, engine::TextAnchor::MiddleCenter, true);
    W::Rect(value.gameObject()).SetBox({0.5f, 0}, {0, 18}, {80, 62});
    auto& selector = object.AddComponent<TileSelector>();
    selector.image = &image;
    selector.animator = &animator;
    selector.bonusText = &value;
    selector.math = engine::Resources::LoadSprite("sprite_selector_math");
    selector.language = engine::Resources::LoadSprite("sprite_selector_language");
    selector.wo = engine::Resources::LoadSprite("sprite_selector_wo");
    selector.bonus = engine::Resources::LoadSprite("sprite_selector_bonus");
    return object;
}

GameObject& BuildCanvas(GameObject* parent) {
    GameObject& canvasObject = GameObject::Create("Canvas", parent);
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>().scaleMode = engine::Canvas::ScaleMode::Expand;
    return canvasObject;
}

} // namespace

bool BuildBoardScene(const BoardSceneOptions& options) {
    // Created before the board is loaded, so the canvas is still in the scene when loading fails.
    GameObject& canvas = BuildCanvas(options.parent);
    std::string error;
    const auto board = BoardData::Load(error);
    if (!board) {
        // The return to the menu waits for this component's Start instead of happening in the
        // middle of the build.
        GameObject::Create("BoardLoadFailure").AddComponent<BoardLoadFailure>().reason = error;
        return false;
    }
    // Under the panels: the tiles' bonus values and the selectors follow the board.
    GameObject& labels = W::Node("TileLabels", canvas);
    W::Rect(labels).Stretch();
    // The braces fill Options by position: parent, cameraRig, flatArt. Swapping the two flags in
    // the struct would still compile and would change their meaning here.
    const BoardWorld world = BoardWorld::Build(*board, labels, {options.parent, options.boardCamera, options.flatArt});
    GameObject& selection = W::Node("TileSelection", canvas);
    W::Rect(selection).Stretch();

    GameObject& panels = W::Node("Panels", canvas);
    W::Rect(panels).Stretch();
    // The panels keep to the safe area, while the labels and selectors stretch over the full
    // canvas because they follow places on the board.
    panels.AddComponent<engine::SafeArea>();
    GameObject& wheel = BuildPanelRad(panels);
    CanvasGame& canvasGame = BuildCanvasGame(panels);
    // Over the question card: the points and their count-up show beside the answer.
    PanelScore& score = BuildPanelScore(panels);
    PanelTutorial& tutorial = BuildPanelTutorial(panels);
    PanelEndGame& endGame = BuildPanelEndGame(panels);
    // Without a parent of its own the pause panel becomes the last child of the panels and so lies
    // over the others.
    PanelPause& pause = BuildPanelPause(options.pauseParent ? *options.pauseParent : panels);
    tutorial.panelRad = wheel.GetComponent<PanelRad>();
    // These links have to wait until here, since the pause panel is built after the game canvas
    // that refers to it.
    canvasGame.panelPause = &pause;
    canvasGame.panelTabs = pause.panelTabs;

    GameObject& referee = GameObject::Create("TurnManager", world.world);
    auto& turns = referee.AddComponent<TurnManager>();
    // The tiles are in tile-index order, so a position in this list is the tile's number.
    turns.tiles = world.tiles;
    turns.panelRad = wheel.GetComponent<PanelRad>();
    // TurnManager gets the builder functions, not finished objects, so a pawn or a selector comes
    // into being only when one of them is called.
    turns.prefabPawn = &BoardWorld::BuildPawn;
    turns.tileSelector = &BuildTileSelector;
    turns.playerContainer = world.playerContainer;
    turns.panelTileSelection = &selection;
    turns.cannonTarget = world.cannonTarget;
    turns.fishTarget = world.fishTarget;
    turns.squidTarget = world.squidTarget;
    turns.victoryClip = engine::Resources::LoadClip("Audio/victory");
    // Null when the scene was built without the board camera.
    turns.touchCamera = world.touchCamera;
    turns.panelScore = &score;
    turns.panelQuestion = canvasGame.panelQuestion.get();
    turns.panelEndGame = &endGame;
    return true;
}

// The result can be dropped, because on failure the BoardLoadFailure already in the scene leads
// back to the menu.
void BuildGameScene() { BuildBoardScene({}); }

void RegisterBoardScenes() { engine::SceneManager::RegisterScene(SceneNames::GAME, BuildGameScene); }
