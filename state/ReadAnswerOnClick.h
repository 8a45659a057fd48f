#pragma once
// Reads the text of an answer button's answer.
#include "core/AnswerData.h"
#include "state/ReadOnClickBase.h"

class ReadAnswerOnClick : public ReadOnClickBase {
public:
    // The shown answer; set by the answer element whenever it gets new data.
    const AnswerData* answer = nullptr;

    std::string GetTextToRead() const override { return answer ? answer->answerText : std::string(); }
};
