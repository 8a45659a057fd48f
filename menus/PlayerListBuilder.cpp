/*
 * Builds the player list column in code and connects its parts to the PanelPlayerList component
 * that runs it. Build works on one panel, adding the title, the edit switch, the scrolling area,
 * the hint for an empty list and the new-player button, and stores each part the component needs
 * in its fields. No entries are made here: the component is given the function that makes them.
 * Sizes are fixed numbers that depend on each other, so moving one part usually means adjusting
 * its neighbours.
 */
#include "menus/PlayerListBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menus/MenuLook.h"
#include "menus/PanelPlayerList.h"
#include "menus/PlayerEntryTemplates.h"
#include "state/LocalizeText.h"
#include "widgets/ToggleLook.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {
// Both heights also set the edges of the scrolling area, so a change here moves the list along
// with the header or the button.
constexpr float kHeaderHeight = 120;
constexpr float kButtonHeight = 104;


// The pencil switch: cream while off, orange while the list is in edit mode.
Toggle& EditSwitch(GameObject& parent) {
    GameObject& o = W::Node("Toggle Edit", parent);
    W::Rect(o).SetBox({1, 0.5f}, {-20, 0}, {92, 92});
    auto& back = o.AddComponent<Image>();
    // Half of the switch's 92, which makes it a full circle.
    back.SetCornerRadius(46);
    back.SetShadow({0, 5}, P::Line);
    auto& toggle = o.AddComponent<Toggle>();
    GameObject& icon = W::Node("Icon", o);
    W::Rect(icon).Stretch(10, 10, 10, 10);
    auto& iconImage = icon.AddComponent<Image>();
    iconImage.SetSprite(MenuLook::Art("sprite_icon_edit"));
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    // The background gets no colour of its own above; both of its colours are given to this
    // component.
    auto& look = o.AddComponent<ToggleLook>();
    look.toggle = &toggle;
    look.background = &back;
    look.backgroundOn = P::Orange;
    look.backgroundOff = P::Cream;
    return toggle;
}
} // namespace

PanelPlayerList& PlayerListBuilder::Build(GameObject& parent, float top, float margin) {
    Image& panel = W::Panel(parent, "PanelPlayerList", P::Paper, 40);
    RectTransform& rt = W::Rect(panel.gameObject());
    rt.SetAnchors({0, 0}, {0, 1});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({margin, top});
    // The panel is anchored over the parent's full height, so its height is given as a difference.
    // In a parent 1080 high, with top 150 and margin 20, it is 1080 - 170 = 910 high and ends 20
    // above the bottom.
    rt.SetSizeDelta({kWidth, -(top + margin)});
    auto& list = panel.gameObject().AddComponent<PanelPlayerList>();

    Text& info = W::Label(panel.gameObject(), "Title", "", 36, P::Purple, TextAnchor::MiddleLeft, true);
    W::Rect(info.gameObject()).SetAnchors({0, 0}, {1, 0});
    W::Rect(info.gameObject()).SetPivot({0, 0});
    W::Rect(info.gameObject()).SetAnchoredPosition({30, 14});
    // The title starts at 30 and is 160 narrower than the panel, so it ends 130 before the right
    // edge. The edit switch takes 20 + 92 = 112 of that, which leaves a gap of 18.
    W::Rect(info.gameObject()).SetSizeDelta({-160, kHeaderHeight - 20});
    info.SetBestFit(true, 24);
    list.textInfo = &info;

    GameObject& header = W::Node("Header", panel.gameObject());
    W::Rect(header).SetAnchors({0, 0}, {1, 0});
    W::Rect(header).SetPivot({0.5f, 0});
    W::Rect(header).SetSizeDelta({0, kHeaderHeight});
    list.toggleEditPlayers = &EditSwitch(header);

    const W::ScrollList scrollList = W::MakeScrollList(panel.gameObject(), "Scroll View", P::Cream, 28);
    // The button below takes 104 plus its 22 from the bottom edge, 126 in all. The list stops at
    // 104 + 36 = 140, which leaves 14 between them.
    W::Rect(scrollList.view).Stretch(18, kHeaderHeight, 18, kButtonHeight + 36);
    auto& column = scrollList.content.AddComponent<VerticalLayoutGroup>();
    column.padding = {10, 10, 10, 10};
    column.spacing = 6;
    // The column sets the width of the rows, so the 100 given in ListEntry is only a starting
    // value.
    column.controlChildWidth = true;
    column.fitHeight = true;
    list.transformPlayerList = &W::Rect(scrollList.content);
    list.prefabPlayerListObject = PlayerEntryTemplates::ListEntry;

    // The hint hangs in the view and not in the content, so the column does not lay it out among
    // the rows.
    Text& empty = MenuLook::Localized(scrollList.view, "Empty", "component_playerscrollview_empty", 34, P::SoftInk,
                                      TextAnchor::MiddleCenter, false);
    W::Rect(empty.gameObject()).Stretch(40, 40, 40, 40);
    list.emptyHint = &empty.gameObject();

    Button& add = W::MakeButton(panel.gameObject(), "Button New Player", "", P::Green, 38);
    RectTransform& art = W::Rect(add.gameObject());
    art.SetAnchors({0, 1}, {1, 1});
    art.SetPivot({0.5f, 1});
    art.SetAnchoredPosition({0, -22});
    art.SetSizeDelta({-40, kButtonHeight});
    // The button was made with an empty text; its label gets the wording through the key set here.
    if (auto* label = add.gameObject().GetComponentInChildren<Text>()) {
        label->gameObject().AddComponent<LocalizeText>().parameterName = "component_playerscrollview_button_createplayer";
        // The left edge of 100 keeps the label clear of the icon, which ends at 18 + 76 = 94.
        W::Rect(label->gameObject()).Stretch(100, 0, 20, 4);
    }
    GameObject& icon = W::Node("Icon", add.gameObject());
    W::Rect(icon).SetBox({0, 0.5f}, {18, -2}, {76, 76});
    auto& iconImage = icon.AddComponent<Image>();
    iconImage.SetSprite(MenuLook::Art("sprite_icon_add_player"));
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    list.buttonNewPlayer = &add;
    return list;
}
