// Scene data of the end screen and its ranking rows.
#include "board/panels/BoardPanels.h"
#include "board/panels/PanelEndGame.h"
#include "board/panels/PanelEndGamePlayer.h"
#include "board/panels/PanelLook.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenClip.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using W = WidgetFactory;
using L = PanelLook;
namespace P = WidgetPalette;

namespace {

// Shared by the row and the list, so that both keep the same width.
constexpr glm::vec2 kRowSize{960, 124};

// Builds one ranking row and wires its images and labels into PanelEndGamePlayer. Name and score
// start empty; SetEndGameScreen passes the player, score and place to the row afterwards. The
// parent must exist, as it is dereferenced at once.
GameObject& BuildRow(GameObject* parent) {
    GameObject& o = W::Node("PanelEndGamePlayer", *parent);
    W::Rect(o).SetSizeDelta(kRowSize);
    auto& back = o.AddComponent<Image>();
    back.SetRaycastTarget(false);
    auto& row = o.AddComponent<PanelEndGamePlayer>();
    row.backgroundFirstPlace = L::Art("sprite_endgame_row_first");
    row.backgroundNotFirstPlace = L::Art("sprite_endgame_row");
    // Without the row art, a plain cream shape with rounded corners stands in, so the text still
    // has a background.
    if (row.backgroundNotFirstPlace) {
        back.SetType(Image::Type::Sliced);
        back.SetSprite(row.backgroundNotFirstPlace);
    } else {
        back.SetColor(P::Cream);
        back.SetCornerRadius(60);
    }
    row.imageBackground = &back;

    GameObject& place = W::Node("Place", o);
    // Places along the 960 wide row: the place picture covers 26 to 130, the avatar 150 to 250,
    // and the name starts at 280.
    W::Rect(place).SetBox({0, 0.5f}, {26, -6}, {104, 124});
    auto& placeImg = place.AddComponent<Image>();
    placeImg.SetPreserveAspect(true);
    placeImg.SetRaycastTarget(false);
    row.imagePlace = &placeImg;
    // Place n sits at index n - 1, so the order of loading matters. A picture that is not found
    // still takes its slot and keeps the later ones from shifting.
    for (int n = 1; n <= 4; ++n) row.imagePlaces.push_back(L::Art("sprite_place_" + std::to_string(n)));

    GameObject& avatar = W::Node("Avatar", o);
    W::Rect(avatar).SetBox({0, 0.5f}, {150, 0}, {100, 100});
    auto& avatarImg = avatar.AddComponent<Image>();
    avatarImg.SetPreserveAspect(true);
    avatarImg.SetRaycastTarget(false);
    row.imagePlayerAvatar = &avatarImg;

    Text& name = W::Label(o, "Name", "", 48, P::Ink, TextAnchor::MiddleLeft, true);
    // Leaves 300 free on the right, so the name ends at 660, exactly where the score begins.
    // Changing one inset means changing the other.
    W::Rect(name.gameObject()).Stretch(280, 0, 300, 6);
    name.SetWrap(false);
    // A long name stays on one line and shrinks from 48, but not below 26.
    name.SetBestFit(true, 26);
    row.textPlayerName = &name;
    Text& score = W::Label(o, "Score", "", 54, P::Purple, TextAnchor::MiddleRight, true);
    W::Rect(score.gameObject()).Stretch(660, 0, 56, 6);
    score.SetWrap(false);
    row.textPlayerScore = &score;

    // Rows come in one after the other.
    auto& animator = o.AddComponent<Animator>();
    // Used as a base clip only; the loop below sets the delay and the starting values of its
    // tracks.
    TweenClip in = TweenClip::SlideFade({0, 0}, 1, 0.4f, Ease::OutBack);
    for (auto& track : in.tracks) {
        // Each further child of the list adds 0.15 seconds, so in a ranking of four the last row
        // starts 0.45 seconds after the first. Every track gets the same delay, which keeps slide
        // and fade together.
        track.delay = 0.15f * static_cast<float>(parent ? parent->childCount() : 0);
        if (track.property == TweenProperty::Offset) track.from = glm::vec2{-120, 0};
        if (track.property == TweenProperty::Alpha) track.from = glm::vec2{0, 0};
    }
    animator.BindTrigger("Show", in);
    // Triggered while building, because a row is made at the moment it is to appear; nobody has to
    // start it later.
    animator.SetTrigger("Show");
    return o;
}

// Builds the overlay, its card and the button that lies outside it. PanelEndGame subscribes to its
// buttons in Awake and skips those not set, so all three have to be assigned in this builder.
GameObject& BuildEndGame(GameObject* parent) {
    GameObject& root = L::Overlay(*parent, "PanelEndGame", 0.5f);
    auto& panel = root.AddComponent<PanelEndGame>();
    panel.animator = &L::FadeAnimator(root);

    // The card grows with the rows: two players get a short card, four a tall one.
    Image& card = L::Card(root, "Card", {1160, 600});
    GameObject& c = card.gameObject();
    panel.cardAnimator = &L::CardAnimator(c);
    // The fitted height is the sum of the parts: 88 padding, 96 title, 50 subtitle, 136 buttons
    // and three gaps of 16 make 418, plus the list. Two rows (266) give 684, four rows (550) give
    // 968.
    auto& stack = c.AddComponent<VerticalLayoutGroup>();
    stack.padding = {0, 0, 40, 48};
    stack.spacing = 16;
    stack.childAlignment = TextAnchor::UpperCenter;
    stack.fitHeight = true;

    Text& title = L::Localized(c, "Title", "scene_boardgame_endgame_title", 72, P::Purple, true);
    W::Rect(title.gameObject()).SetSizeDelta({1000, 96});
    title.SetWrap(false);
    title.SetBestFit(true, 40);
    Text& overview = L::Localized(c, "Subtitle", "scene_endgame_overview", 40, P::SoftInk, true);
    W::Rect(overview.gameObject()).SetSizeDelta({1000, 50});

    GameObject& list = W::Node("List", c);
    W::Rect(list).SetSizeDelta({kRowSize.x, kRowSize.y});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.spacing = 18;
    column.childAlignment = TextAnchor::UpperCenter;
    // The list has to fit its rows too, otherwise the card around it would not grow.
    column.fitHeight = true;
    panel.transformPlayerList = &list;
    // The builder function itself serves as the template and runs once for each row.
    panel.prefabEndGamePlayer = BuildRow;

    GameObject& buttons = W::Node("Buttons", c);
    W::Rect(buttons).SetSizeDelta({1000, 136});
    // The two buttons are 380 wide and centred 210 to either side, which leaves a gap of 40
    // between them.
    Button& board = L::Button(buttons, "ButtonBoard", "scene_endgame_board_overview", "blue", P::Blue, 40);
    W::Rect(board.gameObject()).SetBox({0.5f, 1}, {-210, 0}, {380, 112});
    board.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    panel.buttonBoard = &board;
    Button& next = L::Button(buttons, "Continue", "scene_game_next", "green", P::Green, 46);
    W::Rect(next.gameObject()).SetBox({0.5f, 1}, {210, 0}, {380, 112});
    next.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    panel.buttonContinue = &next;

    // Outside the fading panel: brings the ranking back after a look at the board.
    Button& ranking = L::Button(*parent, "ButtonRanking", "scene_endgame_overview", "yellow", P::Yellow, 42);
    W::Rect(ranking.gameObject()).SetBox({0.5f, 1}, {0, -40}, {360, 112});
    ranking.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    // Hangs on the canvas, so fading the panel doesn't touch it; PanelEndGame has to switch it on
    // and off itself.
    panel.buttonRanking = &ranking;
    return root;
}

} // namespace

// The result can be dereferenced because BuildEndGame adds the component to the root it returns.
PanelEndGame& BuildPanelEndGame(GameObject& canvas) {
    return *Object::Instantiate(BuildEndGame, &canvas).GetComponent<PanelEndGame>();
}
