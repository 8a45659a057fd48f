#pragma once
// One answer control: it holds the answer it stands for and shows its text.
// The question panel, the practice run and the minigames fill it.
#include "core/AnswerData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class Answer : public engine::Component {
public:
    AnswerData answerData;

    // Configured: the label that shows the answer; the first text on the object or below it when not set.
    engine::Ref<engine::Text> textAnswer;

    void Awake() override;
    // Stores the answer and shows its text (a read-aloud button on the object reads it from now on).
    void SetAnswer(const AnswerData& answer);
};
