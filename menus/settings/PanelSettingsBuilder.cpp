/*
 * Builds the settings panel in code and connects its widgets to the fields of PanelSettings.
 * BuildPanelSettings makes the root with the controller and the mix store, then adds the row of
 * switches at the top, the hint for picking a player and the player's card, and puts the link form
 * on the topmost ancestor. BuildCard hands the mix store on to the slider, so the store must be
 * set before it runs. Card and root are switched off once filled: the card waits for a picked
 * player, the root for being shown.
 */
#include "menus/settings/PanelSettingsBuilder.h"

#include <string>

#include "core/QuestionCourse.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/PanelPlayerList.h"
#include "menus/scoreboard/CardPieces.h"
#include "menus/settings/CourseMixStore.h"
#include "menus/settings/LinkPanelBuilder.h"
#include "menus/settings/MultiSlider.h"
#include "menus/settings/MultiSliderHandle.h"
#include "menus/settings/PanelLinkQuillo.h"
#include "menus/settings/PanelSettings.h"
#include "menus/settings/ToggleStateText.h"
#include "state/LocalizeText.h"
#include "widgets/ArtPalette.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/PopupFrame.h"
#include "menus/settings/TextSizeChoice.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

constexpr float kPad = 40;
// The switches in a row, the line about reading aloud below them.
constexpr float kSoundsHeight = 236;
// Space between the switches and the card, whose top edge is therefore at 236 + 24 = 260.
constexpr float kGap = 24;
// The course-mix bar in its own units, in which the slider's margin (50) counts too.
constexpr float kBarWidth = 1000;
constexpr float kBarHeight = 116;
// Width of a handle's touch area, more than twice that of its 40-unit knob.
constexpr float kHandleHit = 96;
constexpr float kSwitchWidth = 270;
// With the left padding and three switches the row takes 40 + 3 x 270 + 400 = 1250 units, so a
// wider switch pushes this choice to the right.
constexpr float kTextSizeWidth = 400;

// One app-wide switch: its title, the switch and the word for its state.
Toggle& SoundSwitch(GameObject& parent, const std::string& name, const std::string& key, float left, Color color) {
    GameObject& item = W::Node(name, parent);
    W::Rect(item).SetBox({0, 0}, {left, 30}, {kSwitchWidth, 130});
    Text& title = PopupFrame::Localized(item, "Title", key, 36, P::Ink, true);
    W::Rect(title.gameObject()).SetBox({0, 0}, {0, 0}, {kSwitchWidth, 50});
    // The title stays on one line and shrinks if a translation is long, since a second line would
    // run into the switch below.
    title.SetWrap(false);
    title.SetBestFit(true, 22);
    Toggle& toggle = W::MakeSwitch(item, "Switch", color);
    // The switch starts at 66, below the 50-high title. The word for its state starts at 128,
    // which is 16 past the 112-wide switch, and gets the remaining 270 - 128 = 142 units.
    W::Rect(toggle.gameObject()).SetBox({0, 0}, {0, 66}, {112, 56});
    Text& state = W::Label(item, "State", "", 32, color, TextAnchor::MiddleLeft, true);
    W::Rect(state.gameObject()).SetBox({0, 0}, {128, 66}, {kSwitchWidth - 128, 56});
    auto& words = item.AddComponent<ToggleStateText>();
    words.toggle = &toggle;
    words.text = &state;
    return toggle;
}

void BuildSounds(GameObject& root, PanelSettings& panel) {
    Image& card = W::Panel(root, "Sounds", P::Paper, 40);
    RectTransform& rt = W::Rect(card.gameObject());
    // Anchored to both sides at the top: the width follows the parent, with a size delta of 0, and
    // the height is fixed at 236.
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetSizeDelta({0, kSoundsHeight});
    card.SetRaycastTarget(false);
    GameObject& c = card.gameObject();
    // The switches start at 40, 310 and 580, and the text-size choice follows at 850.
    panel.toggleSound = &SoundSwitch(c, "Music", "component_settings_sounds_title", kPad, P::Teal);
    panel.toggleEffects =
        &SoundSwitch(c, "Effects", "component_settings_soundeffects_title", kPad + kSwitchWidth, P::Teal);
    panel.toggleReadText =
        &SoundSwitch(c, "ReadText", "component_settings_sounds_read_title", kPad + 2 * kSwitchWidth, P::Purple);
    // Bigger text for a child who needs it, beside the sound switches.
    TextSizeChoice& textSize = BuildTextSizeChoice(c);
    W::Rect(textSize.gameObject()).SetBox({0, 0}, {kPad + 3 * kSwitchWidth, 30}, {kTextSizeWidth, 130});
    Text& info = PopupFrame::Localized(c, "ReadInfo", "component_settings_sounds_read_info", 26, P::SoftInk);
    RectTransform& irt = W::Rect(info.gameObject());
    irt.SetAnchors({0, 0}, {1, 1});
    irt.SetPivot({0, 0});
    // The row above ends at 30 + 130 = 160, so the line starts at 170 and has 236 - 170 - 14 = 52
    // units of height.
    irt.Stretch(kPad, 170, kPad, 14);
    info.SetAlignment(TextAnchor::MiddleLeft);
    info.SetWrap(false);
    info.SetBestFit(true, 18);
}

// One course part of the bar, with its label inside a holder of its own.
RectTransform& Part(GameObject& bar, int k, Color color, Text*& label) {
    GameObject& part = W::Node("Part" + std::to_string(k), bar);
    RectTransform& rt = W::Rect(part);
    // Anchor and pivot lie on the left edge, so a part is placed by its left side and grows to the
    // right; its height follows the bar.
    rt.SetAnchors({0, 0}, {0, 1});
    rt.SetPivot({0, 0.5f});
    // Four equal parts of 1000 / 4 = 250 to begin with.
    rt.SetSizeDelta({kBarWidth / 4, 0});
    auto& image = part.AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(18);
    image.SetShadow({0, 6}, WidgetArt::Darker(color, 0.75f));
    image.SetRaycastTarget(false);
    GameObject& holder = W::Node("Label", part);
    W::Rect(holder).Stretch(24, 6, 24, 10);
    Text& text = W::Label(holder, "Text", "", 32, Color::White(), TextAnchor::MiddleCenter, true);
    W::Rect(text.gameObject()).Stretch();
    text.SetBestFit(true, 14);
    text.SetShadow({0, 2}, WidgetArt::Darker(color, 0.55f).WithAlpha(0.7f));
    // The label goes out through the parameter, because the return value carries the part's
    // rectangle; the slider needs both.
    label = &text;
    return rt;
}

MultiSliderHandle& Handle(GameObject& bar, int i) {
    GameObject& handle = W::Node("Handle" + std::to_string(i), bar);
    RectTransform& rt = W::Rect(handle);
    // With the anchor on the bar's left edge and the pivot in the middle, the anchored x is the
    // distance from that edge to the handle's centre.
    rt.SetAnchors({0, 0.5f}, {0, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    // 116 + 64 = 180 high, so the touch area reaches 32 beyond the bar above and below; the knob,
    // 160 high, reaches 22.
    rt.SetSizeDelta({kHandleHit, kBarHeight + 64});
    // A finger-sized hit area around a slim knob.
    auto& hit = handle.AddComponent<Image>();
    // Invisible, but its raycasts are not switched off as those of the knob and grips are, so the
    // touch lands on the object that carries MultiSliderHandle.
    hit.SetColor(Color::Clear());
    GameObject& knob = W::Node("Knob", handle);
    W::Rect(knob).SetBox({0.5f, 0.5f}, {0, 0}, {40, kBarHeight + 44});
    auto& knobImage = knob.AddComponent<Image>();
    knobImage.SetColor(Color::White());
    knobImage.SetCornerRadius(20);
    knobImage.SetShadow({0, 5}, Color{0, 0, 0, 60}, 6);
    knobImage.SetRaycastTarget(false);
    for (int g = 0; g < 3; ++g) {
        GameObject& grip = W::Node("Grip" + std::to_string(g), knob);
        // The three grips sit at -16, 0 and 16 around the knob's centre.
        W::Rect(grip).SetBox({0.5f, 0.5f}, {0, static_cast<float>(g - 1) * 16}, {20, 6});
        auto& gripImage = grip.AddComponent<Image>();
        gripImage.SetColor(P::Line);
        gripImage.SetCornerRadius(3);
        gripImage.SetRaycastTarget(false);
    }
    return handle.AddComponent<MultiSliderHandle>();
}

MultiSlider& BuildSlider(GameObject& card, PanelSettings& panel) {
    GameObject& area = W::Node("Slider", card);
    // The top margin clears the info text, which ends at 100 + 70 = 170, and the bottom margin
    // clears the link button, which takes 40 + 92 = 132.
    W::Rect(area).Stretch(kPad, 190, kPad, 150);
    panel.panelSlider = &area;
    Text& title = PopupFrame::Localized(area, "Title", "component_settings_questionsliders_title", 34, P::Ink, true);
    W::Rect(title.gameObject()).SetBox({0.5f, 0}, {0, 0}, {kBarWidth, 48});
    Text& hint = PopupFrame::Localized(area, "Hint", "component_settings_questionsliders_info", 28, P::SoftInk);
    W::Rect(hint.gameObject()).SetBox({0.5f, 0}, {0, 272}, {kBarWidth, 44});
    hint.SetAlignment(TextAnchor::MiddleCenter);
    hint.SetBestFit(true, 18);

    GameObject& bar = W::Node("MultiSlider", area);
    // The bar spans 90 to 206 and the handles 58 to 238, which keeps them clear of the title,
    // ending at 48, and the hint, starting at 272.
    W::Rect(bar).SetBox({0.5f, 0}, {0, 90}, {kBarWidth, kBarHeight});
    auto& slider = bar.AddComponent<MultiSlider>();
    // The two end markers.
    GameObject& left = W::Node("HandleLeft", bar);
    W::Rect(left).SetBox({0, 0.5f}, {0, 0}, {2, kBarHeight});
    GameObject& right = W::Node("HandleRight", bar);
    W::Rect(right).SetBox({1, 0.5f}, {0, 0}, {2, kBarHeight});
    slider.handleLeft = &W::Rect(left);
    slider.handleRight = &W::Rect(right);
    const ArtPalette art = ArtPalette::Load();
    // Part k takes the colour of the course with enum value k, so the parts follow the order of
    // QuestionCourse. Fills and labels are added together and share an index. Four parts have
    // three borders, hence the three handles below.
    for (int k = 0; k < 4; ++k) {
        Text* label = nullptr;
        slider.fillColors.emplace_back(&Part(bar, k, art.Course(static_cast<QuestionCourse>(k)), label));
        slider.fillLabels.emplace_back(label);
    }
    // The handles last: they lie over the parts.
    for (int i = 0; i < 3; ++i) slider.multiSliderHandles.emplace_back(&Handle(bar, i));
    return slider;
}

void BuildCard(GameObject& root, PanelSettings& panel) {
    Image& card = W::Panel(root, "Card", P::Paper, 40);
    W::Rect(card.gameObject()).Stretch(0, kSoundsHeight + kGap, 0, 0);
    card.SetRaycastTarget(false);
    GameObject& c = card.gameObject();
    panel.popupSettings = &c;

    panel.playerAvatar = &CardPieces::Avatar(c, {kPad, 30}, 124);
    // Name and info start empty; ShowSettingsPopup fills them for each picked player.
    Text& name = W::Label(c, "Name", "", 50, P::Ink, TextAnchor::MiddleLeft, true);
    // Starts at 186, which is 22 past the avatar's right edge at 40 + 124 = 164.
    W::Rect(name.gameObject()).SetBox({0, 0}, {kPad + 146, 34}, {640, 64});
    name.SetWrap(false);
    name.SetBestFit(true, 26);
    panel.textPlayerName = &name;
    Text& info = W::Label(c, "Info", "", 28, P::SoftInk, TextAnchor::UpperLeft);
    W::Rect(info.gameObject()).SetBox({0, 0}, {kPad + 148, 100}, {700, 70});
    info.SetBestFit(true, 18);
    panel.textMixInfo = &info;
    Button& reset =
        CardPieces::KeyButton(c, "ButtonReset", "component_settings_questionsliders_button_reset", P::Orange);
    // Anchored to the top right corner, so the negative offset keeps the button 40 units inside
    // the card.
    W::Rect(reset.gameObject()).SetBox({1, 0}, {-kPad, 44}, {300, 88});
    panel.buttonReset = &reset;

    panel.multiSlider = &BuildSlider(c, panel);
    // The slider gets the same store the reset button uses, so both ways of changing the mix go
    // through one object.
    panel.multiSlider->mixStore = panel.mixStore;

    Button& link = CardPieces::KeyButton(c, "ButtonLinkQuillo", "component_settings_quillodata_title", P::Blue);
    W::Rect(link.gameObject()).SetBox({0, 1}, {kPad, -kPad}, {440, 92});
    panel.buttonLinkQuillo = &link;
    GameObject& unavailable = W::Node("LinkUnavailable", c);
    // The hint starts at 40 + 470 = 510, 30 past the link button's right edge at 480, so both fit
    // in one row when the button is locked.
    W::Rect(unavailable).SetBox({0, 1}, {kPad + 470, -kPad}, {680, 92});
    Text& why = PopupFrame::Localized(unavailable, "Text", "component_settings_quillodata_unavailable", 27, P::SoftInk);
    W::Rect(why.gameObject()).Stretch();
    why.SetAlignment(TextAnchor::MiddleLeft);
    why.SetBestFit(true, 18);
    panel.panelLinkUnavailable = &unavailable;
    c.SetActive(false);
}

void BuildPickPlayer(GameObject& root, PanelSettings& panel) {
    GameObject& hint = CardPieces::PickPlayerHint(root, "sprite_icon_settings", "component_settings_pickplayer");
    RectTransform& rt = W::Rect(hint);
    rt.SetAnchors({0.5f, 0}, {0.5f, 0});
    rt.SetPivot({0.5f, 0});
    // 236 + 24 + 120 = 380 from the top, which is 120 below the card's upper edge.
    // ShowSettingsPopup shows either this hint or the card.
    rt.SetAnchoredPosition({0, kSoundsHeight + kGap + 120});
    panel.panelPickPlayer = &hint;
}

GameObject& CanvasOf(GameObject& area) {
    // Climbs until an object has no parent; an area without one is returned itself.
    GameObject* top = &area;
    while (top->parent()) top = top->parent();
    return *top;
}

} // namespace

GameObject& BuildPanelSettings(GameObject& area, PanelPlayerList& list) {
    GameObject& root = W::Node("PanelSettings", area);
    W::Rect(root).Stretch();
    auto& panel = root.AddComponent<PanelSettings>();
    panel.panelPlayerList = &list;
    panel.mixStore = &root.AddComponent<CourseMixStore>();
    BuildSounds(root, panel);
    BuildPickPlayer(root, panel);
    BuildCard(root, panel);
    // Built on the topmost ancestor and not under root, so the form is not laid out inside the
    // settings area.
    panel.panelLinkQuillo = &LinkPanelBuilder::Build(CanvasOf(area));
    root.SetActive(false);
    return root;
}
