#pragma once
// Reads the text of an answer button's answer.
#include "state/AnswerCopy.h"
#include "state/ReadOnClickBase.h"

class ReadAnswerOnClick : public ReadOnClickBase {
public:
    // A copy of the shown answer, set by the answer element whenever it gets
    // new data: nothing dangles when the element's data goes first.
    AnswerCopy answer;

    std::string GetTextToRead() const override { return answer ? answer->answerText : std::string(); }
};
