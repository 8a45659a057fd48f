/*
 * Keeps one answer and passes its text to the label, which is looked up when none was configured.
 */
#include "board/panels/Answer.h"

#include "state/ReadAnswerOnClick.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void Answer::Awake() {
    if (!textAnswer) textAnswer = GetComponentInChildren<engine::Text>(true);
}

void Answer::SetAnswer(const AnswerData& answer) {
    answerData = answer;
    if (!textAnswer) textAnswer = GetComponentInChildren<engine::Text>(true);
    if (textAnswer) textAnswer->SetText(answer.answerText);
    // Points at the stored copy, because the parameter may not outlive this call.
    for (auto* reader : gameObject().GetComponentsInChildren<ReadAnswerOnClick>(true)) reader->answer = &answerData;
}
