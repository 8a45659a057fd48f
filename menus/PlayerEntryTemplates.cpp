/*
 * Builds the two kinds of player entry in code, part by part. Each method creates the object with
 * its PlayerListObject and hands it pointers to the texts and images, which PlayerListObject::Init
 * later fills with the player's data. Both start from the same placeholder avatar.
 */
#include "menus/PlayerEntryTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuLook.h"
#include "menus/PlayerListObject.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {
constexpr float kRowHeight = 112;
constexpr float kAvatar = 88;

Image& Avatar(GameObject& parent) {
    GameObject& face = W::Node("Avatar", parent);
    auto& image = face.AddComponent<Image>();
    image.SetSprite(MenuLook::Art("sprite_avatar_empty"));
    image.SetPreserveAspect(true);
    // The picture takes no raycasts, so a tap on the face reaches the row behind it.
    image.SetRaycastTarget(false);
    return image;
}
} // namespace

GameObject& PlayerEntryTemplates::ListEntry(GameObject* parent) {
    GameObject& entry = GameObject::Create("Player", parent);
    entry.AddComponent<RectTransform>().SetSizeDelta({100, kRowHeight});
    // The whole row is the hit area.
    auto& hit = entry.AddComponent<Image>();
    // Fully transparent, yet it takes the taps. The frame, background, avatar and check mark have
    // their raycasts off so as not to stand in its way.
    hit.SetColor(Color::Clear());
    auto& item = entry.AddComponent<PlayerListObject>();

    GameObject& frame = W::Node("Selected Frame", entry);
    W::Rect(frame).Stretch();
    auto& frameImage = frame.AddComponent<Image>();
    frameImage.SetColor(P::Orange);
    frameImage.SetCornerRadius(30);
    frameImage.SetRaycastTarget(false);

    GameObject& back = W::Node("Background", entry);
    W::Rect(back).Stretch(6, 6, 6, 6);
    auto& backImage = back.AddComponent<Image>();
    backImage.SetColor(P::Paper);
    // The background leaves 6 free on each side, so the frame behind it shows as a ring 6 wide.
    // The radius is smaller by the same 6 (30 - 6 = 24), which keeps the ring even around the
    // corners.
    backImage.SetCornerRadius(24);
    backImage.SetShadow({0, 4}, P::Line);
    backImage.SetRaycastTarget(false);

    Image& avatar = Avatar(entry);
    W::Rect(avatar.gameObject()).SetBox({0, 0.5f}, {18, 0}, {kAvatar, kAvatar});

    Text& name = W::Label(entry, "Name", "", 38, P::Ink, TextAnchor::LowerLeft, true);
    // The avatar ends at 18 + 88 = 106, and the text starts 18 further on at 124. In the row of
    // 112 the name runs from 12 to 60 and the grade from 62 to 102. The 86 at the right keep clear
    // of the check mark, which needs 18 + 60 = 78.
    W::Rect(name.gameObject()).Stretch(124, 12, 86, 52);
    name.SetWrap(false);
    name.SetBestFit(true, 22);
    Text& grade = W::Label(entry, "Grade", "", 26, P::SoftInk, TextAnchor::UpperLeft);
    W::Rect(grade.gameObject()).Stretch(124, 62, 86, 10);
    grade.SetWrap(false);
    grade.SetBestFit(true, 18);

    GameObject& check = W::Node("Selected Check", entry);
    W::Rect(check).SetBox({1, 0.5f}, {-18, 0}, {60, 60});
    auto& checkImage = check.AddComponent<Image>();
    checkImage.SetSprite(MenuLook::Art("sprite_icon_check"));
    checkImage.SetPreserveAspect(true);
    checkImage.SetRaycastTarget(false);

    auto& button = entry.AddComponent<Button>();
    // The tint goes to the background, since the row's own image is transparent.
    button.SetTargetGraphic(&backImage);
    button.highlightedColor = Color{255, 250, 240, 255};
    button.pressedColor = Color{240, 230, 215, 255};
    auto& animator = entry.AddComponent<Animator>();
    // The name must match the one PlayerListObject::Shake sets.
    animator.BindBool("Shake", TweenClip::Shake({3, 2}, 7, 0.6f, true), TweenClip::Rest());

    item.button = &button;
    item.textPlayerName = &name;
    item.textPlayerGrade = &grade;
    item.playerAvatar = &avatar;
    item.selectedVisuals = {&frame, &check};
    frame.SetActive(false);
    check.SetActive(false);
    return entry;
}

GameObject& PlayerEntryTemplates::RosterEntry(GameObject* parent) {
    GameObject& entry = GameObject::Create("Player", parent);
    entry.AddComponent<RectTransform>().SetSizeDelta({176, 210});
    // There is no button and no grade text here, and Init skips the parts that are not set.
    auto& item = entry.AddComponent<PlayerListObject>();
    Image& avatar = Avatar(entry);
    W::Rect(avatar.gameObject()).SetBox({0.5f, 0}, {0, 6}, {148, 148});
    Text& name = W::Label(entry, "Name", "", 30, P::Ink, TextAnchor::UpperCenter, true);
    RectTransform& nrt = W::Rect(name.gameObject());
    nrt.SetAnchors({0, 1}, {1, 1});
    nrt.SetPivot({0.5f, 1});
    // The name takes the bottom 56 of the tile: 210 - 56 = 154, exactly where the avatar ends (6 +
    // 148).
    nrt.SetSizeDelta({0, 56});
    // A long name takes two lines before it gets smaller.
    name.SetBestFit(true, 20);
    item.textPlayerName = &name;
    item.playerAvatar = &avatar;
    return entry;
}
