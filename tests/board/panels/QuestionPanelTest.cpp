// The question panel: multiple choice and typed answers, the right answer
// shown after a wrong one, only the first answer counting, the answers
// shown and read when there are more than buttons, read-aloud for the youngest.
#include "PanelFixture.h"

#include "board/TouchCamera.h"
#include "board/panels/Answer.h"
#include "board/panels/BoardPanels.h"
#include "board/panels/PanelQuestion.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace gametest {
namespace {

// One Derde player faces a question panel built without the surrounding CanvasGame, so the tests
// hand it their own questions and need no loading or waiting. The helpers look at the answer
// buttons by index, from 0 to 3.
class QuestionPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        players = StartGame({{"Lotte", QuestionGrade::Derde}});
        panel = &BuildPanelQuestion(*canvas);
        answered = 0;
        sub = panel->onAnswered.Subscribe([this] { ++answered; });
        score = data->playerScores.front();
        // Goes with the 4 points that the multiple-choice test expects for a right answer.
        score->currentSteps = 4;
    }
    engine::Button& AnswerButton(int i) { return *panel->listAnswers[static_cast<std::size_t>(i)]->GetComponent<engine::Button>(); }
    engine::Color PlateColor(int i) {
        return panel->listAnswers[static_cast<std::size_t>(i)]->GetComponent<engine::Image>()->color();
    }
    // A button without a "Mark" child counts as unmarked.
    bool Marked(int i) {
        auto* mark = panel->listAnswers[static_cast<std::size_t>(i)]->gameObject().Find("Mark");
        return mark && mark->activeSelf();
    }
    // Reads the record of the selected player itself, so the tests see a changed count without
    // reloading. A missing course throws, which fails the test instead of comparing with a made-up
    // value.
    const Statistics& Stat(QuestionCourse course) {
        for (const auto& s : players.front()->statistics)
            if (s.questionCourse == course) return s;
        throw std::runtime_error("no statistics");
    }

    std::vector<PlayerPtr> players;
    PanelQuestion* panel = nullptr;
    PlayerScorePtr score;
    int answered = 0;
    engine::Subscription sub;
};

// Both cases run on the same panel, one after the other, so scores and counts are compared with
// values taken just before each question. This also proves that the first question leaves nothing
// behind for the second.
TEST_F(QuestionPanelTest, MultipleChoiceColoursTheResultAndCountsOnlyTheFirstAnswer) {
    struct Case {
        int pressed;
        bool right;
        int points;
    };
    // Answer 3 (index 2) is the right one.
    for (const Case c : {Case{2, true, 4}, Case{0, false, 0}}) {
        SCOPED_TRACE(c.pressed);
        ClearSounds();
        const int before = score->score, answeredBefore = score->questionsAnswered;
        const int statBefore = Stat(QuestionCourse::WO).numberOfAnsweredQuestions;
        // The # in the stored text stands for a line break and must be shown as one.
        panel->Show(MakeQuestion(QuestionGrade::Derde, QuestionCourse::WO, "Welk dier#zoemt?",
                                 {{"Kat", false}, {"Hond", false}, {"Bij", true}, {"Vis", false}}),
                    QuestionType::MULTIPLECHOICE);
        EXPECT_EQ(panel->textQuestion->text(), "Welk dier\nzoemt?");
        EXPECT_TRUE(panel->animator->GetBool("Show"));
        EXPECT_FALSE(panel->continueButton->activeSelf());
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(AnswerButton(i).interactable());
        EXPECT_EQ(panel->listAnswers[1]->textAnswer->text(), "Hond");

        AnswerButton(c.pressed).Press();
        EXPECT_EQ(score->score, before + c.points);
        EXPECT_EQ(score->questionsAnswered, answeredBefore + 1);
        EXPECT_EQ(Stat(QuestionCourse::WO).numberOfAnsweredQuestions, statBefore + 1);
        EXPECT_EQ(PlateColor(c.pressed), c.right ? data->correctAnswerColor : data->wrongAnswerColor);
        EXPECT_EQ(PlateColor(2), data->correctAnswerColor);  // the right one is always shown
        EXPECT_TRUE(Marked(c.pressed));
        EXPECT_TRUE(Marked(2));
        // Answer 2 is neither pressed nor right in either case, so it must stay unmarked.
        EXPECT_EQ(Marked(1), false);
        EXPECT_EQ(SoundCount(c.right ? "answer_right" : "answer_wrong"), 1);
        EXPECT_TRUE(panel->continueButton->activeSelf());

        // A second tap, on any answer and even past the buttons, changes nothing.
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(AnswerButton(i).interactable());
        AnswerButton(2).Press();
        // Calling the handler directly skips the disabled button, so this checks that the panel
        // itself refuses a second answer.
        panel->OnAnswerClick(*panel->listAnswers[2]);
        EXPECT_EQ(score->score, before + c.points);
        EXPECT_EQ(score->questionsAnswered, answeredBefore + 1);
        EXPECT_EQ(SoundCount("answer_right") + SoundCount("answer_wrong"), 1);

        panel->continueButton->GetComponent<engine::Button>()->Press();
        // The counter runs on over both cases: 1 after the first, where button 2 is pressed, and 2
        // after the second.
        EXPECT_EQ(answered, c.pressed == 2 ? 1 : 2);
        EXPECT_FALSE(panel->animator->GetBool("Show"));
        EXPECT_FALSE(panel->continueButton->activeSelf());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(PlateColor(i), data->defaultAnswerColor);
            EXPECT_FALSE(Marked(i));
            EXPECT_FALSE(AnswerButton(i).interactable());  // until the next question
        }
    }
}

// Each case is a full round: show, type, submit, a refused second submit, continue. The next case
// relies on continue having emptied the field and the shown answer.
TEST_F(QuestionPanelTest, TypedAnswersIgnoreSurroundingSpaceAndCaseOnly) {
    struct Case {
        const char* right;
        const char* typed;
        bool counts;
        std::size_t letters;
    };
    // Capitals are folded for accented letters too, so ÉÉN matches één. A missing accent, a
    // doubled inner space, a full stop or an empty answer is wrong. The letter count includes the
    // inner space: "ijs je" gives 6.
    const Case cases[] = {
        {"Brussel", "  brussel ", true, 7}, {"Brussel", "BRUSSEL", true, 7}, {"één", "ÉÉN", true, 3},
        {"café", "cafe", false, 4},         {"ijs je", "ijs  je", false, 6}, {"Brussel", "Brussel.", false, 7},
        {"Brussel", "", false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const int right = score->questionsAnsweredCorrect, faults = static_cast<int>(score->questionsFaultyNew.size());
        // The right answer stands second, so the panel has to look for the one marked right
        // instead of taking the first.
        auto q = MakeQuestion(QuestionGrade::Derde, QuestionCourse::Language, "Typ het antwoord",
                              {{"fout", false}, {c.right, true}});
        // The distance from the start of the array is the case's index, giving ids 5000 to 5006.
        // Every wrong case must add one to questionsFaultyNew, so no two questions share an id.
        q->id = 5000 + static_cast<int>(&c - cases);
        panel->Show(q, QuestionType::TEXTINPUT);
        EXPECT_TRUE(panel->panelTextInput->activeSelf());
        EXPECT_FALSE(panel->panelMultipleChoice->activeSelf());
        // One dot per letter of the right answer (letters, not bytes).
        const std::string dots = panel->textInputPlaceholder->text();
        // Comparing with a string of the same length proves there is nothing but dots; the length
        // itself is checked below.
        EXPECT_EQ(dots, std::string(dots.size(), '.'));
        EXPECT_EQ(static_cast<int>(dots.size()), panel->inputField->characterLimit());
        EXPECT_EQ(dots.size(), c.letters);

        panel->inputField->SetCharacterLimit(0);  // the cases type past the limit on purpose
        // "  brussel " has 10 characters where the limit was 7, so the limit has to be lifted
        // before this line.
        panel->inputField->SetText(c.typed);
        panel->submitButton->Press();
        EXPECT_EQ(score->questionsAnsweredCorrect, right + (c.counts ? 1 : 0));
        EXPECT_EQ(static_cast<int>(score->questionsFaultyNew.size()), faults + (c.counts ? 0 : 1));
        EXPECT_EQ(panel->inputAnswerImage->color(), c.counts ? data->correctAnswerColor : data->wrongAnswerColor);
        // The right answer is spelled out only after a wrong one.
        EXPECT_EQ(panel->textCorrectInputAnswer->text(), c.counts ? "" : c.right);
        EXPECT_FALSE(panel->submitButton->interactable());
        panel->OnInputAnswerClick();  // a second submit is refused
        EXPECT_EQ(score->questionsAnsweredCorrect, right + (c.counts ? 1 : 0));
        panel->OnClickContinue();
        EXPECT_EQ(panel->textCorrectInputAnswer->text(), "");
        EXPECT_EQ(panel->inputField->text(), "");
    }
}

TEST(ShownAnswers, TheRightAnswerIsAlwaysAmongThoseShown) {
    const auto make = [](std::vector<bool> rights) {
        std::vector<AnswerData> a;
        for (std::size_t i = 0; i < rights.size(); ++i) a.emplace_back(static_cast<int>(i) + 1, rights[i], 1, "a");
        return a;
    };
    const auto ids = [](const std::vector<AnswerData>& a) {
        std::vector<int> out;
        for (const auto& d : a) out.push_back(d.answerId);
        return out;
    };
    struct Case {
        std::vector<bool> rights;
        std::size_t buttons;
        std::vector<int> shown;
    };
    // The first answers are kept in order, and the last place goes to the first right one if none
    // of them is right. With five answers, the fifth right, and 4 buttons, 4 gives way to 5: 1, 2,
    // 3, 5. With 5 and 6 both right and 3 buttons, only 5 moves in: 1, 2, 5. With fewer answers
    // than buttons all are shown.
    const Case cases[] = {
        {{false, false, false, false, true}, 4, {1, 2, 3, 5}},
        {{true, false, false, false, false}, 3, {1, 2, 3}},
        {{false, false, false, false, true, true}, 3, {1, 2, 5}},
        {{false, true, false}, 4, {1, 2, 3}},
        {{false, false, false, true}, 3, {1, 2, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(PanelQuestion::PickShownAnswers(make(c.rights), c.buttons)), c.shown);
}

TEST_F(QuestionPanelTest, ExtraAnswersAreNeitherShownNorReadAndSpareButtonsHide) {
    data->autoReadText = true;
    AddVoiceClip("Tel de appels", 0.5f);
    for (const char* a : {"een", "twee", "drie", "vier", "vijf"}) AddVoiceClip(a, 0.3f);
    ClearSounds();
    panel->Show(MakeQuestion(QuestionGrade::Kleuter, QuestionCourse::Math, "Tel de appels",
                             {{"een", false}, {"twee", false}, {"drie", false}, {"vier", false}, {"vijf", true}}),
                QuestionType::MULTIPLECHOICE);
    // The fifth answer, the right one, has taken the fourth button from "vier".
    EXPECT_EQ(panel->listAnswers[3]->answerData.answerText, "vijf");
    // The clips to be read last 1.7 s together (0.5 s and four times 0.3 s), which leaves ample
    // time for the pauses between them.
    Seconds(8);
    // Clips are recorded under the text in lower case without spaces. "vier" has a clip as well,
    // so its absence shows that reading follows the shown answers.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"teldeappels", "een", "twee", "drie", "vijf"}));

    // Two answers for four buttons: the last two must disappear, although the question before used
    // them.
    panel->Show(MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Juist of fout?", {{"juist", true}, {"fout", false}}),
                QuestionType::MULTIPLECHOICE);
    EXPECT_TRUE(panel->listAnswers[1]->gameObject().activeSelf());
    EXPECT_FALSE(panel->listAnswers[2]->gameObject().activeSelf());
    EXPECT_FALSE(panel->listAnswers[3]->gameObject().activeSelf());
}

TEST_F(QuestionPanelTest, OnlyTheYoungestHearTheQuestionWithTheAnswerLit) {
    struct Case {
        QuestionGrade grade;
        bool autoRead;
        bool buttons;
        bool reads;
    };
    AddVoiceClip("Welke kleur heeft gras?", 1.0f);
    AddVoiceClip("groen", 1.0f);
    AddVoiceClip("blauw", 1.0f);
    // Reading aloud needs both the grade and the setting: Kleuter with it on is read to, Eerste
    // with it off only gets the buttons, and Tweede gets neither even with it on.
    for (const Case c : {Case{QuestionGrade::Kleuter, true, true, true}, Case{QuestionGrade::Eerste, false, true, false},
                         Case{QuestionGrade::Tweede, true, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.grade));
        ClearSounds();
        data->autoReadText = c.autoRead;
        panel->Show(MakeQuestion(c.grade, QuestionCourse::WO, "Welke kleur heeft gras?", {{"groen", true}, {"blauw", false}}),
                    QuestionType::MULTIPLECHOICE);
        for (auto& b : panel->audioButtons) {
            // Buttons under an inactive parent are not on screen, so their own state is not
            // checked.
            if (b->parent()->activeSelf()) {
                EXPECT_EQ(b->activeSelf(), c.buttons);
            }
        }
        Seconds(2.2f);  // 0.5 s, the question (1 s), 0.5 s: the first answer is being read
        EXPECT_EQ(panel->answerHighlights[0]->activeSelf(), c.reads);
        EXPECT_FALSE(panel->answerHighlights[1]->activeSelf());
        EXPECT_EQ(SoundCount("welkekleurheeftgras"), c.reads ? 1 : 0);
        // Answering stops the reading and puts the light out.
        panel->listAnswers[0]->GetComponent<engine::Button>()->Press();
        EXPECT_FALSE(panel->answerHighlights[0]->activeSelf());
        // Without the answer, "blauw" would have started within these 3 seconds, so its silence
        // shows that the reading was stopped and not just late.
        Seconds(3);
        EXPECT_EQ(SoundCount("blauw"), 0);
        panel->OnClickContinue();
    }
}

// Locks are counted, so the panel may only give back its own. The count goes from 1 (the wheel) to
// 2 on the first Show, stays 2 on the second, and is back to 1 after continuing. The camera is
// added after the panel was built, so the panel cannot have taken hold of it while being built.
TEST_F(QuestionPanelTest, TheCameraIsHeldWhileTheQuestionIsUp) {
    TouchCamera& camera = AddBoardCamera();
    camera.LockCamera(true);  // the wheel's lock, still held
    panel->Show(MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "1 + 1?", {{"2", true}, {"3", false}}),
                QuestionType::MULTIPLECHOICE);
    panel->Show(panel->currentQuestion, QuestionType::MULTIPLECHOICE);  // shown twice, locked once
    EXPECT_EQ(camera.lockCount(), 2);
    panel->listAnswers[0]->GetComponent<engine::Button>()->Press();
    panel->OnClickContinue();
    EXPECT_EQ(camera.lockCount(), 1);
    // The wheel's lock is still there, so closing the question must not free the camera.
    EXPECT_TRUE(camera.isLocked);
    panel->Hide();  // hiding again gives back nothing it does not hold
    EXPECT_EQ(camera.lockCount(), 1);
}

} // namespace
} // namespace gametest
