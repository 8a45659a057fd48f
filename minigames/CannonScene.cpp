// Scene data of "MiniGame_Cannon": a cannon on the quay shoots at four
// floating targets, each carrying an answer. The slider at the bottom (or
// the arrow keys) turns it, "Vuur!" fires.
#include <array>
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "board/panels/Answer.h"
#include "board/panels/PanelLook.h"
#include "minigames/Cannon.h"
#include "minigames/CannonBall.h"
#include "minigames/MinigameLook.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameScenes.h"
#include "minigames/SeaDrift.h"
#include "widgets/ButtonHighlight.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TweenClip.h"

using namespace engine;
using W = WidgetFactory;
using L = PanelLook;
namespace P = WidgetPalette;

namespace {

// The targets' directions (degrees, clockwise from straight up) and the
// sectors that aim at them: gaps between them, so straight up aims at none.
constexpr std::array<float, 4> kTargetAngles{-55, -20, 20, 55};
constexpr float kSectorHalfWidth = 15;
constexpr float kReach = 520;  // from the turning point to a target's bullseye
constexpr float kSliderRange = 75;

GameObject& BuildSmoke(GameObject* parent) {
    GameObject& puff = MinigameLook::Picture(*parent, "Smoke", "sprite_smoke", {150, 150}, Color::White().WithAlpha(0.8f));
    auto& animator = puff.AddComponent<Animator>();
    TweenClip clip;
    clip.tracks.push_back({.property = TweenProperty::Scale, .from = glm::vec2{0.3f, 0.3f}, .to = {1.4f, 1.4f},
                           .duration = 0.6f, .ease = Ease::OutCubic});
    clip.tracks.push_back({.property = TweenProperty::Offset, .from = glm::vec2{0, 0}, .to = {0, -60},
                           .duration = 0.7f, .ease = Ease::OutCubic});
    clip.tracks.push_back({.property = TweenProperty::Alpha, .from = glm::vec2{1, 1}, .to = {0, 0},
                           .delay = 0.25f, .duration = 0.5f, .ease = Ease::InCubic});
    animator.BindTrigger("Play", clip);
    animator.SetTrigger("Play");
    return puff;
}

GameObject& BuildSplash(GameObject* parent) {
    GameObject& splash = MinigameLook::Picture(*parent, "Splash", "sprite_splash", {300, 225}, P::Sea);
    W::Rect(splash).SetPivot({0.5f, 0.8f});
    auto& animator = splash.AddComponent<Animator>();
    TweenClip clip;
    clip.tracks.push_back({.property = TweenProperty::Scale, .from = glm::vec2{0.2f, 0.2f}, .to = {1.15f, 1.15f},
                           .duration = 0.45f, .ease = Ease::OutBack});
    clip.tracks.push_back({.property = TweenProperty::Alpha, .from = glm::vec2{1, 1}, .to = {0, 0},
                           .delay = 1.1f, .duration = 0.6f, .ease = Ease::InCubic});
    animator.BindTrigger("Play", clip);
    animator.SetTrigger("Play");
    return splash;
}

GameObject& BuildBall(GameObject* parent) {
    GameObject& ball = MinigameLook::Picture(*parent, "Ball", "sprite_cannon_ball", {64, 64}, P::Ink);
    ball.AddComponent<CannonBall>();
    return ball;
}

} // namespace

void BuildCannonScene() {
    MinigameLook::Scene scene = MinigameLook::Begin("scene_minigame_cannon_instructions");
    MinigameLook::Scenery(*scene.sea, 5, 14, 7u);
    MinigameManager& manager = *scene.manager;

    // Everything that turns and flies is placed from the cannon's turning point.
    GameObject& field = W::Node("Field", *scene.game);
    W::Rect(field).SetBox({0.5f, 1}, {0, -250}, {0, 0});

    GameObject& targets = W::Node("Targets", field);
    W::Rect(targets).SetBox({0.5f, 0.5f}, {0, 0}, {0, 0});
    std::vector<MinigameLook::AnswerControl> controls;
    for (std::size_t i = 0; i < kTargetAngles.size(); ++i) {
        const float a = glm::radians(kTargetAngles[i]);
        const glm::vec2 at = kReach * glm::vec2{std::sin(a), -std::cos(a)};
        GameObject& target = W::Node("Target" + std::to_string(i + 1), targets);
        W::Rect(target).SetBox({0.5f, 0.5f}, at, {0, 0});
        // Afloat: each target bobs in its own rhythm.
        auto& bob = target.AddComponent<SeaDrift>();
        bob.velocity = {0, 0};
        bob.waveAmplitude = 9;
        bob.waveFrequency = 0.35f + 0.07f * static_cast<float>(i);
        bob.phase = 1.3f * static_cast<float>(i);
        MinigameLook::Picture(target, "Bullseye", "sprite_cannon_target", {140, 140}, P::Coral);
        MinigameLook::AnswerControl control = MinigameLook::MakeAnswer(
            manager, target, "Answer", "sprite_answer_plate", {310, 116}, false, 42, {28, 12, 28, 20});
        W::Rect(control.answer->gameObject()).SetAnchoredPosition({0, 112});
        // The aim lights the whole target from behind, bullseye and plate.
        GameObject& glow = control.aim->highlight->gameObject();
        glow.SetParent(&target);
        glow.SetAsFirstSibling();
        W::Rect(glow).SetBox({0.5f, 0.5f}, {0, 48}, {380, 296});
        control.aim->highlight->SetCornerRadius(70);
        // Aimed at, not tapped: the cannon chooses.
        control.answer->GetComponent<Button>()->SetInteractable(false);
        control.answer->GetComponent<Image>()->SetRaycastTarget(false);
        controls.push_back(control);
    }

    GameObject& shots = W::Node("Shots", *scene.game);
    W::Rect(shots).Stretch();

    GameObject& barrel = MinigameLook::Picture(field, "Cannon", "sprite_cannon_barrel", {160, 300}, P::Ink);
    W::Rect(barrel).SetPivot({0.5f, 0.8f});
    W::Rect(barrel).SetAnchoredPosition({0, 0});
    // The carriage in front of the barrel's foot.
    GameObject& base = MinigameLook::Picture(field, "Base", "sprite_cannon_base", {280, 200}, P::DeepOrange);
    W::Rect(base).SetAnchoredPosition({0, 60});
    GameObject& muzzle = W::Node("Muzzle", field);
    W::Rect(muzzle).SetBox({0.5f, 0.5f}, {0, -220}, {0, 0});

    auto& recoil = barrel.AddComponent<Animator>();
    TweenClip kick;
    kick.tracks.push_back({.property = TweenProperty::Scale, .shape = TweenShape::Bounce, .from = std::nullopt, .to = {1, 1},
                           .amplitude = {0.06f, -0.12f}, .count = 2, .duration = 0.45f});
    recoil.BindTrigger("Shoot", kick);

    // The aiming controls along the bottom.
    GameObject& controlsNode = W::Node("Controls", *scene.panels);
    W::Rect(controlsNode).Stretch();
    Slider& slider = W::MakeSlider(controlsNode, "Slider", P::Orange);
    W::Rect(slider.gameObject()).SetBox({0.5f, 1}, {-40, -40}, {720, 76});
    slider.SetRange(-kSliderRange, kSliderRange);
    // An aim, not an amount: no fill from the left, a big handle to hold.
    if (GameObject* fill = slider.gameObject().Find("Track/Fill Area/Fill"))
        fill->GetComponent<Image>()->SetColor(Color::Clear());
    if (GameObject* track = slider.gameObject().Find("Track"))
        track->GetComponent<Image>()->SetColor(Color::White().WithAlpha(0.85f));
    if (GameObject* handle = slider.gameObject().Find("Handle Slide Area/Handle")) {
        W::Rect(*handle).SetSizeDelta({76, 8});
        handle->GetComponent<Image>()->SetCornerRadius(42);
    }
    Button& fire = L::Button(controlsNode, "Fire", "scene_minigame_cannon_fire", "coral", P::Coral, 52);
    W::Rect(fire.gameObject()).SetBox({0.5f, 1}, {470, -26}, {260, 124});
    fire.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    // Paler while nothing is aimed at, yet solid enough that the rocks behind do not show through.
    fire.disabledColor = Color{235, 225, 225, 205};

    auto& cannon = barrel.AddComponent<Cannon>();
    cannon.slider = &slider;
    cannon.button = &fire;
    cannon.animator = &recoil;
    cannon.particle = BuildSmoke;
    cannon.particlePosition = &muzzle;
    cannon.muzzleDistance = 220;
    cannon.ball = BuildBall;
    cannon.ballLayer = &shots;
    cannon.splash = BuildSplash;
    cannon.shotClip = Resources::LoadClip("Audio/cannon_shot");
    cannon.splashClip = Resources::LoadClip("Audio/splash");
    for (std::size_t i = 0; i < controls.size(); ++i)
        cannon.rangeAnswers.push_back({kTargetAngles[i] - kSectorHalfWidth, kTargetAngles[i] + kSectorHalfWidth,
                                       controls[i].answer});
    // The spent fire button makes room for continue.
    cannon.hideButtonWhenAnswered = true;

    MinigameLook::Finish(scene);
}
