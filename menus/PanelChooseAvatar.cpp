/*
 * Fills the chooser with one button per avatar of the asked grade each time it is shown. Show
 * first drops the click subscriptions and buttons of the last opening, then builds new ones from
 * the template; a click runs the caller's routine before the panel hides. The panel is shown even
 * when there is nothing to build from.
 */
#include "menus/PanelChooseAvatar.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "state/DataManager.h"

DataManager* PanelChooseAvatar::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelChooseAvatar::Start() {
    if (buttonClose) close_ = buttonClose->onClick.Subscribe([this] { Hide(); });
}

void PanelChooseAvatar::Show(QuestionGrade grade, std::function<void(const engine::SpritePtr&)> onChosen) {
    clicks_.clear();
    if (content) {
        for (const auto& child : content->children()) {
            child->SetActive(false);
            Destroy(child.get());
        }
    }
    DataManager* data = Manager();
    if (data && content && buttonChooseAvatar) {
        // All buttons share this one copy of the routine, while each click keeps its own sprite.
        auto chosen = std::make_shared<std::function<void(const engine::SpritePtr&)>>(std::move(onChosen));
        const auto avatars = data->GetPlayerAvatars(grade);
        for (std::size_t i = 0; i < avatars.size(); ++i) {
            auto& made = Instantiate(buttonChooseAvatar, content.get());
            // Names count from 1, so index 0 becomes "Avatar 1".
            made.SetName("Avatar " + std::to_string(i + 1));
            if (auto* image = made.GetComponentInChildren<engine::Image>(true); image && avatars[i])
                image->SetSprite(avatars[i]);
            if (auto* button = made.GetComponent<engine::Button>()) {
                clicks_.push_back(button->onClick.Subscribe([this, chosen, sprite = avatars[i]] {
                    if (*chosen) (*chosen)(sprite);
                    Hide();
                }));
            }
        }
    }
    SetShown(true);
}
