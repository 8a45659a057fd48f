// Scene data of the question panel, the minigame announcement and CanvasGame.
#include <array>
#include <string>

#include "board/panels/Answer.h"
#include "board/panels/BoardPanels.h"
#include "board/panels/CanvasGame.h"
#include "board/panels/PanelLook.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelStartMinigame.h"
#include "state/ReadAnswerOnClick.h"
#include "state/ReadTextOnClick.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/ShowHideImage.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using W = WidgetFactory;
using L = PanelLook;
namespace P = WidgetPalette;

namespace {

// The parts of the card are stacked by hand against this height of 900: header down to 184,
// question 206 to 430, answers 440 to 730, Continue 748 to 860. Changing the size means checking
// these margins again.
constexpr glm::vec2 kCardSize{1300, 900};
constexpr float kHeaderHeight = 150;
const std::array<const char*, 4> kLetters{"A", "B", "C", "D"};
const std::array<Color, 4> kLetterColors{P::Blue, P::Orange, P::Purple, P::Teal};

// The course strip along the top of a card; returns the image, its label in textOut.
Image& CourseHeader(GameObject& card, Text*& textOut) {
    GameObject& header = W::Node("Header", card);
    W::Rect(header).SetAnchors({0, 0}, {1, 0});
    W::Rect(header).SetPivot({0.5f, 0});
    W::Rect(header).SetAnchoredPosition({0, 34});
    // The anchors span the card's width, so the negative width is a margin of 34 on each side:
    // 1300 - 68 = 1232 on the question card and 1112 on the announcement card.
    W::Rect(header).SetSizeDelta({-68, kHeaderHeight});
    auto& image = header.AddComponent<Image>();
    image.SetRaycastTarget(false);
    // The strip starts with the math art; both panels also keep the header sprites of the three
    // courses beside this image. Without the art a rounded blue bar stands in, so the white course
    // name still has a background.
    if (auto sprite = L::Header("math")) {
        image.SetSprite(sprite);
        image.SetType(Image::Type::Sliced);
    } else {
        image.SetColor(P::Blue);
        image.SetCornerRadius(60);
    }
    Text& label = W::Label(header, "Course", "", 60, Color::White(), TextAnchor::MiddleCenter, true);
    W::Rect(label.gameObject()).Stretch(180, 0, 110, 12);
    label.SetShadow({0, 3}, Color{0, 0, 0, 70});
    label.SetWrap(false);
    label.SetBestFit(true, 32);
    textOut = &label;
    return image;
}

// One answer plate: the Answer with its button, the mark, the read-aloud highlight and button.
Answer& AnswerPlate(GameObject& parent, int index, GameObject*& highlightOut, GameObject*& readOut) {
    // The index must be 0 to 3, since it also picks the letter and its colour below. Node names
    // count from one: index 0 gives Answer1 with the letter A.
    GameObject& o = W::Node("Answer" + std::to_string(index + 1), parent);
    auto& plate = o.AddComponent<Image>();
    if (auto sprite = L::Art("sprite_answer_plate")) {
        plate.SetSprite(sprite);
        plate.SetType(Image::Type::Sliced);
    } else {
        plate.SetCornerRadius(34);
        plate.SetShadow({0, 8}, Color{120, 80, 40, 120});
    }
    auto& button = o.AddComponent<Button>();
    // The result colours stay clear on a plate that can no longer be pressed.
    button.disabledColor = Color::White();
    button.highlightedColor = Color{255, 248, 236, 255};
    o.AddComponent<MoveContentOnClick>().pixelsToMove = 4;

    // Lit while read-aloud reads this answer.
    GameObject& highlight = W::Node("Highlight", o);
    // Negative margins let the glow stand out 10 units on each side of the plate. Its corner
    // radius of 44 is the fallback plate's 34 plus those 10.
    W::Rect(highlight).Stretch(-10, -10, -10, -10);
    auto& glow = highlight.AddComponent<Image>();
    glow.SetColor(P::Yellow.WithAlpha(0.45f));
    glow.SetCornerRadius(44);
    glow.SetRaycastTarget(false);
    highlight.SetActive(false);
    highlightOut = &highlight;

    GameObject& letter = W::Node("Letter", o);
    W::Rect(letter).SetBox({0, 0.5f}, {22, -4}, {88, 88});
    auto& disc = letter.AddComponent<Image>();
    disc.SetColor(kLetterColors[static_cast<std::size_t>(index)]);
    disc.SetCornerRadius(44);
    disc.SetShadow({0, 4}, Color{0, 0, 0, 60});
    // Not a raycast target, like the glow and the mark, so that a press on it still reaches the
    // plate's Button.
    disc.SetRaycastTarget(false);
    Text& l = W::Label(letter, "Text", kLetters[static_cast<std::size_t>(index)], 46, Color::White(),
                       TextAnchor::MiddleCenter, true);
    W::Rect(l.gameObject()).Stretch(0, 0, 0, 4);

    Text& text = W::Label(o, "Label", "", 46, P::Ink, TextAnchor::MiddleLeft, true);
    // The right margin of 100 is the read-aloud button's 80 plus its 20 from the edge, so a long
    // answer does not run under it.
    W::Rect(text.gameObject()).Stretch(128, 12, 100, 20);
    text.SetBestFit(true, 24);
    auto& answer = o.AddComponent<Answer>();
    answer.textAnswer = &text;

    // The youngest can hear each answer again.
    Button& read = L::IconButton(o, "ReadAloud", "read_aloud", P::Teal);
    W::Rect(read.gameObject()).SetBox({1, 0.5f}, {-20, -4}, {80, 80});
    read.gameObject().AddComponent<ReadAnswerOnClick>();
    readOut = &read.gameObject();

    // The check or cross sticks on the plate's corner.
    GameObject& mark = W::Node("Mark", o);
    W::Rect(mark).SetBox({1, 0}, {34, -34}, {104, 104});
    auto& markImage = mark.AddComponent<Image>();
    markImage.SetPreserveAspect(true);
    markImage.SetRaycastTarget(false);
    // ShowHideImage sits on the plate but is given the mark's Image. The mark gets no sprite here;
    // the right and wrong pictures are kept in PanelQuestion.
    auto& showHide = o.AddComponent<ShowHideImage>();
    showHide.image = &markImage;
    return answer;
}

// Builds the overlay, then the card in it, and stores each part in PanelQuestion as it is made. It
// takes the parent and returns the root so that Object::Instantiate can run it, and the root must
// carry the PanelQuestion that BuildPanelQuestion fetches.
GameObject& BuildQuestion(GameObject* parent) {
    GameObject& root = L::Overlay(*parent, "PanelQuestion");
    auto& panel = root.AddComponent<PanelQuestion>();
    panel.animator = &L::FadeAnimator(root);
    panel.headerMath = L::Header("math");
    panel.headerLanguage = L::Header("language");
    panel.headerWO = L::Header("wo");
    panel.rightAnswer = Resources::LoadClip("Audio/answer_right");
    panel.wrongAnswer = Resources::LoadClip("Audio/answer_wrong");
    panel.rightAnswerImage = L::Art("sprite_answer_right");
    panel.wrongAnswerImage = L::Art("sprite_answer_wrong");

    Image& card = L::Card(root, "Card", kCardSize);
    GameObject& c = card.gameObject();
    panel.cardAnimator = &L::CardAnimator(c, false, false);
    Text* courseText = nullptr;
    panel.imageHeader = &CourseHeader(c, courseText);
    panel.textHeader = courseText;

    Text& question = W::Label(c, "Question", "", 56, P::Ink, TextAnchor::MiddleCenter, true);
    // The lower margin is 900 - 430 = 470, so the text ends 10 above the answers. The read-aloud
    // button takes 56 to 164 on the left; the equal margin of 180 on the right keeps the text
    // centred on the card.
    W::Rect(question.gameObject()).Stretch(180, kHeaderHeight + 56, 180, kCardSize.y - 430);
    question.SetBestFit(true, 28);
    panel.textQuestion = &question;
    Button& readQuestion = L::IconButton(c, "ReadAloud", "read_aloud", P::Teal);
    W::Rect(readQuestion.gameObject()).SetBox({0, 0}, {56, kHeaderHeight + 86}, {108, 108});
    readQuestion.gameObject().AddComponent<ReadTextOnClick>().text = &question;
    // The question's button goes in before those of the answers, so its place in this list is one
    // ahead: answer i of listAnswers and answerHighlights has its button at i + 1.
    panel.audioButtons.emplace_back(&readQuestion.gameObject());

    // Four plates, two by two.
    GameObject& choices = W::Node("MultipleChoice", c);
    W::Rect(choices).Stretch(50, 440, 50, 170);
    auto& grid = choices.AddComponent<GridLayoutGroup>();
    // Two columns take 2 * 575 + 36 = 1186 of the 1200 units between the margins, and two rows 2 *
    // 128 + 26 = 282 of the 290, so there is hardly room for larger cells.
    grid.cellSize = {575, 128};
    grid.spacing = {36, 26};
    grid.childAlignment = TextAnchor::MiddleCenter;
    grid.constraint = GridLayoutSettings::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    for (int i = 0; i < 4; ++i) {
        GameObject* highlight = nullptr;
        GameObject* read = nullptr;
        Answer& answer = AnswerPlate(choices, i, highlight, read);
        panel.listAnswers.emplace_back(&answer);
        panel.answerHighlights.emplace_back(highlight);
        panel.audioButtons.emplace_back(read);
    }
    panel.panelMultipleChoice = &choices;

    // The typed answer: one dot per letter, the field, the submit button.
    GameObject& typed = W::Node("TextInput", c);
    // Takes the same area as the four plates, so only one of the two groups may be active at a
    // time; this one starts off.
    W::Rect(typed).Stretch(50, 440, 50, 170);
    InputField& field = W::MakeInput(typed, "InputField", "");
    // Field and button share a row: the field spans -560 to 220 from the centre, the button 270 to
    // 570, and both have their middle 82 below the top.
    W::Rect(field.gameObject()).SetBox({0.5f, 0}, {-170, 20}, {780, 124});
    // The input field may lack either text, hence the checks; textInputPlaceholder is then null as
    // well.
    if (auto* hint = field.placeholder()) {
        hint->SetFontSize(60);
        hint->SetAlignment(TextAnchor::MiddleCenter);
    }
    if (auto* shown = field.textComponent()) {
        shown->SetFontSize(54);
        shown->SetAlignment(TextAnchor::MiddleCenter);
    }
    panel.inputField = &field;
    panel.inputAnswerImage = field.gameObject().GetComponent<Image>();
    panel.textInputPlaceholder = field.placeholder();
    Button& submit = L::Button(typed, "Submit", "component_question_text_verify", "green", P::Green, 46);
    W::Rect(submit.gameObject()).SetBox({0.5f, 0}, {420, 26}, {300, 112});
    submit.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    panel.submitButton = &submit;
    Text& correct = W::Label(typed, "CorrectAnswer", "", 52, Color::FromHex(0x2E9E57), TextAnchor::MiddleCenter, true);
    // Starts at 170, below the field's lower edge at 144, so the right answer can be shown
    // together with what was typed.
    W::Rect(correct.gameObject()).SetBox({0.5f, 0}, {0, 170}, {1100, 80});
    correct.SetBestFit(true, 26);
    panel.textCorrectInputAnswer = &correct;
    typed.SetActive(false);
    panel.panelTextInput = &typed;

    Button& next = L::Button(c, "Continue", "scene_game_next", "green", P::Green, 46);
    W::Rect(next.gameObject()).SetBox({1, 1}, {-50, -40}, {320, 112});
    next.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    panel.continueButton = &next.gameObject();
    return root;
}

GameObject& BuildStartMinigame(GameObject* parent) {
    GameObject& root = L::Overlay(*parent, "PanelStartMinigame");
    auto& panel = root.AddComponent<PanelStartMinigame>();
    panel.animator = &L::FadeAnimator(root);
    panel.headerMath = L::Header("math");
    panel.headerLanguage = L::Header("language");
    panel.headerWO = L::Header("wo");

    Image& card = L::Card(root, "Card", {1180, 760});
    GameObject& c = card.gameObject();
    panel.cardAnimator = &L::CardAnimator(c, false, false);
    Text* courseText = nullptr;
    panel.imageHeader = &CourseHeader(c, courseText);
    panel.textHeader = courseText;

    Text& intro = L::Localized(c, "Intro", "scene_boardgame_minigame_popup_text", 44, P::Purple, true);
    // The last margin is 760 - 150 - 60 - 110 = 440, which leaves the intro exactly 110 units,
    // from 210 to 320. The question follows from 340 to 570, above the button that starts at 598.
    W::Rect(intro.gameObject()).Stretch(90, kHeaderHeight + 60, 90, 760 - kHeaderHeight - 60 - 110);
    intro.SetBestFit(true, 24);
    Text& question = W::Label(c, "Question", "", 54, P::Ink, TextAnchor::MiddleCenter, true);
    W::Rect(question.gameObject()).Stretch(90, kHeaderHeight + 190, 90, 190);
    question.SetBestFit(true, 28);
    panel.textQuestion = &question;

    Button& start = L::Button(c, "Start", "scene_boardgame_minigame_popup_button", "yellow", P::Yellow, 52);
    W::Rect(start.gameObject()).SetBox({0.5f, 1}, {0, -44}, {380, 118});
    start.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    panel.button = &start;
    return root;
}

} // namespace

// Instantiate runs the builder with the canvas as parent. The result can be dereferenced because
// BuildQuestion puts a PanelQuestion on the root it returns.
PanelQuestion& BuildPanelQuestion(GameObject& canvas) {
    return *Object::Instantiate(BuildQuestion, &canvas).GetComponent<PanelQuestion>();
}

PanelStartMinigame& BuildPanelStartMinigame(GameObject& canvas) {
    return *Object::Instantiate(BuildStartMinigame, &canvas).GetComponent<PanelStartMinigame>();
}

// Reuses a CanvasGame that is already on the canvas, but builds both panels anew on each call and
// points the component at the new pair, so call it once per canvas.
CanvasGame& BuildCanvasGame(GameObject& canvas) {
    PanelQuestion& question = BuildPanelQuestion(canvas);
    PanelStartMinigame& minigame = BuildPanelStartMinigame(canvas);
    auto* game = canvas.GetComponent<CanvasGame>();
    if (!game) game = &canvas.AddComponent<CanvasGame>();
    game->panelQuestion = &question;
    game->panelStartMinigame = &minigame;
    return *game;
}
