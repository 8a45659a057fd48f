#pragma once
// A choice of one option from a list: a press opens the list (drawn on top of
// the canvas, with a blocker behind it that closes it), a press on an option
// chooses it, shows it in the caption and raises onValueChanged.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    void OnSubmit() override { OnPointerClick({}); }
    Event<int> onValueChanged;

    // Look of the open list, in canvas units.
    float itemHeight = 72;
    float fontSize = 38;
    Color listColor{255, 255, 255, 255};
    Color itemColor{255, 255, 255, 255};
    Color selectedItemColor{255, 214, 102, 255};
    Color itemTextColor{60, 60, 80, 255};
    float cornerRadius = 18;

    const std::vector<std::string>& options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void SetCaption(Text* caption);

    bool isExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    GameObject* list() const { return list_.get(); }

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& e) override;
    void Inspect(nlohmann::json& out) const override;

private:
    void Set(int index, bool notify);
    void RefreshCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Ref<GameObject> list_, blocker_;
    std::vector<Subscription> subscriptions_;
};

} // namespace engine
