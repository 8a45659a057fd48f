/*
 * Puts the start panel together from widget-kit nodes and hands its parts to PanelStartGame. Build
 * makes only the frame: title, hint, an empty slot row and the start buttons. Slots and cards come
 * later through two template functions: PanelStartGame gets SlotTemplate, and the PlayerCardEmpty
 * on a slot gets CardTemplate, so each call makes a new object with its own wiring. Offsets run
 * right and down, so a y anchor of 1 is the bottom edge and takes negative offsets.
 */
#include "menus/StartGameBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuLook.h"
#include "menus/PanelPlayerList.h"
#include "menus/PanelStartGame.h"
#include "menus/PlayerCard.h"
#include "menus/PlayerCardEmpty.h"
#include "state/LocalizeText.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

// The slot row's height and the distance the cards slide are taken from this size, so they follow
// a change here.
constexpr glm::vec2 kSlotSize{284, 255};


// A small picture and a number in the card's bottom row.
Text& Figure(GameObject& parent, const std::string& name, const std::string& icon, glm::vec2 anchor, float x) {
    GameObject& o = W::Node(name, parent);
    W::Rect(o).SetBox(anchor, {x, -16}, {120, 52});
    GameObject& picture = W::Node("Icon", o);
    W::Rect(picture).SetBox({0, 0.5f}, {0, 0}, {48, 52});
    auto& image = picture.AddComponent<Image>();
    // The points are a star, as on the board's score strip.
    image.SetSprite(icon.empty() ? WidgetArt::Star("menu_points_star", P::Yellow) : MenuLook::Art(icon));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    Text& value = W::Label(o, "Value", "0", 34, P::Ink, TextAnchor::MiddleLeft, true);
    // Starts 54 in, which leaves 6 between the 48 wide icon and the number, and 66 of the 120 for
    // the digits.
    W::Rect(value.gameObject()).Stretch(54, 0, 0, 2);
    value.SetWrap(false);
    value.SetBestFit(true, 20);
    return value;
}

GameObject& CardTemplate(GameObject* parent) {
    GameObject& o = GameObject::Create("PlayerCard", parent);
    o.AddComponent<RectTransform>();
    auto& back = o.AddComponent<Image>();
    if (auto sprite = MenuLook::Art("sprite_player_card")) {
        back.SetSprite(sprite);
        back.SetType(Image::Type::Sliced);
    } else {
        back.SetColor(P::Paper);
        back.SetCornerRadius(30);
    }
    o.AddComponent<CanvasGroup>();
    auto& card = o.AddComponent<PlayerCard>();

    Text& name = W::Label(o, "Name", "", 34, P::Ink, TextAnchor::MiddleCenter, true);
    RectTransform& nrt = W::Rect(name.gameObject());
    nrt.SetAnchors({0, 0}, {1, 0});
    nrt.SetPivot({0.5f, 0});
    nrt.SetAnchoredPosition({0, 8});
    nrt.SetSizeDelta({-70, 66});
    // A long name takes two lines before it gets smaller.
    name.SetBestFit(true, 18);
    card.textPlayerName = &name;

    GameObject& face = W::Node("Avatar", o);
    // The top inset of 82 clears the name, which ends at 8 + 66 = 74.
    W::Rect(face).Stretch(40, 82, 40, 58);
    auto& faceImage = face.AddComponent<Image>();
    faceImage.SetSprite(MenuLook::Art("sprite_avatar_empty"));
    faceImage.SetPreserveAspect(true);
    faceImage.SetRaycastTarget(false);
    card.imagePlayerAvatar = &faceImage;

    card.textTotalScore = &Figure(o, "Score", "", {0, 1}, 22);
    card.textPlayerAchievements = &Figure(o, "Medals", "sprite_medal_2", {1, 1}, -22);

    Button& remove = MenuLook::IconButton(o, "Button Remove", "sprite_icon_close", 62);
    // Shifted 10 right and 10 up, so the button sticks out over the card's top right corner.
    W::Rect(remove.gameObject()).SetBox({1, 0}, {10, -10}, {62, 62});
    card.buttonRemove = &remove;

    auto& animator = o.AddComponent<Animator>();
    animator.BindTrigger("Show", TweenClip::ScalePop(0.5f, 0.32f));
    animator.BindTrigger("Stay", TweenClip::Rest(0.01f));
    TweenClip moveShow = TweenClip::SlideTo({0, 0}, 0.35f, Ease::OutCubic);
    // SlideTo gives only the end, the card's resting place, so the start is set here: 284 × 1.1 =
    // 312.4 to the right. That is about one slot plus the row's spacing of 28 (312), so the card
    // seems to come from the next slot. The clip must have a first track for this.
    moveShow.tracks.front().from = glm::vec2{kSlotSize.x * 1.1f, 0};
    animator.BindTrigger("MoveShow", moveShow);
    TweenClip hide = TweenClip::ScaleTo(0.4f, 0.3f, Ease::InCubic);
    // The fade joins the scaling as a further track with the same 0.3 s, so both end together.
    hide.tracks.push_back(TweenClip::Fade(0, 0.3f).tracks.front());
    animator.BindTrigger("Hide", hide);
    // Leaves to the left by the distance MoveShow comes in from the right, in the same 0.35 s.
    animator.BindTrigger("MoveHide", TweenClip::SlideFade({-kSlotSize.x * 1.1f, 0}, 0, 0.35f, Ease::InOutCubic));
    return o;
}

GameObject& SlotTemplate(GameObject* parent) {
    GameObject& o = GameObject::Create("Slot", parent);
    o.AddComponent<RectTransform>().SetSizeDelta(kSlotSize);
    auto& image = o.AddComponent<Image>();
    if (auto sprite = MenuLook::Art("sprite_player_slot_empty")) {
        image.SetSprite(sprite);
        image.SetPreserveAspect(true);
    } else {
        image.SetColor(P::Cream);
        image.SetCornerRadius(30);
    }
    image.SetRaycastTarget(false);
    o.AddComponent<PlayerCardEmpty>().prefabPlayerCard = CardTemplate;
    return o;
}


} // namespace

PanelStartGame& StartGameBuilder::Build(GameObject& area, PanelPlayerList& list) {
    Image& panel = W::Panel(area, "PanelStartGame", P::Paper, 40);
    W::Rect(panel.gameObject()).Stretch();
    auto& start = panel.gameObject().AddComponent<PanelStartGame>();
    start.panelPlayerList = &list;

    Text& title = W::Label(panel.gameObject(), "Title", "", 60, P::Purple, TextAnchor::MiddleCenter, true);
    RectTransform& trt = W::Rect(title.gameObject());
    trt.SetAnchors({0, 0}, {1, 0});
    trt.SetPivot({0.5f, 0});
    trt.SetAnchoredPosition({0, 50});
    trt.SetSizeDelta({-80, 90});
    title.SetBestFit(true, 30);
    start.textTitle = &title;

    Text& hint = MenuLook::Localized(panel.gameObject(), "Hint", "component_player_slots_hint", 32, P::SoftInk,
                           TextAnchor::MiddleCenter, false);
    RectTransform& hrt = W::Rect(hint.gameObject());
    hrt.SetAnchors({0, 0}, {1, 0});
    hrt.SetPivot({0.5f, 0});
    // The hint takes 140 to 190, directly below the title, which ends at 50 + 90 = 140; moving one
    // means moving the other.
    hrt.SetAnchoredPosition({0, 140});
    hrt.SetSizeDelta({-80, 50});

    GameObject& slots = W::Node("Slots", panel.gameObject());
    RectTransform& srt = W::Rect(slots);
    srt.SetAnchors({0, 0.5f}, {1, 0.5f});
    srt.SetAnchoredPosition({0, -10});
    srt.SetSizeDelta({-60, kSlotSize.y});
    auto& row = slots.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 28;
    row.childAlignment = TextAnchor::MiddleCenter;
    start.playerCardContainer = &slots;
    start.prefabPlayerCardEmpty = SlotTemplate;

    GameObject& buttons = W::Node("Buttons", panel.gameObject());
    RectTransform& brt = W::Rect(buttons);
    brt.SetAnchors({0, 1}, {1, 1});
    brt.SetPivot({0.5f, 1});
    brt.SetAnchoredPosition({0, -56});
    brt.SetSizeDelta({-160, 124});
    auto& buttonRow = buttons.AddComponent<HorizontalLayoutGroup>();
    buttonRow.spacing = 40;
    buttonRow.childAlignment = TextAnchor::MiddleCenter;
    buttonRow.controlChildHeight = true;
    Button& exercise = MenuLook::TextButton(buttons, "Button Start Exercise", "component_player_slots_button_start_practicegame", P::Green);
    // With the gaps the three buttons take 560 + 470 + 560 + 2 × 40 = 1670. The row is the panel's
    // width less 160, so the panel has to be 1830 wide to hold them side by side at full size.
    W::Rect(exercise.gameObject()).SetSizeDelta({560, 124});
    Button& board = MenuLook::TextButton(buttons, "Button Start Game", "component_player_slots_button_start_boardgame", P::Green);
    W::Rect(board.gameObject()).SetSizeDelta({470, 124});
    Button& ar = MenuLook::TextButton(buttons, "Button Start AR", "component_player_slots_button_start_boardgameAR", P::Blue);
    W::Rect(ar.gameObject()).SetSizeDelta({560, 124});
    start.buttonExercise = &exercise;
    start.buttonNAR = &board;
    start.buttonAR = &ar;

    // Done last, when the fields above are set, so the panel is fully wired before it is first
    // shown.
    panel.gameObject().SetActive(false);
    return start;
}
