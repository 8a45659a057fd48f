#pragma once
// An answer held by value: assigning an answer (by reference, or by pointer as
// the answer element hands in its data) copies it, so a holder never points
// into data that may go first. Reads like the pointer it replaces.
#include <optional>

#include "core/AnswerData.h"

class AnswerCopy {
public:
    AnswerCopy& operator=(const AnswerData& answer) {
        value_ = answer;
        return *this;
    }
    // Null clears it.
    AnswerCopy& operator=(const AnswerData* answer) {
        if (answer)
            value_ = *answer;
        else
            value_.reset();
        return *this;
    }
    const AnswerData* operator->() const { return value_ ? &*value_ : nullptr; }
    const AnswerData* get() const { return value_ ? &*value_ : nullptr; }
    explicit operator bool() const { return value_.has_value(); }

private:
    std::optional<AnswerData> value_;
};
