#pragma once
#include "core/QuestionGrade.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// On each grade button of the player editor: the button and the grade it
// stands for, both configured in the scene.
class ButtonGradeData : public engine::Component {
public:
    engine::Ref<engine::Button> gradeButton;
    QuestionGrade questionGrade = QuestionGrade::Kleuter;
};
