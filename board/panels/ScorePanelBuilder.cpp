// Scene data of the score strip and its player cards.
#include <array>

#include "board/panels/BoardPanels.h"
#include "board/panels/PanelLook.h"
#include "board/panels/PanelScore.h"
#include "board/panels/PlayerScoreCard.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenClip.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using W = WidgetFactory;
using L = PanelLook;
namespace P = WidgetPalette;

namespace {

// The card's inner layout depends on this size: the name takes 10 to 56 and the score 56 to 102 of
// the 108 units in height. The strip is this width plus kPad on each side, 392.
constexpr glm::vec2 kCardSize{360, 108};
constexpr float kPad = 16;
constexpr float kTabWidth = 92;
// The pawn colours of the art set, in player order: a card's ring matches its pawn.
const std::array<Color, 4> kPlayerColors{Color::FromHex(0xff8c1a), Color::FromHex(0xf0509a),
                                         Color::FromHex(0x19c3c8), Color::FromHex(0x6a55e0)};

// Scene builder for one card. BuildStrip does not run it but hands the function to PanelScore, so
// the strip starts without cards.
GameObject& BuildCard(GameObject* parent) {
    // Counted before the new card is added, so the first card gets index 0. The colour follows the
    // card's place in its parent: cards must be added in player order, and another kind of child
    // in the container would shift the colours.
    const std::size_t index = parent ? parent->childCount() : 0;
    // The colours repeat after the fourth card: index 4 gives 4 % 4 = 0, the first colour again.
    const Color ring = kPlayerColors[index % kPlayerColors.size()];
    GameObject& o = W::Node("PlayerScoreCard", *parent);
    W::Rect(o).SetSizeDelta(kCardSize);
    auto& back = o.AddComponent<Image>();
    back.SetColor(P::Paper);
    back.SetCornerRadius(30);
    back.SetShadow({0, 6}, Color{80, 50, 20, 60}, 8);
    o.AddComponent<Button>();
    auto& card = o.AddComponent<PlayerScoreCard>();

    GameObject& stripe = W::Node("Stripe", o);
    W::Rect(stripe).SetBox({0, 0.5f}, {0, 0}, {14, kCardSize.y - 36});
    auto& stripeImg = stripe.AddComponent<Image>();
    stripeImg.SetColor(ring);
    stripeImg.SetCornerRadius(7);
    stripeImg.SetRaycastTarget(false);

    GameObject& ringNode = W::Node("Ring", o);
    W::Rect(ringNode).SetBox({0, 0.5f}, {22, 0}, {88, 88});
    auto& ringImg = ringNode.AddComponent<Image>();
    ringImg.SetColor(ring);
    ringImg.SetCornerRadius(44);
    ringImg.SetRaycastTarget(false);
    GameObject& avatar = W::Node("Avatar", ringNode);
    // The inset of 5 leaves the ring visible around the 78-unit avatar. The ring's radius of 44 is
    // half its size, which makes it a full circle.
    W::Rect(avatar).Stretch(5, 5, 5, 5);
    auto& avatarImg = avatar.AddComponent<Image>();
    avatarImg.SetPreserveAspect(true);
    avatarImg.SetRaycastTarget(false);
    card.imageProfile = &avatarImg;

    Text& name = W::Label(o, "Name", "", 32, P::Ink, TextAnchor::LowerLeft, true);
    W::Rect(name.gameObject()).Stretch(124, 10, 14, 52);
    name.SetWrap(false);
    name.SetBestFit(true, 20);
    card.textName = &name;
    Text& score = W::Label(o, "Score", "", 38, P::Purple, TextAnchor::UpperLeft, true);
    W::Rect(score.gameObject()).Stretch(124, 56, 14, 6);
    score.SetWrap(false);
    card.textScore = &score;

    // The points gained, on the card for a moment.
    GameObject& tag = W::Node("Tag", o);
    // The tag covers 218 to 350 of the card's width, so it lies over the right end of the name and
    // score areas, which reach to 346.
    W::Rect(tag).SetBox({1, 0.5f}, {-10, 0}, {132, 66});
    auto& tagImg = tag.AddComponent<Image>();
    tagImg.SetRaycastTarget(false);
    card.positiveBackground = L::Art("sprite_tag_gain");
    card.negativeBackground = L::Art("sprite_tag_nogain");
    // Only the gain sprite decides between the art and the green fallback, so the two tag sprites
    // should be present or absent together.
    if (card.positiveBackground) {
        tagImg.SetType(Image::Type::Sliced);
        tagImg.SetSprite(card.positiveBackground);
    } else {
        tagImg.SetColor(P::Green);
        tagImg.SetCornerRadius(30);
    }
    Text& tagText = W::Label(tag, "Text", "", 34, Color::White(), TextAnchor::MiddleCenter, true);
    W::Rect(tagText.gameObject()).Stretch(8, 0, 8, 6);
    tagText.SetShadow({0, 2}, Color{0, 0, 0, 70});
    tagText.SetWrap(false);
    tagText.SetBestFit(true, 18);
    card.tagAddedScore = &tagImg;
    card.textAddedScore = &tagText;
    card.countClip = Resources::LoadClip("Audio/score_tick");
    return o;
}

GameObject& BuildStrip(GameObject* parent) {
    GameObject& root = W::Node("PanelScore", *parent);
    RectTransform& rt = W::Rect(root);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({24, 24});
    rt.SetSizeDelta({kCardSize.x + 2 * kPad, 140});
    auto& panel = root.AddComponent<PanelScore>();

    // The background grows with the cards: its layout fits the card column.
    Image& back = W::Panel(root, "Back", P::Cream.WithAlpha(0.94f), 36);
    RectTransform& brt = W::Rect(back.gameObject());
    brt.SetAnchors({0, 0}, {1, 0});
    brt.SetPivot({0.5f, 0});
    brt.SetSizeDelta({0, 200});
    auto& backLayout = back.gameObject().AddComponent<VerticalLayoutGroup>();
    // The top padding of 58 is the height of Head, which lies over the background without being
    // part of this layout. Four cards give 58 + 4 * 108 + 3 * 12 + 16 = 542 units; the 200 set
    // above is only a starting height.
    backLayout.padding = {kPad, kPad, 58, kPad};
    backLayout.controlChildWidth = true;
    backLayout.fitHeight = true;
    GameObject& cards = W::Node("Cards", back.gameObject());
    auto& column = cards.AddComponent<VerticalLayoutGroup>();
    column.spacing = 12;
    column.fitHeight = true;
    panel.panelScoreContainer = &cards;
    panel.playerScoreCard = BuildCard;

    GameObject& head = W::Node("Head", root);
    RectTransform& hrt = W::Rect(head);
    hrt.SetAnchors({0, 0}, {1, 0});
    hrt.SetPivot({0.5f, 0});
    hrt.SetSizeDelta({0, 58});
    Text& title = L::Localized(head, "Title", "component_playercard_scoretitle", 30, P::SoftInk, true);
    // The right margin of 70 keeps the title clear of the close button, which takes 46 + 12 = 58
    // units from the edge.
    W::Rect(title.gameObject()).Stretch(kPad + 10, 8, 70, 0);
    title.SetAlignment(TextAnchor::MiddleLeft);
    Button& close = L::IconButton(head, "Close", "back", P::Orange);
    W::Rect(close.gameObject()).SetBox({1, 0.5f}, {-12, 4}, {46, 46});
    panel.button = &close;

    // The tab that stays in view when the strip is folded in.
    GameObject& tab = W::Node("Toggle", root);
    // A child of the root but placed mostly outside it: the tab overlaps the right edge by 6 units
    // and stands out 86, so it moves with the strip and is what remains when the strip has gone.
    W::Rect(tab).SetBox({1, 0}, {kTabWidth - 6, 30}, {kTabWidth, 120});
    auto& tabImg = tab.AddComponent<Image>();
    tabImg.SetColor(P::Purple);
    tabImg.SetCornerRadius(28);
    tabImg.SetShadow({0, 6}, WidgetArt::Darker(P::Purple, 0.7f));
    auto& toggle = tab.AddComponent<Toggle>();
    toggle.pressedScale = 0.95f;
    GameObject& star = W::Node("Star", tab);
    W::Rect(star).Stretch(16, 26, 16, 26);
    auto& starImg = star.AddComponent<Image>();
    starImg.SetSprite(WidgetArt::Star("score_tab_star", P::Yellow));
    starImg.SetPreserveAspect(true);
    starImg.SetRaycastTarget(false);
    panel.toggle = &toggle;

    // Folded in, only the tab shows at the screen's edge.
    auto& animator = root.AddComponent<Animator>();
    // The way out is the strip's width of 392 plus its 24 from the screen's edge, 416 in all. The
    // strip's right edge then meets the edge of the screen and 86 units of the tab stay in view.
    // The 24 repeats the root's anchored position and must change with it.
    animator.BindBool("Show", TweenClip::SlideTo({0, 0}, 0.35f, Ease::OutBack),
                      TweenClip::SlideTo({-(kCardSize.x + 2 * kPad + 24), 0}, 0.3f, Ease::InOutCubic));
    panel.animator = &animator;
    return root;
}

} // namespace

// BuildStrip adds the PanelScore to the root it returns, so the component fetched here exists.
PanelScore& BuildPanelScore(GameObject& canvas) {
    return *Object::Instantiate(BuildStrip, &canvas).GetComponent<PanelScore>();
}
