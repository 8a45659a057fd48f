/*
 * Builds the parts that minigame scenes share. Begin makes the canvas, its layers and the manager
 * with the question card, and returns pointers to them; the scene then adds its own objects with
 * Picture, Scenery and MakeAnswer, and Finish puts on the remaining panels. References to the
 * controls are stored in the MinigameManager, which later fills in their texts, shows or hides
 * them and reacts to their clicks. The y axis points down, so a negative y offset moves up.
 */
#include "minigames/MinigameLook.h"

#include <random>

#include "board/panels/Answer.h"
#include "board/panels/BoardPanels.h"
#include "board/panels/PanelLook.h"
#include "board/panels/PanelPause.h"
#include "board/panels/PanelScore.h"
#include "core/GameMode.h"
#include "minigames/FillPlayerScoreMinigame.h"
#include "minigames/MinigameManager.h"
#include "minigames/SeaDrift.h"
#include "state/DataManager.h"
#include "widgets/ButtonHighlight.h"
#include "widgets/CoverParent.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/ShowHideImage.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenClip.h"

using namespace engine;
using W = WidgetFactory;
using L = PanelLook;
namespace P = WidgetPalette;

namespace {

// Only the height lasts: QuestionCard replaces the width with one that follows the panel.
constexpr glm::vec2 kCardSize{1200, 220};
// Room kept free left of the card for the open score strip and right of it for the pause button.
constexpr float kCardLeft = 530;
constexpr float kCardRight = 190;
constexpr float kScoreScale = 0.8f;

// A slow, endless pulse of the aim ring.
TweenClip Pulse() {
    TweenClip clip;
    clip.loop = true;
    clip.tracks.push_back({.property = TweenProperty::Scale, .shape = TweenShape::Shake, .from = std::nullopt, .to = {1, 1},
                           .amplitude = {0.06f, 0.06f}, .frequency = 1.6f, .damped = false, .duration = 1.25f});
    return clip;
}

// Leaves references to its widgets in the manager; the course and question texts stay empty until
// MinigameManager::Start sets them.
void QuestionCard(GameObject& panels, MinigameManager& manager, const std::string& instructionsKey) {
    Image& card = L::Card(panels, "Question", kCardSize);
    // The card keeps clear of the score strip that folds out at the top left after the answer,
    // and of the pause button at the top right.
    RectTransform& cardRect = W::Rect(card.gameObject());
    // The anchors span the panel's top edge, so the size delta is what is taken off its width. On
    // a panel 1920 wide the card becomes 1920 - 720 = 1200 wide with its centre at 960 + 170 =
    // 1130; it runs from 530 to 1730 and leaves 190 at the right.
    cardRect.SetAnchors({0, 0}, {1, 0});
    cardRect.SetPivot({0.5f, 0});
    cardRect.SetAnchoredPosition({(kCardLeft - kCardRight) / 2, 52});
    cardRect.SetSizeDelta({-(kCardLeft + kCardRight), kCardSize.y});
    GameObject& c = card.gameObject();

    // The course on a small strip over the card's top edge.
    // The art's strip at its own proportions (840 x 180), its picture at the left.
    GameObject& header = W::Node("Header", c);
    W::Rect(header).SetBox({0, 0}, {54, -46}, {420, 90});
    auto& strip = header.AddComponent<Image>();
    strip.SetRaycastTarget(false);
    if (auto sprite = L::Header("math")) {
        strip.SetSprite(sprite);
    } else {
        strip.SetColor(P::Blue);
        strip.SetCornerRadius(38);
    }
    Text& course = W::Label(header, "Course", "", 40, Color::White(), TextAnchor::MiddleCenter, true);
    W::Rect(course.gameObject()).Stretch(96, 0, 30, 8);
    course.SetShadow({0, 2}, Color{0, 0, 0, 70});
    course.SetWrap(false);
    course.SetBestFit(true, 22);
    manager.imageHeader = &strip;
    manager.textHeader = &course;
    // MinigameManager::Start picks one of these by the question's course; if the chosen one is
    // null, the strip keeps the look it got above.
    manager.headerMath = L::Header("math");
    manager.headerLanguage = L::Header("language");
    manager.headerWO = L::Header("wo");

    Text& question = W::Label(c, "Text", "", 46, P::Ink, TextAnchor::MiddleCenter, true);
    // Even margins keep the text centred on the card, with or without the read-aloud button.
    W::Rect(question.gameObject()).Stretch(150, 52, 150, 22);
    question.SetBestFit(true, 22);
    manager.textQuestion = &question;

    Button& read = L::IconButton(c, "ReadAloud", "read_aloud", P::Teal);
    // Offset 36 plus width 100 ends at 136, within the 150 that the question text leaves free at
    // the side.
    W::Rect(read.gameObject()).SetBox({0, 0.5f}, {36, 14}, {100, 100});
    read.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    manager.audioButton = &read.gameObject();

    // What to do, in a pill at the bottom left.
    Image& pill = W::Panel(panels, "Instructions", Color::White().WithAlpha(0.88f), 40);
    W::Rect(pill.gameObject()).SetBox({0, 1}, {36, -30}, {470, 128});
    pill.SetRaycastTarget(false);
    Text& hint = L::Localized(pill.gameObject(), "Text", instructionsKey, 34, P::Ink, true);
    W::Rect(hint.gameObject()).Stretch(26, 10, 26, 14);
    hint.SetBestFit(true, 20);
}

} // namespace

// Returns a centred node that the caller can move. Without art the corner radius is half the
// shorter side, so a square size gives a disc and 230 x 153 a bar with round ends.
GameObject& MinigameLook::Picture(GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 size,
                                  Color fallback) {
    GameObject& o = W::Node(name, parent);
    W::Rect(o).SetBox({0.5f, 0.5f}, {0, 0}, size);
    auto& image = o.AddComponent<Image>();
    image.SetRaycastTarget(false);
    if (auto art = L::Art(sprite)) {
        image.SetSprite(art);
        image.SetPreserveAspect(true);
    } else {
        image.SetColor(fallback);
        image.SetCornerRadius(std::min(size.x, size.y) / 2);
    }
    return o;
}

// Nodes are made from back to front, so the scene's own objects can be added under game later and
// still lie below the panels. The returned struct holds plain pointers and owns nothing.
MinigameLook::Scene MinigameLook::Begin(const std::string& instructionsKey) {
    Scene scene;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::Expand;
    scene.canvas = &canvas;

    GameObject& sea = W::Node("Sea", canvas);
    W::Rect(sea).Stretch();
    GameObject& backdrop = W::Node("Backdrop", sea);
    W::Rect(backdrop).Stretch();
    auto& picture = backdrop.AddComponent<Image>();
    picture.SetRaycastTarget(false);
    if (auto art = L::Art("sprite_sea_background")) {
        picture.SetSprite(art);
        backdrop.AddComponent<CoverParent>();
    } else {
        picture.SetColor(P::Sea);
    }
    scene.sea = &sea;

    GameObject& game = W::Node("Game", canvas);
    W::Rect(game).Stretch();
    scene.game = &game;

    GameObject& panels = W::Node("Panels", canvas);
    W::Rect(panels).Stretch();
    panels.AddComponent<SafeArea>();
    scene.panels = &panels;

    GameObject& managerObject = GameObject::Create("MinigameManager");
    auto& manager = managerObject.AddComponent<MinigameManager>();
    manager.rightAnswer = Resources::LoadClip("Audio/answer_right");
    manager.wrongAnswer = Resources::LoadClip("Audio/answer_wrong");
    manager.rightMark = L::Art("sprite_answer_right");
    manager.wrongMark = L::Art("sprite_answer_wrong");
    scene.manager = &manager;
    QuestionCard(panels, manager, instructionsKey);
    return scene;
}

// Needs the panels and the manager set by Begin. What is made later lies on top, so the pause
// panel has to stay the last one created here.
void MinigameLook::Finish(Scene& scene) {
    GameObject& panels = *scene.panels;
    Button& next = L::Button(panels, "Continue", "scene_game_next", "green", P::Green, 50);
    W::Rect(next.gameObject()).SetBox({1, 1}, {-44, -34}, {340, 124});
    next.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    auto& pop = next.gameObject().AddComponent<Animator>();
    pop.BindTrigger("Show", TweenClip::ScalePop(0.5f, 0.35f));
    // The button is created visible; the manager hides it in Awake and pops it up through this
    // animator once the question is closed.
    scene.manager->continueButton = &next.gameObject();
    scene.manager->continueButtonAnim = &pop;

    PanelScore& score = BuildPanelScore(panels);
    // A little smaller than on the board, so that four players' cards leave the answers in sight.
    W::Rect(score.gameObject()).SetScale({kScoreScale, kScoreScale});
    GameObject::Create("FillPlayerScoreMinigame", &panels).AddComponent<FillPlayerScoreMinigame>().panelScore = &score;

    // Without a DataManager the pause panel gets false, as in any mode other than EXERCISE.
    auto* data = Object::FindObjectOfType<DataManager>(true);
    BuildPanelPause(panels, data && data->gameMode == GameMode::EXERCISE);
}

// Each call appends the answer and its glow to two lists of the manager at the same index. The
// manager pairs them with the shown answers by that index, so both must be added together, and the
// order of calls decides which control gets which answer and number key.
MinigameLook::AnswerControl MinigameLook::MakeAnswer(MinigameManager& manager, GameObject& parent,
                                                     const std::string& name, const std::string& sprite, glm::vec2 size,
                                                     bool round, float fontSize, glm::vec4 insets) {
    AnswerControl parts;
    GameObject& o = W::Node(name, parent);
    W::Rect(o).SetBox({0.5f, 0.5f}, {0, 0}, size);
    // This image must sit on the answer node itself, ahead of those of the children: Tint colours
    // the first Image found from the answer down.
    auto& image = o.AddComponent<Image>();
    // The glow and the aim ring add their overhang to this radius, so their edges stay parallel to
    // the control's: a round 290 x 290 gives 145, then 157 and 167.
    const float radius = round ? std::min(size.x, size.y) / 2 : 34;
    if (auto art = L::Art(sprite)) {
        image.SetSprite(art);
        if (!round) image.SetType(Image::Type::Sliced);
    } else {
        image.SetColor(P::Cream);
        image.SetCornerRadius(radius);
    }
    auto& button = o.AddComponent<Button>();
    // The result colours stay clear on a control that can no longer be pressed.
    button.disabledColor = Color::White();
    button.highlightedColor = Color{255, 248, 236, 255};

    GameObject& glow = W::Node("Highlight", o);
    W::Rect(glow).Stretch(-12, -12, -12, -12);
    auto& glowImage = glow.AddComponent<Image>();
    glowImage.SetColor(P::Yellow.WithAlpha(0.5f));
    glowImage.SetCornerRadius(radius + 12);
    glowImage.SetRaycastTarget(false);
    glow.SetActive(false);
    parts.readHighlight = &glow;

    GameObject& aim = W::Node("Aim", o);
    W::Rect(aim).Stretch(-22, -22, -22, -22);
    auto& ring = aim.AddComponent<Image>();
    ring.SetColor(P::Yellow.WithAlpha(0.75f));
    ring.SetShadow({0, 0}, P::Orange.WithAlpha(0.8f), 18);
    ring.SetCornerRadius(radius + 22);
    ring.SetRaycastTarget(false);
    // The pulse is switched on once and left on; whether it is seen depends on the node, which is
    // hidden below.
    aim.AddComponent<Animator>().BindBool("Pulse", Pulse(), TweenClip::Rest());
    aim.GetComponent<Animator>()->SetBool("Pulse", true);
    auto& highlight = o.AddComponent<ButtonHighlight>();
    highlight.highlight = &ring;
    aim.SetActive(false);
    parts.aim = &highlight;

    Text& label = W::Label(o, "Label", "", fontSize, P::Ink, TextAnchor::MiddleCenter, true);
    W::Rect(label.gameObject()).Stretch(insets.x, insets.y, insets.z, insets.w);
    label.SetBestFit(true, 18);

    GameObject& mark = W::Node("Mark", o);
    W::Rect(mark).SetBox({1, 0}, {22, -22}, {96, 96});
    auto& markImage = mark.AddComponent<Image>();
    markImage.SetPreserveAspect(true);
    markImage.SetRaycastTarget(false);
    // Tint looks for this component on the answer node and passes it the mark to show.
    o.AddComponent<ShowHideImage>().image = &markImage;

    auto& answer = o.AddComponent<Answer>();
    answer.textAnswer = &label;
    parts.answer = &answer;
    manager.answers.emplace_back(&answer);
    manager.answerHighlightTexts.emplace_back(&glow);
    return parts;
}

// One generator feeds every draw, so a seed gives the same scenery each time, but an added draw or
// a changed fish count shifts the values after it, the bubbles' included.
void MinigameLook::Scenery(GameObject& sea, int fish, int bubbles, unsigned seed) {
    std::mt19937 rng(seed);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    GameObject& school = W::Node("Swimmers", sea);
    W::Rect(school).Stretch();
    for (int i = 0; i < fish; ++i) {
        // One factor sets size and opacity and scales the speed, so small fish look far off. At
        // 0.5 a fish is 128 x 85, has alpha 0.8 and moves at 44 to 121.
        const float s = uniform(0.35f, 0.7f);
        GameObject& f = Picture(school, "Fish" + std::to_string(i + 1), "sprite_fish_" + std::to_string(i % 4 + 1),
                                {256 * s, 170 * s}, P::Orange);
        auto& rect = W::Rect(f);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition({uniform(0, 1920), uniform(420, 900)});
        f.GetComponent<Image>()->SetColor(Color::White().WithAlpha(0.55f + s * 0.5f));
        auto& drift = f.AddComponent<SeaDrift>();
        drift.velocity = {uniform(40, 110) * (0.6f + s), 0};
        drift.waveAmplitude = uniform(8, 22);
        drift.waveFrequency = uniform(0.2f, 0.5f);
        drift.phase = uniform(0, 6.28f);
    }
    for (int i = 0; i < bubbles; ++i) {
        const float size = uniform(18, 46);
        GameObject& b = Picture(school, "Bubble" + std::to_string(i + 1), "sprite_bubble", {size, size},
                                Color::White().WithAlpha(0.5f));
        auto& rect = W::Rect(b);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition({uniform(0, 1920), uniform(340, 1080)});
        auto& drift = b.AddComponent<SeaDrift>();
        // Negative y rises. The surface below equals the upper limit of the starting heights, 340,
        // so no bubble starts above it.
        drift.velocity = {0, -uniform(50, 120)};
        drift.waveAmplitude = uniform(6, 16);
        drift.waveFrequency = uniform(0.5f, 1.2f);
        drift.phase = uniform(0, 6.28f);
        drift.margin = 60;
        drift.surface = 340;
    }
}
