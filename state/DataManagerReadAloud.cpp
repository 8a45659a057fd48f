// The read-aloud operations of DataManager: every spoken text has a recorded
// clip named after the text itself; there is no speech synthesis.
#include <cctype>

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "state/DataManager.h"

std::string DataManager::GetAudioFileName(std::string_view text) {
    // Only ASCII letters and digits count, so accented letters drop out
    // instead of becoming their plain letter.
    std::string name;
    name.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80 && std::isalnum(c)) name.push_back(static_cast<char>(std::tolower(c)));
    }
    return name;
}

engine::AudioClipPtr DataManager::GetAudioClip(const std::string& clipName) {
    if (clipName.empty()) return nullptr;
    return engine::Resources::LoadClip("VoiceOvers/" + clipName);
}

float DataManager::PlaySingleText(const std::string& text) {
    const auto clip = GetAudioClip(GetAudioFileName(text));
    if (!clip || !audioManager) return 0;
    audioManager->PlayTextSound(clip);
    return clip->Length();
}

void DataManager::PlayFullQuestion(float delay, const QuestionPtr& question,
                                   std::optional<std::vector<engine::Ref<engine::GameObject>>> answerHighlights) {
    StopFullQuestion();
    if (!question) return;
    fullQuestion_ = StartTask(PlayFullQuestionAsync(delay, question, std::move(answerHighlights)));
}

void DataManager::StopFullQuestion() {
    StopTask(fullQuestion_);
    fullQuestion_ = {};
    if (audioManager) audioManager->StopTextSound();
}

engine::Task DataManager::PlayFullQuestionAsync(
    float delay, QuestionPtr question, std::optional<std::vector<engine::Ref<engine::GameObject>>> answerHighlights) {
    co_await engine::WaitForSeconds{delay};
    float t = PlaySingleText(question->question);
    co_await engine::WaitForSeconds{t + delay};
    if (!question->answers) co_return;
    const auto answers = *question->answers;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Read through the reference after every wait: a panel may be gone by then.
        const auto highlight = [&]() -> engine::GameObject* {
            return answerHighlights && i < answerHighlights->size() ? (*answerHighlights)[i].get() : nullptr;
        };
        if (auto* h = highlight()) h->SetActive(true);
        t = PlaySingleText(answers[i].answerText);
        co_await engine::WaitForSeconds{t + delay};
        if (auto* h = highlight()) h->SetActive(false);
    }
}
