// Scene data of the practice screen's progress strip and end screen.
#include "practice/ExercisePanels.h"

#include <string>

#include "achievements/Achievement.h"
#include "board/panels/PanelLook.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenClip.h"
#include "practice/PanelEndExercise.h"
#include "practice/PanelExerciseProgress.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
using L = PanelLook;
namespace P = WidgetPalette;

namespace {

constexpr float kDot = 58;
// Distance from centre to centre: 72 - 58 leaves a gap of 14 between two dots.
constexpr float kDotStep = 72;
constexpr float kLabelWidth = 300;
constexpr float kStripShift = 90;
constexpr glm::vec2 kEndCard{1320, 900};
// The picture ends at 4 + 171 = 175 and the title starts at 180, which leaves the title 70 of the
// 250 in height.
constexpr glm::vec2 kMedalCell{200, 250};

// The sprite may be null for pictures that are filled in later. It is no raycast target, so it
// does not take taps meant for the control beneath it.
Image& Picture(GameObject& parent, const std::string& name, const SpritePtr& sprite) {
    GameObject& o = W::Node(name, parent);
    auto& image = o.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Half the size as corner radius makes a circle only if the caller then gives the box that same
// width and height; Disc itself sets no size.
Image& Disc(GameObject& parent, const std::string& name, Color color, float size) {
    GameObject& o = W::Node(name, parent);
    auto& image = o.AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(size / 2);
    image.SetRaycastTarget(false);
    return image;
}

// One medal earned in the run: its picture and its title, popping in.
GameObject& BuildMedal(GameObject* parent) {
    GameObject& o = W::Node("Achievement", *parent);
    W::Rect(o).SetSizeDelta(kMedalCell);
    auto& item = o.AddComponent<Achievement>();
    Image& picture = Picture(o, "Picture", nullptr);
    W::Rect(picture.gameObject()).SetBox({0.5f, 0}, {0, 4}, {152, 171});
    item.achievementImage = &picture;
    Text& title = W::Label(o, "Title", "", 26, P::Ink, TextAnchor::UpperCenter, true);
    W::Rect(title.gameObject()).Stretch(0, 180, 0, 0);
    title.SetBestFit(true, 16);
    item.achievementText = &title;
    auto& animator = o.AddComponent<Animator>();
    TweenClip pop = TweenClip::ScalePop(0.3f, 0.45f);
    // Each child counted in the list adds 0.18 s, so the medals pop in one after another: a count
    // of 2 gives 0.35 + 0.36 = 0.71 s. All tracks get the same delay, which keeps the parts of one
    // pop together.
    for (auto& track : pop.tracks) track.delay = 0.35f + 0.18f * static_cast<float>(parent ? parent->childCount() : 0);
    // The clip must be bound before the trigger is set, or there would be nothing for "Show" to
    // play.
    animator.BindTrigger("Show", pop);
    animator.SetTrigger("Show");
    return o;
}

GameObject& BuildProgress(GameObject* parent, int turns) {
    // Label column, one step per turn and 30 at the right end: ten turns give 300 + 720 + 30 =
    // 1050.
    const float width = kLabelWidth + kDotStep * static_cast<float>(turns) + 30;
    GameObject& root = W::Node("PanelProgress", *parent);
    // A little right of the middle: the score strip folds out at the top left.
    W::Rect(root).SetBox({0.5f, 0}, {kStripShift, 20}, {width, 100});
    auto& back = root.AddComponent<Image>();
    back.SetColor(P::Cream);
    back.SetCornerRadius(50);
    back.SetShadow({0, 8}, P::Shadow, 10);
    back.SetRaycastTarget(false);
    auto& panel = root.AddComponent<PanelExerciseProgress>();
    panel.upcomingColor = P::Line;
    panel.currentColor = P::Yellow;
    panel.rightColor = P::Green;
    panel.wrongColor = P::Coral;
    panel.doneColor = P::Blue;
    panel.minigameColor = P::Purple;
    panel.numberColor = P::SoftInk;
    panel.currentNumberColor = Color::White();
    panel.rightMark = L::Art("sprite_icon_check");
    panel.wrongMark = L::Art("sprite_icon_cross");

    Text& label = W::Label(root, "Text", "", 40, P::Purple, TextAnchor::MiddleCenter, true);
    W::Rect(label.gameObject()).SetBox({0, 0.5f}, {14, 0}, {kLabelWidth - 20, 80});
    // Without wrapping, a long text stays on one line and shrinks from 40 to no less than 24.
    label.SetWrap(false);
    label.SetBestFit(true, 24);
    panel.textProgress = &label;

    GameObject& dots = W::Node("Dots", root);
    // The same 300 and 30 as in the width above, so the row is exactly as wide as its steps.
    // Change them together.
    W::Rect(dots).Stretch(kLabelWidth, 0, 30, 0);
    for (int i = 0; i < turns; ++i) {
        const bool last = i + 1 == turns;
        Image& dot = Disc(dots, "Dot" + std::to_string(i + 1), P::Line, kDot);
        // Pivot in the middle: the lit dot grows around its centre.
        W::Rect(dot.gameObject()).SetBox({0, 0.5f}, {kDotStep * static_cast<float>(i) + kDotStep / 2, 0}, {kDot, kDot});
        // With this pivot the x set above is the dot's centre: 36 for the first and 684 for the
        // tenth, in a row 720 wide.
        W::Rect(dot.gameObject()).SetPivot({0.5f, 0.5f});
        dot.SetShadow({0, 4}, Color{0, 0, 0, 40});
        panel.dots.emplace_back(&dot);
        if (last) {
            // The closing minigame: a star instead of a number.
            Image& star = Picture(dot.gameObject(), "Star", WidgetArt::Star("practice_progress_star", P::Yellow));
            W::Rect(star.gameObject()).Stretch(10, 10, 10, 10);
            // The empty entry keeps numbers in step with dots and marks, so one index means the
            // same turn in all three lists. Code that uses numbers must expect a null at the last
            // turn.
            panel.numbers.emplace_back(nullptr);
        } else {
            Text& number = W::Label(dot.gameObject(), "Number", std::to_string(i + 1), 30, P::SoftInk,
                                    TextAnchor::MiddleCenter, true);
            W::Rect(number.gameObject()).Stretch(0, 0, 0, 3);
            panel.numbers.emplace_back(&number);
        }
        // Starts without a sprite and inactive, as a turn has no result yet; the panel holds the
        // check and the cross to put here.
        Image& mark = Picture(dot.gameObject(), "Mark", nullptr);
        W::Rect(mark.gameObject()).Stretch(8, 8, 8, 8);
        mark.gameObject().SetActive(false);
        panel.marks.emplace_back(&mark);
    }
    return root;
}

// Builds the end screen once, with empty texts and pictures, and hands each part that changes to
// PanelEndExercise. A part added here stays unknown to the panel until it is assigned to one of
// its fields.
GameObject& BuildEnd(GameObject* parent) {
    GameObject& root = L::Overlay(*parent, "PanelEndExercise", 0.5f);
    auto& panel = root.AddComponent<PanelEndExercise>();
    panel.animator = &L::FadeAnimator(root);
    Image& card = L::Card(root, "Card", kEndCard);
    GameObject& c = card.gameObject();
    panel.cardAnimator = &L::CardAnimator(c);

    Text& title = W::Label(c, "Title", "", 64, P::Purple, TextAnchor::MiddleCenter, true);
    // The bottom inset is 900 - 150 = 750, so the title gets the row from 46 to 150, above the two
    // columns that start at 180.
    W::Rect(title.gameObject()).Stretch(70, 46, 70, kEndCard.y - 150);
    title.SetWrap(false);
    title.SetBestFit(true, 36);
    panel.textTitle = &title;

    // The player: picture in a ring, the praise and the points so far.
    Image& player = W::Panel(c, "Player", P::Sand, 40);
    // The columns fill the card's width: 70 + 480 + 50 + 650 + 70 = 1320. Both end at 180 + 540 =
    // 720, and the buttons begin at 900 - 44 - 112 = 744.
    W::Rect(player.gameObject()).SetBox({0, 0}, {70, 180}, {480, 540});
    player.SetRaycastTarget(false);
    GameObject& p = player.gameObject();
    Image& ring = Disc(p, "Ring", P::Yellow, 270);
    W::Rect(ring.gameObject()).SetBox({0.5f, 0}, {0, 30}, {270, 270});
    ring.SetShadow({0, 6}, Color{120, 80, 40, 90});
    Image& avatar = Picture(ring.gameObject(), "Avatar", nullptr);
    // An inset of 14 on each side leaves the yellow disc visible as a ring around a picture 242
    // wide.
    W::Rect(avatar.gameObject()).Stretch(14, 14, 14, 14);
    panel.imagePlayerAvatar = &avatar;
    Text& name = W::Label(p, "Name", "", 46, P::Ink, TextAnchor::MiddleCenter, true);
    // Leaves a row 540 - 320 - 140 = 80 high, between the ring, which ends at 300, and the points,
    // which begin at 408.
    W::Rect(name.gameObject()).Stretch(24, 320, 24, 140);
    name.SetWrap(false);
    name.SetBestFit(true, 26);
    panel.textPlayerName = &name;
    Image& pill = W::Panel(p, "Points", P::Paper, 44);
    W::Rect(pill.gameObject()).SetBox({0.5f, 1}, {0, -40}, {340, 92});
    pill.SetRaycastTarget(false);
    Image& star = Picture(pill.gameObject(), "Star", WidgetArt::Star("practice_points_star", P::Yellow));
    W::Rect(star.gameObject()).SetBox({0, 0.5f}, {20, 0}, {70, 70});
    Text& points = W::Label(pill.gameObject(), "Score", "", 54, P::Purple, TextAnchor::MiddleCenter, true);
    // The star ends at 20 + 70 = 90, so the left inset of 96 keeps the number clear of it.
    W::Rect(points.gameObject()).Stretch(96, 0, 20, 6);
    points.SetWrap(false);
    points.SetBestFit(true, 28);
    panel.textPlayerScore = &points;

    // The medals of this run, or a word of encouragement.
    GameObject& medals = W::Node("Medals", c);
    W::Rect(medals).SetBox({0, 0}, {600, 180}, {650, 540});
    Text& medalsText = W::Label(medals, "Text", "", 40, P::DeepOrange, TextAnchor::MiddleCenter, true);
    // 540 is the height of the medals area, so the text is 110 high and the list can start at 120.
    W::Rect(medalsText.gameObject()).Stretch(10, 0, 10, 540 - 110);
    medalsText.SetBestFit(true, 26);
    panel.textAchievements = &medalsText;
    GameObject& list = W::Node("List", medals);
    W::Rect(list).Stretch(0, 120, 0, 0);
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.cellSize = kMedalCell;
    grid.spacing = {20, 16};
    grid.childAlignment = TextAnchor::UpperCenter;
    grid.constraint = GridLayoutSettings::Constraint::FixedColumnCount;
    // Three cells and two gaps take 3 * 200 + 2 * 20 = 640 of the 650 available; a fourth column
    // would not fit.
    grid.constraintCount = 3;
    panel.panelAchievements = &list;
    // Without a new medal: the next one to aim for (the end screen picks it).
    Image& aim = Picture(medals, "NoMedal", L::Art("sprite_medal_15_off"));
    W::Rect(aim.gameObject()).SetBox({0.5f, 0}, {0, 150}, {300, 338});
    // It lies over the same area as the list, so it starts hidden and must not show together with
    // medals.
    aim.gameObject().SetActive(false);
    panel.noAchievements = &aim.gameObject();
    // Hands over the builder itself, not a finished medal, so medals can be made later, when it is
    // known which were earned.
    panel.achievementItem = BuildMedal;

    Button& again = L::Button(c, "Restart", "scene_practice_endgame_again", "green", P::Green, 46);
    // The centres lie 230 to either side of the middle and each button is 420 wide, which leaves
    // 40 between them.
    W::Rect(again.gameObject()).SetBox({0.5f, 1}, {-230, -44}, {420, 112});
    Button& other = L::Button(c, "SwitchPlayer", "scene_practice_endgame_switchplayer", "blue", P::Blue, 46);
    W::Rect(other.gameObject()).SetBox({0.5f, 1}, {230, -44}, {420, 112});
    for (Button* b : {&again, &other}) b->gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    panel.buttonRestart = &again;
    panel.buttonSwitchPlayer = &other;
    return root;
}

} // namespace

// The lambda carries turns along, since the builder passed to Instantiate gets only the parent.
// The result is dereferenced unchecked, so BuildProgress must keep PanelExerciseProgress on the
// root it returns.
PanelExerciseProgress& BuildPanelExerciseProgress(GameObject& canvas, int turns) {
    return *Object::Instantiate([turns](GameObject* parent) -> GameObject& { return BuildProgress(parent, turns); },
                                &canvas)
                .GetComponent<PanelExerciseProgress>();
}

// BuildEnd needs only the parent and is passed directly; here too the component must sit on the
// returned root.
PanelEndExercise& BuildPanelEndExercise(GameObject& canvas) {
    return *Object::Instantiate(BuildEnd, &canvas).GetComponent<PanelEndExercise>();
}
