// Scene data of the tutorial: the welcome, how a turn goes, the turn order.
#include <array>

#include "board/panels/BoardPanels.h"
#include "board/panels/ImagePlayerOrder.h"
#include "board/panels/PanelLook.h"
#include "board/panels/PanelTutorial.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenClip.h"

using namespace engine;
using W = WidgetFactory;
using L = PanelLook;
namespace P = WidgetPalette;

namespace {

// The parts are placed by hand from the card's top: title 40 to 140, info 150 to 270, grade 272 to
// 320, tiles 336 to 486, order title 508 to 564, players 574 to 824, Continue 848 to 964 of 1000.
// Making one taller means moving those below it.
constexpr glm::vec2 kCardSize{1480, 1000};
constexpr glm::vec2 kEntrySize{230, 250};

// Scene builder for one player in the turn order. BuildTutorial does not run it but stores it in
// imagePlayerOrder, so the row starts empty and PanelTutorial holds what is needed to fill it.
GameObject& BuildEntry(GameObject* parent) {
    GameObject& o = W::Node("ImagePlayerOrder", *parent);
    W::Rect(o).SetSizeDelta(kEntrySize);
    auto& entry = o.AddComponent<ImagePlayerOrder>();
    GameObject& avatar = W::Node("Avatar", o);
    W::Rect(avatar).SetBox({0.5f, 0}, {0, 0}, {170, 170});
    auto& image = avatar.AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    entry.image = &image;

    GameObject& badge = W::Node("Order", o);
    // The badge is centred 70 left of the middle, so it spans 10 to 80 of the entry's 230 units
    // and overlaps the left side of the avatar, which starts at 30.
    W::Rect(badge).SetBox({0.5f, 0}, {-70, -6}, {70, 70});
    auto& disc = badge.AddComponent<Image>();
    disc.SetColor(P::Yellow);
    disc.SetCornerRadius(35);
    disc.SetShadow({0, 4}, WidgetArt::Darker(P::Yellow, 0.7f));
    disc.SetRaycastTarget(false);
    Text& number = W::Label(badge, "Text", "", 44, P::Ink, TextAnchor::MiddleCenter, true);
    W::Rect(number.gameObject()).Stretch(0, 0, 0, 4);
    entry.textOrder = &number;

    Text& name = W::Label(o, "Name", "", 36, P::Ink, TextAnchor::MiddleCenter, true);
    // The avatar takes 170 from the top and the name 70 from the bottom, which leaves 10 free in
    // the 250-unit entry.
    W::Rect(name.gameObject()).SetBox({0.5f, 1}, {0, 0}, {kEntrySize.x, 70});
    name.SetWrap(false);
    name.SetBestFit(true, 20);
    entry.textName = &name;
    return o;
}

// A tile picture with what it means, in the row of tile kinds.
void TileKind(GameObject& row, const std::string& name, const std::string& sprite, Color fallback,
              const std::string& key) {
    GameObject& o = W::Node(name, row);
    // Four kinds take 4 * 250 + 3 * 20 = 1060 of the row's 1100 units; a fifth would need a wider
    // row or narrower items.
    W::Rect(o).SetSizeDelta({250, 150});
    GameObject& tile = W::Node("Tile", o);
    W::Rect(tile).SetBox({0.5f, 0}, {0, 0}, {96, 96});
    auto& image = tile.AddComponent<Image>();
    image.SetRaycastTarget(false);
    // Each kind passes its own fallback colour, so the row still tells the kinds apart when the
    // art is missing.
    if (auto s = L::Art(sprite)) {
        image.SetSprite(s);
        image.SetPreserveAspect(true);
    } else {
        image.SetColor(fallback);
        image.SetCornerRadius(20);
    }
    Text& label = L::Localized(o, "Label", key, 30, P::Ink, true);
    W::Rect(label.gameObject()).SetBox({0.5f, 1}, {0, 0}, {250, 48});
    label.SetWrap(false);
    label.SetBestFit(true, 18);
}

GameObject& BuildTutorial(GameObject* parent) {
    GameObject& root = L::Overlay(*parent, "PanelTutorial", 0.55f);
    auto& panel = root.AddComponent<PanelTutorial>();
    panel.gong = Resources::LoadClip("Audio/gong");

    Image& card = L::Card(root, "Card", kCardSize);
    GameObject& c = card.gameObject();
    auto& cardIn = c.AddComponent<Animator>();
    cardIn.BindTrigger("Show", TweenClip::ScalePop(0.85f, 0.4f));
    // Fired here and not left to the panel, so the card pops in once the tutorial is built. The
    // clip is bound first, so that the trigger has something to start.
    cardIn.SetTrigger("Show");

    Text& title = L::Localized(c, "Title", "scene_intro_text", 76, P::Purple, true);
    W::Rect(title.gameObject()).SetBox({0.5f, 0}, {0, 40}, {1300, 100});
    title.SetWrap(false);
    title.SetBestFit(true, 40);
    Text& info = L::Localized(c, "Info", "scene_intro_info", 40, P::Ink);
    W::Rect(info.gameObject()).SetBox({0.5f, 0}, {0, 150}, {1260, 120});
    info.SetBestFit(true, 24);
    Text& grade = L::Localized(c, "Grade", "scene_intro_text_grade", 32, P::SoftInk);
    W::Rect(grade.gameObject()).SetBox({0.5f, 0}, {0, 272}, {1260, 48});
    grade.SetWrap(false);
    grade.SetBestFit(true, 20);

    GameObject& kinds = W::Node("Tiles", c);
    W::Rect(kinds).SetBox({0.5f, 0}, {0, 336}, {1100, 150});
    auto& kindRow = kinds.AddComponent<HorizontalLayoutGroup>();
    kindRow.spacing = 20;
    kindRow.childAlignment = TextAnchor::MiddleCenter;
    TileKind(kinds, "Math", "sprite_tile_math", P::Blue, "component_about_boardgame_tile_math");
    TileKind(kinds, "Language", "sprite_tile_language", P::Coral, "component_about_boardgame_tile_language");
    TileKind(kinds, "WO", "sprite_tile_wo", P::Green, "component_about_boardgame_tile_wo");
    TileKind(kinds, "Bonus", "sprite_tile_bonus", P::Yellow, "component_about_boardgame_tile_bonus");

    Text& orderTitle = L::Localized(c, "OrderTitle", "scene_intro_order", 40, P::Purple, true);
    W::Rect(orderTitle.gameObject()).SetBox({0.5f, 0}, {0, 508}, {1260, 56});
    GameObject& order = W::Node("PlayerOrder", c);
    // Wide enough for four players, 4 * 230 + 3 * 40 = 1040 of 1100 units; five would need 1310.
    W::Rect(order).SetBox({0.5f, 0}, {0, 574}, {1100, kEntrySize.y});
    auto& orderRow = order.AddComponent<HorizontalLayoutGroup>();
    orderRow.spacing = 40;
    orderRow.childAlignment = TextAnchor::MiddleCenter;
    auto& orderAnim = order.AddComponent<Animator>();
    // Only bound here, unlike the card's own trigger. PanelTutorial gets the row and this
    // animator, so the pop can wait until the row has entries.
    orderAnim.BindTrigger("Show", TweenClip::ScalePop(0.5f, 0.45f));
    panel.panelPlayerOrder = &order;
    panel.panelPlayerOrderAnimator = &orderAnim;
    panel.imagePlayerOrder = BuildEntry;

    Button& next = L::Button(c, "Continue", "scene_game_next", "green", P::Green, 50);
    W::Rect(next.gameObject()).SetBox({0.5f, 1}, {0, -36}, {360, 116});
    next.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    panel.continueButton = &next;
    return root;
}

} // namespace

// BuildTutorial puts the PanelTutorial on the root it returns, which is why the pointer can be
// dereferenced without a check.
PanelTutorial& BuildPanelTutorial(GameObject& canvas) {
    return *Object::Instantiate(BuildTutorial, &canvas).GetComponent<PanelTutorial>();
}
