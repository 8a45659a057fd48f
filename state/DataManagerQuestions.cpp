// The question operations of DataManager: fetching a question (now and then
// one the active player answered wrongly before), scoring an answer, and
// saving statistics and course settings.
#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "state/DataManager.h"
#include "store/DBManager.h"

namespace {
// Compares by id, not by pointer, so two objects for the same question count as one; null entries
// are skipped.
bool HoldsQuestion(const std::vector<QuestionPtr>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const QuestionPtr& q) { return q && q->id == id; });
}
} // namespace

// Returns the question type actually requested, which can differ from the argument, so callers
// should go by the result. The question itself is not returned; it is only requested from the
// store here.
QuestionType DataManager::GetNewQuestion(QuestionType questionType, QuestionCourse questionCourse,
                                         QuestionGrade playerGrade) {
    // Cleared before the request goes out, so that a true value afterwards comes from
    // OnAnswersLoaded and not from the previous question.
    isAnswersLoaded = false;

    // French is never typed in, and below the fifth grade it is language.
    if (questionCourse == QuestionCourse::French) {
        if (playerGrade <= QuestionGrade::Vierde) questionCourse = QuestionCourse::Language;
        // This applies even when the line above has just turned the course into Language: French
        // typed input for Vierde is fetched as a multiple-choice Language question. Both the
        // search and the normal fetch below use the converted values.
        if (questionType == QuestionType::TEXTINPUT) questionType = QuestionType::MULTIPLECHOICE;
    }

    // The chance of asking a wrongly answered question again grows by a tenth
    // per turn; at most once per player and game.
    const float r = engine::Random::Value();
    const PlayerPtr player = GetActivePlayer();
    // On turn 3 a draw below 0.3 passes. The null checks come first because the later conditions
    // dereference the player and the list.
    if (player && r < static_cast<float>(currentTurn) / 10.0f && player->questionsFaulty &&
        !player->questionsFaulty->empty() && !GetQuestionFaultAsked(player)) {
        const bool typed = questionType == QuestionType::TEXTINPUT;
        // A minigame turn repeats only a question that is fit for minigames.
        const bool minigame = IsMiniGameType(questionType);
        // Takes the first match in list order. Without a match the flag stays unset, so a later
        // turn can try again, and the normal fetch below runs.
        for (const auto& q : *player->questionsFaulty) {
            if (q && q->questionGrade == playerGrade && q->questionCourse == questionCourse &&
                q->textInputPossible == typed && (!minigame || q->miniGamePossible)) {
                dbManager->GetQuestion(q->id);
                SetQuestionFaultyAsked(player, true);
                return questionType;
            }
        }
    }

    dbManager->GetQuestionOfTypeWithGradeAndCourseId(questionType, playerGrade, questionCourse);
    return questionType;
}

// The schedule is keyed by pointer, so the active player must be the same object that was
// scheduled; an equal id is not enough. With no player, schedule, entry or planned turn, the
// result is multiple choice.
QuestionType DataManager::GetQuestionTypeForPlayerTurn() const {
    const PlayerPtr player = GetActivePlayer();
    if (!player || !miniGameTurnsPerPlayer) return QuestionType::MULTIPLECHOICE;
    const auto it = miniGameTurnsPerPlayer->find(player);
    if (it == miniGameTurnsPerPlayer->end()) return QuestionType::MULTIPLECHOICE;
    for (const auto& planned : it->second)
        if (planned.turn == currentTurn) return planned.questionType;
    return QuestionType::MULTIPLECHOICE;
}

void DataManager::SetCurrentQuestion(const QuestionPtr& question) { currentQuestion = question; }

// The answers go into the shared current question, so SetCurrentQuestion has to come first;
// without a current question they are dropped, yet the flag is still set.
void DataManager::OnAnswersLoaded(const std::vector<AnswerData>& answers) {
    if (currentQuestion) currentQuestion->answers = answers;
    isAnswersLoaded = true;
}

bool DataManager::AnswerQuestion(const QuestionPtr& question, const AnswerData& answer) {
    const bool isCorrect = answer.isCorrect;
    AnswerQuestion(question, isCorrect);
    return isCorrect;
}

// All lookups come before the first counter changes, so a missing question, player, score or
// statistics row leaves the totals untouched. The failure is logged and not passed on to the
// caller.
void DataManager::AnswerQuestion(const QuestionPtr& question, bool isCorrect) {
    try {
        if (!question) throw std::invalid_argument("no question");
        const PlayerPtr player = GetActivePlayer();
        if (!player) throw std::logic_error("no active player");
        const PlayerScorePtr score = FindScore(player->id);
        if (!score) throw std::logic_error("no score for player " + std::to_string(player->id));
        const auto stat = std::find_if(player->statistics.begin(), player->statistics.end(),
                                       [&](const Statistics& s) { return s.questionCourse == question->questionCourse; });
        if (stat == player->statistics.end())
            throw std::logic_error("player " + std::to_string(player->id) + " has no statistics for course " +
                                   std::to_string(static_cast<int>(question->questionCourse)));

        score->questionsAnswered += 1;
        stat->numberOfAnsweredQuestions += 1;

        // Two lists are consulted: the player's own wrongly answered questions, which may be null,
        // and those newly missed in this game, kept on the score.
        const bool inList = player->questionsFaulty && HoldsQuestion(*player->questionsFaulty, question->id);
        auto& fresh = score->questionsFaultyNew;
        if (!isCorrect) {
            score->UpdateScore(0);
            // A question missed twice in one game is listed and stored once.
            if (!inList && !HoldsQuestion(fresh, question->id)) {
                fresh.push_back(question);
                dbManager->AddPlayerFaultyQuestion(*player, *question);
            }
            return;
        }

        score->questionsAnsweredCorrect += 1;
        stat->numberOfCorrectlyAnsweredQuestions += 1;
        // In PLAY, 3 steps and a bonus of 2 pass 5 to the score; modes other than these two leave
        // the score alone.
        if (gameMode == GameMode::EXERCISE)
            score->UpdateScore(1);
        else if (gameMode == GameMode::PLAY)
            score->UpdateScore(score->currentSteps + score->currentBonus);

        if (inList) {
            std::erase_if(*player->questionsFaulty, [&](const QuestionPtr& q) { return q && q->id == question->id; });
            dbManager->DeletePlayerFaultyQuestion(*player, *question);
        } else if (HoldsQuestion(fresh, question->id)) {
            // Missed earlier in this game and right now: it is no longer a
            // wrongly answered question, in memory nor in the store.
            std::erase_if(fresh, [&](const QuestionPtr& q) { return q && q->id == question->id; });
            dbManager->DeletePlayerFaultyQuestion(*player, *question);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : DataManager - AnswerQuestion : ") + e.what());
    }
}

// Keyed by the player object, not its id.
void DataManager::SetQuestionFaultyAsked(const PlayerPtr& player, bool asked) { questionFaultyAsked[player] = asked; }

bool DataManager::GetQuestionFaultAsked(const PlayerPtr& player) const {
    const auto it = questionFaultyAsked.find(player);
    return it != questionFaultyAsked.end() && it->second;
}

// AnswerQuestion changes the counters only in memory; this hands every row of the selected players
// to the store.
void DataManager::UpdateStatistics() {
    for (const auto& player : playersSelected)
        for (const auto& row : player->statistics) dbManager->UpdatePlayerStatistics(row);
}

void DataManager::UpdateSettings(const Player& player) {
    if (!player.settings) return;
    for (const auto& row : *player.settings) dbManager->UpdatePlayerSettings(row);
}

// Draws without replacement and shrinks the caller's vector. From {4, 7, 9} with amount 2, drawing
// k = 1 twice returns {7, 9} and leaves {4}. Asking for more than there are returns them all.
std::vector<int> DataManager::GetIndexesWithIgnore(int amountOfIndexes, std::vector<int>& possibleIndexes) {
    std::vector<int> result;
    for (int picked = 0; picked < amountOfIndexes && !possibleIndexes.empty(); ++picked) {
        const int k = engine::Random::Range(0, static_cast<int>(possibleIndexes.size()));
        result.push_back(possibleIndexes[static_cast<std::size_t>(k)]);
        possibleIndexes.erase(possibleIndexes.begin() + k);
    }
    return result;
}

// Matches by id, so it does not depend on which player object the caller holds; callers must
// handle a null result.
PlayerScorePtr DataManager::FindScore(int playerId) const {
    for (const auto& s : playerScores)
        if (s && s->playerID == playerId) return s;
    return nullptr;
}
