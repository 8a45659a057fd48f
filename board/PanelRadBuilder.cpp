// The wheel panel as the board scene shows it: a card at the right with the
// round, the player's picture and name, the wheel with its pointer and a hint.
#include <nlohmann/json.hpp>

#include "board/PanelRad.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenClip.h"
#include "state/DataManager.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using engine::GameObject;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {
// Where the pointer hangs from, as the art's wheel layout gives it.
glm::vec2 PointerPivot() {
    // With exceptions switched off, unreadable JSON yields a discarded value, which is not an
    // object, so the default pivot below is used.
    const nlohmann::json layout = nlohmann::json::parse(engine::Resources::LoadText("wheel"), nullptr, false);
    if (layout.is_object() && layout.contains("pointerPivot") && layout["pointerPivot"].is_array() &&
        layout["pointerPivot"].size() == 2)
        return {layout["pointerPivot"][0].get<float>(), layout["pointerPivot"][1].get<float>()};
    return {0.5f, 0.2364f};
}
} // namespace

// Builds the card's children first and adds the PanelRad last, because its references need the
// finished wheel, pointer, labels and animator. Round, Name and Icon stay empty until
// PanelRad::Show fills them, and no listener is attached to onRadStopped here.
GameObject& BuildPanelRad(GameObject& canvas) {
    GameObject& panel = W::Panel(canvas, "PanelRad", P::Cream, 48).gameObject();
    // Below the pause button at the top right.
    W::Rect(panel).SetBox({1, 0.5f}, {-40, 64}, {620, 920});
    panel.AddComponent<engine::CanvasGroup>();
    auto& animator = panel.AddComponent<engine::Animator>();
    // The hidden offset of 720 is more than the card's width of 620 plus its margin of 40, so the
    // card slides fully past the right edge. PanelRad switches between the two clips through the
    // bool.
    animator.BindBool("Show", engine::TweenClip::SlideFade({0, 0}, 1, 0.45f, engine::Ease::OutBack),
                      engine::TweenClip::SlideFade({720, 0}, 0, 0.35f, engine::Ease::InCubic));

    engine::Text& round = W::Label(panel, "Round", "", 44, P::Purple, engine::TextAnchor::MiddleCenter, true);
    W::Rect(round.gameObject()).SetBox({0.5f, 0}, {0, 34}, {560, 64});

    GameObject& who = W::Node("Player", panel);
    W::Rect(who).SetBox({0.5f, 0}, {0, 104}, {560, 104});
    engine::Image& icon = W::Node("Icon", who).AddComponent<engine::Image>();
    W::Rect(icon.gameObject()).SetBox({0, 0.5f}, {10, 0}, {100, 100});
    icon.SetRaycastTarget(false);
    engine::Text& name = W::Label(who, "Name", "", 36, P::Ink, engine::TextAnchor::MiddleLeft, true);
    // The left inset of 126 clears the icon, which ends at 110, by 16.
    W::Rect(name.gameObject()).Stretch(126, 0, 0, 0);
    name.SetWrap(true);
    name.SetBestFit(true, 24);

    // The wheel and the pointer are siblings under this node, so turning the wheel does not carry
    // the pointer along.
    GameObject& wheelArea = W::Node("WheelArea", panel);
    W::Rect(wheelArea).SetBox({0.5f, 0}, {0, 336}, {460, 460});
    engine::Image& wheel = W::Node("Wheel", wheelArea).AddComponent<engine::Image>();
    W::Rect(wheel.gameObject()).Stretch();
    wheel.SetSprite(engine::Resources::LoadSprite("sprite_wheel"));
    // The pointer's tip rests just inside the rim at twelve o'clock.
    const glm::vec2 size{120, 165};
    const glm::vec2 pivot = PointerPivot();
    engine::Image& pointer = W::Node("Pointer", wheelArea).AddComponent<engine::Image>();
    auto& pointerRect = W::Rect(pointer.gameObject());
    pointerRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    pointerRect.SetSizeDelta(size);
    // The pointer swings about its pivot, so PanelRad can tilt it with a plain rotation.
    pointerRect.SetPivot(pivot);
    // Distance from the pivot down to the tip, which lies at 0.9636 of the height: with the
    // default pivot 0.7272 of 165, about 120. The pivot then sits at -328 and the tip at -208, 22
    // inside the edge of the 460 wide area.
    const float tipFromPivot = (0.9636f - pivot.y) * size.y;
    pointerRect.SetAnchoredPosition({0, -208.0f - tipFromPivot});
    pointer.SetSprite(engine::Resources::LoadSprite("sprite_wheel_pointer"));
    pointer.SetRaycastTarget(false);

    engine::Text& hint = W::Label(panel, "Hint", "", 30, P::SoftInk, engine::TextAnchor::MiddleCenter);
    W::Rect(hint.gameObject()).SetBox({0.5f, 1}, {0, -22}, {560, 86});
    hint.SetWrap(true);
    // Without a DataManager the hint stays blank.
    if (auto* data = engine::Object::FindObjectOfType<DataManager>(true))
        hint.SetText(data->translation.component_wheel_info_instructions);

    auto& rad = panel.AddComponent<PanelRad>();
    rad.rad = &W::Rect(wheel.gameObject());
    rad.pointer = &pointerRect;
    rad.textRound = &round;
    rad.textName = &name;
    rad.imageIcon = &icon;
    rad.animator = &animator;
    rad.tick = engine::Resources::LoadClip("Audio/wheel_tick");
    return panel;
}
