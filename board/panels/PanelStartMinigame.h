#pragma once
// Announces a minigame turn: the course header, the turn's question and a
// start button that loads the minigame's scene. The board camera stays locked
// until the scene is replaced.
#include <string>

#include "core/Question.h"
#include "core/QuestionType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

class DataManager;
class TouchCamera;

class PanelStartMinigame : public engine::Component {
public:
    // ---- configured ----
    engine::SpritePtr headerMath, headerLanguage, headerWO;
    engine::Ref<engine::Image> imageHeader;
    engine::Ref<engine::Text> textQuestion;
    engine::Ref<engine::Text> textHeader;  // the course's name on the header
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Animator> animator;      // "Show"
    engine::Ref<engine::Animator> cardAnimator;  // "Show", optional

    void Awake() override;
    void OnDestroy() override;
    void Show(const QuestionPtr& question, QuestionType questionType);
    // Fills the hidden panel and makes its texts' pictures now (see PanelQuestion::Prepare).
    void Prepare(const QuestionPtr& question);
    // The start button: loads the scene of the remembered type.
    void OnStartClick();

    bool IsShown() const { return shown_; }
    // The minigame scene of a type; empty for any other type.
    static std::string SceneFor(QuestionType questionType);

private:
    void Fill(const Question& question);
    DataManager* Data();
    engine::Ref<DataManager> dataManager_;
    engine::Subscription click_;
    QuestionType questionType_ = QuestionType::UNDEFINED;
    bool shown_ = false;
    bool holdsLock_ = false;
};
