/*
 * Builds the main menu in code: the title at the top, the row of purposes in the middle, the
 * players' roster at the bottom and two round buttons at the upper right. Positions grow downward,
 * so an offset from a lower edge is negative. BuildMainMenuScene puts the controllers on the
 * canvas first, because the purposes and their click handlers need them. The table kPurposes feeds
 * both the row and MainMenuPictureNames. Click subscriptions go to the canvas's MenuBindings,
 * which keeps them alive after the builder returns.
 */
#include "menus/MainMenuScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/CanvasMainMenu.h"
#include "menus/MenuBindings.h"
#include "menus/MenuLook.h"
#include "menus/PanelMainMenu.h"
#include "menus/PanelPlayerRoster.h"
#include "menus/PlayerEntryTemplates.h"
#include "widgets/PanelHelpMainMenu.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

constexpr float kMargin = 24;
constexpr float kTop = 200;
constexpr glm::vec2 kPurposeSize{404, 400};
constexpr float kPurposeGap = 40;
constexpr float kExplanationHeight = 116;
// With the margin of 24 this puts the roster's top at 1080 - 24 - 290 = 766 when the safe area is
// the full canvas. The purposes end at 200 + 532 = 732, so 34 units stay free.
constexpr float kRosterHeight = 290;

// One row of the purpose table. `label` and `explanation` are translation keys and `icon` is an
// art name, none of them text to show. `open` is a member function pointer that the click handler
// calls on the scene's CanvasMainMenu.
struct Purpose {
    const char* name;
    const char* label;
    const char* explanation;
    const char* icon;
    Color color;
    void (CanvasMainMenu::*open)();
};

// The four purposes in the order (and colours) the help panel explains them.
const std::array<Purpose, 4> kPurposes{{
    {"Practice", "component_navigationbar_button_practice", "scene_start_overlay_practice", "sprite_icon_edit",
     P::Green, &CanvasMainMenu::OnButtonExerciseClick},
    {"Play", "component_navigationbar_button_play", "scene_start_overlay_play", "sprite_wheel", P::Orange,
     &CanvasMainMenu::OnButtonPlayClick},
    {"Score", "component_navigationbar_button_scoreboard", "scene_start_overlay_score", "sprite_medal_2", P::Blue,
     &CanvasMainMenu::OnButtonScoreClick},
    {"Parents", "component_navigationbar_button_settings", "scene_start_overlay_parents", "sprite_icon_settings",
     P::Purple, &CanvasMainMenu::OnButtonSettingsClick},
}};

void BuildTitle(GameObject& parent) {
    GameObject& logo = W::Node("Logo", parent);
    W::Rect(logo).SetBox({0, 0}, {kMargin + 10, kMargin}, {150, 150});
    auto& logoImage = logo.AddComponent<Image>();
    logoImage.SetSprite(MenuLook::Art("sprite_app_icon"));
    logoImage.SetPreserveAspect(true);
    logoImage.SetRaycastTarget(false);
    Text& title = MenuLook::Localized(parent, "Title", "scene_mainmenu_title", 110, P::Purple,
                                      TextAnchor::MiddleLeft, true);
    W::Rect(title.gameObject()).SetBox({0, 0}, {kMargin + 190, kMargin}, {900, 150});
    title.SetShadow({0, 6}, Color::White());
    title.SetWrap(false);
}

// One purpose: a big coloured button with its picture and name, and below
// it the explanation that the info button shows and hides.
Button& BuildPurpose(GameObject& row, const Purpose& purpose, PanelMainMenu& explanations) {
    GameObject& column = W::Node(purpose.name, row);
    // The height is 400 + 16 + 116 = 532: the button hangs from the top and the explanation stands
    // on the bottom, which leaves the 16 between them. BuildMainMenuScene repeats this sum for the
    // row, so the two have to change together.
    W::Rect(column).SetSizeDelta({kPurposeSize.x, kPurposeSize.y + kExplanationHeight + 16});

    Image& face = W::Panel(column, "Button", purpose.color, 54);
    face.SetShadow({0, 12}, WidgetArt::Darker(purpose.color, 0.7f));
    W::Rect(face.gameObject()).SetBox({0.5f, 0}, {0, 0}, kPurposeSize);
    auto& button = face.gameObject().AddComponent<Button>();
    button.highlightedColor = Color{255, 255, 255, 255};
    button.pressedColor = Color{230, 230, 230, 255};
    GameObject& icon = W::Node("Icon", face.gameObject());
    W::Rect(icon).SetBox({0.5f, 0}, {0, 40}, {220, 220});
    auto& iconImage = icon.AddComponent<Image>();
    iconImage.SetSprite(MenuLook::Art(purpose.icon));
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    Text& label = MenuLook::Localized(face.gameObject(), "Label", purpose.label, 64, Color::White(),
                                      TextAnchor::MiddleCenter, true);
    // A strip along the button's lower edge, 404 - 40 = 364 wide and 100 high, ending 26 above it.
    // It covers 274 to 374 and so clears the icon, which ends at 40 + 220 = 260.
    RectTransform& lrt = W::Rect(label.gameObject());
    lrt.SetAnchors({0, 1}, {1, 1});
    lrt.SetPivot({0.5f, 1});
    lrt.SetAnchoredPosition({0, -26});
    lrt.SetSizeDelta({-40, 100});
    label.SetShadow({0, 4}, WidgetArt::Darker(purpose.color, 0.6f).WithAlpha(0.7f));
    label.SetWrap(false);
    label.SetBestFit(true, 32);

    Image& bubble = W::Panel(column, "Explanation", P::Paper, 30);
    bubble.SetRaycastTarget(false);
    W::Rect(bubble.gameObject()).SetBox({0.5f, 1}, {0, 0}, {kPurposeSize.x, kExplanationHeight});
    Text& text = MenuLook::Localized(bubble.gameObject(), "Text", purpose.explanation, 32, P::Ink,
                                     TextAnchor::MiddleCenter, false);
    W::Rect(text.gameObject()).Stretch(20, 8, 20, 8);
    text.SetBestFit(true, 20);
    // The bool `Show` picks the clip: true brings the bubble to its place at full opacity in 0.3
    // s, false fades it out in 0.2 s while it moves 30 up, towards the button.
    auto& animator = bubble.gameObject().AddComponent<Animator>();
    animator.BindBool("Show", TweenClip::SlideFade({0, 0}, 1, 0.3f, Ease::OutBack),
                      TweenClip::SlideFade({0, -30}, 0, 0.2f, Ease::InCubic));
    // PanelMainMenu reaches the bubbles through this list, which gets one entry per purpose, in
    // table order.
    explanations.panelBacks.emplace_back(&animator);
    return button;
}

PanelPlayerRoster& BuildRoster(GameObject& parent) {
    Image& panel = W::Panel(parent, "PanelPlayerRoster", P::Paper.WithAlpha(0.92f), 44);
    RectTransform& rt = W::Rect(panel.gameObject());
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetAnchoredPosition({0, -kMargin});
    rt.SetSizeDelta({-2 * kMargin, kRosterHeight});
    panel.SetRaycastTarget(false);
    auto& roster = panel.gameObject().AddComponent<PanelPlayerRoster>();
    roster.display = &panel.gameObject();
    roster.entryTemplate = PlayerEntryTemplates::RosterEntry;

    Text& title = MenuLook::Localized(panel.gameObject(), "Title", "scene_mainmenu_title_players", 40, P::Purple,
                                      TextAnchor::MiddleLeft, true);
    W::Rect(title.gameObject()).SetBox({0, 0}, {36, 12}, {600, 58});

    GameObject& view = W::Node("Scroll View", panel.gameObject());
    W::Rect(view).Stretch(20, 68, 20, 12);
    view.AddComponent<RectMask>();
    // An invisible surface to drag when the players do not fit.
    view.AddComponent<Image>().SetColor(Color::Clear());
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    GameObject& content = W::Node("Content", view);
    RectTransform& crt = W::Rect(content);
    // Tied to the view's left edge over its full height, with the pivot on that edge, so a wider
    // row extends to the right and the first player keeps its place. The width of 100 is a
    // starting value.
    crt.SetAnchors({0, 0}, {0, 1});
    crt.SetPivot({0, 0.5f});
    crt.SetSizeDelta({100, 0});
    auto& row = content.AddComponent<HorizontalLayoutGroup>();
    row.padding = {8, 8, 0, 0};
    row.spacing = 18;
    row.childAlignment = TextAnchor::MiddleLeft;
    row.fitWidth = true;
    scroll.SetContent(&crt);
    roster.container = &crt;
    return roster;
}

} // namespace

// Returns four fixed names plus the icon of each purpose, eight in all. A changed icon in the
// table is picked up here by itself, while the fixed names repeat literals used by the builders
// and must be kept equal to them.
std::vector<std::string> MainMenuPictureNames() {
    std::vector<std::string> names{"sprite_menu_background", "sprite_app_icon", "sprite_icon_help", "sprite_icon_info"};
    for (const Purpose& purpose : kPurposes) names.emplace_back(purpose.icon);
    return names;
}

void BuildMainMenuScene() {
    const MenuLook::Screen screen = MenuLook::MakeScreen();
    GameObject& canvasObject = *screen.canvas;
    GameObject& safe = *screen.safe;
    MenuBindings& bindings = *screen.bindings;
    auto& controller = canvasObject.AddComponent<CanvasMainMenu>();
    auto& explanations = canvasObject.AddComponent<PanelMainMenu>();
    BuildTitle(safe);

    GameObject& purposes = W::Node("Purposes", safe);
    RectTransform& prt = W::Rect(purposes);
    prt.SetAnchors({0.5f, 0}, {0.5f, 0});
    prt.SetPivot({0.5f, 0});
    prt.SetAnchoredPosition({0, kTop});
    // 4 * 404 + 3 * 40 = 1736 wide, which leaves 92 on either side of a 1920-wide canvas. The 4
    // and the 3 are not taken from kPurposes, so a fifth purpose needs them changed too.
    prt.SetSizeDelta({4 * kPurposeSize.x + 3 * kPurposeGap, kPurposeSize.y + kExplanationHeight + 16});
    auto& row = purposes.AddComponent<HorizontalLayoutGroup>();
    row.spacing = kPurposeGap;
    row.childAlignment = TextAnchor::UpperCenter;
    // The entrance: the purposes pop in once the players are on their way.
    auto& entrance = purposes.AddComponent<Animator>();
    entrance.BindTrigger("Show", TweenClip::ScalePop(0.94f, 0.25f));
    controller.animator = &entrance;
    for (const Purpose& purpose : kPurposes) {
        Button& button = BuildPurpose(purposes, purpose, explanations);
        // The handler outlives this function, so it keeps the controller as a Ref, tested before
        // the call, and its own copy of the member pointer.
        Ref<CanvasMainMenu> menu = &controller;
        const auto open = purpose.open;
        bindings.Keep(button.onClick.Subscribe([menu, open] {
            if (menu) (menu.get()->*open)();
        }));
    }

    BuildRoster(safe);

    Button& help = MenuLook::IconButton(safe, "Button Help", "sprite_icon_help", 112);
    W::Rect(help.gameObject()).SetBox({1, 0}, {-kMargin - 10, kMargin + 20}, {112, 112});
    Button& info = MenuLook::IconButton(safe, "Button Info", "sprite_icon_info", 112);
    W::Rect(info.gameObject()).SetBox({1, 0}, {-kMargin - 150, kMargin + 20}, {112, 112});
    // The capture refers to the component itself, not to a local object. It sits on the same
    // canvas as `bindings`, which drops the subscription in OnDestroy.
    bindings.Keep(info.onClick.Subscribe([&explanations] { explanations.OnInfoClick(); }));

    // Built on the canvas after the safe area, not inside it, so that it lies above the rest of
    // the menu.
    PanelHelpMainMenu& panelHelp = PanelHelpMainMenu::Build(canvasObject);
    Ref<PanelHelpMainMenu> helpRef = &panelHelp;
    bindings.Keep(help.onClick.Subscribe([helpRef] {
        if (helpRef) helpRef->Show();
    }));
    controller.panelHelp = &panelHelp;
}
