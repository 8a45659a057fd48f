#pragma once
// The avatar chooser of the player form: the twenty avatars of one grade as
// buttons, in avatar-number order; picking one hands its picture to the
// form's routine and closes the chooser.
#include <functional>
#include <vector>

#include "core/QuestionGrade.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "widgets/PopupPanel.h"

class DataManager;

namespace engine {
class Button;
class GameObject;
} // namespace engine

class PanelChooseAvatar : public PopupPanel {
public:
    // ---- configured ----
    // Builds one avatar button (a Button with an Image) under the parent.
    engine::Template buttonChooseAvatar;
    // The parent of the avatar buttons (a grid).
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Button> buttonClose;

    // Binds the close button.
    void Start() override;

    void Show(QuestionGrade grade, std::function<void(const engine::SpritePtr&)> onChosen);
    void Hide() { SetShown(false); }

private:
    DataManager* Manager();
    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> clicks_;
    engine::Subscription close_;
};
