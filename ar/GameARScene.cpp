#include "ar/GameARScene.h"

#include <string>

#include "ar/ARCamera.h"
#include "ar/ActivePawnMarker.h"
#include "ar/CanvasGameAR.h"
#include "ar/ShowHideOnARTracking.h"
#include "board/GameScene.h"
#include "board/TurnManager.h"
#include "core/HolimoTrackableEventHandler.h"
#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/vision/CameraBackdrop.h"
#include "engine/vision/ImageTarget.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using engine::GameObject;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

// Above the board's canvas, which is built later and would otherwise draw over it.
constexpr int kOverBoardOrder = 10;

// One hint: a card low on the screen with the camera icon and a text.
GameObject& BuildHint(GameObject& parent, const std::string& name, const std::string& key, engine::Color accent) {
    engine::Image& card = W::Panel(parent, name, P::Paper, 40);
    card.SetShadow({0, 10}, P::Shadow, 18);
    W::Rect(card.gameObject()).SetBox({0.5f, 1}, {0, -70}, {1240, 250});
    GameObject& strip = W::Node("Accent", card.gameObject());
    W::Rect(strip).SetAnchors({0, 0}, {0, 1});
    W::Rect(strip).SetPivot({0, 0.5f});
    W::Rect(strip).SetSizeDelta({230, 0});
    auto& stripImage = strip.AddComponent<engine::Image>();
    stripImage.SetColor(accent);
    stripImage.SetCornerRadius(40);
    stripImage.SetRaycastTarget(false);
    GameObject& icon = W::Node("Icon", strip);
    W::Rect(icon).SetBox({0.5f, 0.5f}, {0, 0}, {150, 150});
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.SetSprite(engine::Resources::LoadSprite("sprite_icon_camera"));
    iconImage.SetRaycastTarget(false);
    engine::Text& text = PopupFrame::Localized(card.gameObject(), "Text", key, 44, P::Ink);
    W::Rect(text.gameObject()).Stretch(270, 24, 48, 24);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    text.SetBestFit(true, 28);
    return card.gameObject();
}

ShowHideOnARTracking& FollowTracking(GameObject& element, HolimoTrackableEventHandler& handler, bool invert,
                                     bool staysDisabled) {
    auto& follow = element.AddComponent<ShowHideOnARTracking>();
    follow.invert = invert;
    follow.staysDisabled = staysDisabled;
    // Elements made hidden are not awoken until shown: they follow from the start.
    follow.Follow(&handler);
    return follow;
}

// The ring around the active pawn, lying on the board.
void BuildPawnMarker(GameObject& world) {
    GameObject& marker = GameObject::Create("ActivePawnMarker", &world);
    GameObject& ring = GameObject::Create("Ring", &marker);
    auto& quad = ring.AddComponent<engine::QuadRenderer>();
    quad.sprite = engine::Resources::LoadSprite("sprite_pawn_ring");
    quad.size = {1.25f, 1.25f};
    quad.sortingOrder = 1;  // over the tiles (0), with the pawns
    quad.subdivisions = 1;
    ring.SetActive(false);
    auto& follow = marker.AddComponent<ActivePawnMarker>();
    follow.ring = &ring;
    follow.turnManager = engine::Object::FindObjectOfType<TurnManager>(true);
}

} // namespace

void BuildGameARScene() {
    // The printed board as the image target; the board scene is built under it.
    GameObject& target = GameObject::Create("ImageTarget");
    auto& imageTarget = target.AddComponent<engine::vision::ImageTarget>();
    auto& handler = target.AddComponent<HolimoTrackableEventHandler>();

    // The camera picture behind everything, and the world camera the tracking
    // puts where the real camera sees the board from.
    auto& backdrop = GameObject::Create("CameraBackdrop").AddComponent<engine::vision::CameraBackdrop>();
    auto& camera = GameObject::Create("AR Camera").AddComponent<engine::Camera>();
    camera.fieldOfView = ARCamera::VerticalFovDegrees();
    camera.nearClip = 0.05f;
    imageTarget.backdrop = &backdrop;
    imageTarget.arCamera = &camera;

    // What stays while the board is out of view: the hints and the pause.
    GameObject& canvasObject = GameObject::Create("Canvas AR");
    canvasObject.AddComponent<engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.scaleMode = engine::Canvas::ScaleMode::Expand;
    canvas.sortingOrder = kOverBoardOrder;
    GameObject& safe = W::Node("Safe Area", canvasObject);
    W::Rect(safe).Stretch();
    safe.AddComponent<engine::SafeArea>();

    GameObject& hints = W::Node("Hints", safe);
    W::Rect(hints).Stretch();
    // Until the board is first seen: how to begin; never again in this visit.
    FollowTracking(BuildHint(hints, "Hint Start", "ar_info", P::Teal), handler, true, true);
    // Whenever the board is lost later on.
    GameObject& lost = BuildHint(hints, "Hint Lost", "ar_hint_lost", P::Orange);
    lost.SetActive(false);
    FollowTracking(lost, handler, true, false);
    GameObject& cameraHint = BuildHint(safe, "Hint Camera", "ar_hint_no_camera", P::Coral);
    cameraHint.SetActive(false);

    auto& controller = canvasObject.AddComponent<CanvasGameAR>();
    controller.imageTarget = &imageTarget;
    controller.trackingHints = &hints;
    controller.cameraHint = &cameraHint;

    BoardSceneOptions options;
    options.parent = &target;
    options.pauseParent = &safe;
    options.boardCamera = false;
    options.flatArt = false;
    if (!BuildBoardScene(options)) return;
    if (GameObject* world = target.Find("World")) BuildPawnMarker(*world);
    // Before the first camera picture: a dark screen, as a camera view starts.
    engine::Engine::SetClearColor(P::Ink);
}

void RegisterARScenes() {
    ARCamera::InstallPlatform();
    engine::SceneManager::RegisterScene(SceneNames::GAMEAR, BuildGameARScene);
}
