/*
 * Holds a list of strings and the index of the chosen one, and builds the open list from ordinary
 * UI objects each time it is shown. Index changes after a click or a call go through one clamping
 * setter, which updates the caption before listeners hear of it. Opening places a blocker and the
 * list on the root canvas, and closing destroys both and drops their click subscriptions. Whether
 * the list is open is read from the reference to the list object, not from a flag.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // An index past the new end moves to the last option without raising onValueChanged: value 4
    // with three new options becomes 2. With no options it is 0.
    value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    RefreshCaption();
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
    index = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    const bool changed = index != value_;
    value_ = index;
    RefreshCaption();
    // Raised last, so a listener already sees the new value and caption. Choosing the current
    // option again raises nothing.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetCaption(Text* caption) {
    caption_ = caption;
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    // The empty check is needed because value_ is 0 even when there is no option to index.
    if (Text* t = caption_.get()) t->SetText(options_.empty() ? std::string() : options_[value_]);
}

void Dropdown::Start() { RefreshCaption(); }

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    // Without a RectTransform there is no canvas to open on, and the call ends at the check below.
    Canvas* c = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->canvas() : nullptr;
    // The list goes on the root canvas, whose space is the screen's; a nested canvas is only a part of it.
    while (c && !c->isRootCanvas() && c->gameObject().parent()) c = c->gameObject().parent()->GetComponentInParent<Canvas>();
    if (!c || isExpanded() || options_.empty()) return;
    GameObject& root = c->gameObject();
    const float s = c->scaleFactor();
    const glm::vec2 canvasSize = c->size();

    GameObject& blocker = GameObject::Create("Dropdown Blocker", &root);
    blocker.AddComponent<RectTransform>().Stretch();
    blocker.AddComponent<Image>().SetColor(Color{0, 0, 0, 40});
    auto& close = blocker.AddComponent<Button>();
    close.pressedScale = 1.0f;
    subscriptions_.push_back(close.onClick.Subscribe([this] { Hide(); }));
    blocker_ = &blocker;

    // Below the dropdown, or above it when there is no room below.
    const RectF mine = GetComponent<RectTransform>()->ScreenRect();
    const float pad = 10;
    // ScreenRect is in pixels, so dividing by the scale gives canvas units. The 6 matches the
    // layout's spacing below: three options of height 72 give 3 * 78 + 20 = 254.
    const glm::vec2 size{mine.w / s, static_cast<float>(options_.size()) * (itemHeight + 6) + 2 * pad};
    glm::vec2 pos{mine.x / s, (mine.y + mine.h) / s + 8};
    // With scale 1, a dropdown at y 900 and 80 high puts the list at 988; 988 + 254 passes a
    // canvas height of 1080, so it moves to 900 - 8 - 254 = 638.
    if (pos.y + size.y > canvasSize.y) pos.y = std::max(0.0f, mine.y / s - 8 - size.y);

    GameObject& list = GameObject::Create("Dropdown List", &root);
    auto& lrt = list.AddComponent<RectTransform>();
    lrt.SetBox({0, 0}, pos, size);
    auto& bg = list.AddComponent<Image>();
    bg.SetColor(listColor);
    bg.SetCornerRadius(cornerRadius);
    bg.SetShadow({0, 8}, Color{0, 0, 0, 60});
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.padding = {pad, pad, pad, pad};
    layout.spacing = 6;
    layout.controlChildWidth = true;
    list_ = &list;

    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        GameObject& item = GameObject::Create("Option: " + options_[i], &list);
        item.AddComponent<RectTransform>().SetSizeDelta({size.x - 2 * pad, itemHeight});
        auto& img = item.AddComponent<Image>();
        img.SetColor(i == value_ ? selectedItemColor : itemColor);
        img.SetCornerRadius(cornerRadius * 0.6f);
        auto& button = item.AddComponent<Button>();
        GameObject& label = GameObject::Create("Label", &item);
        label.AddComponent<RectTransform>().Stretch(24, 0, 24, 0);
        auto& text = label.AddComponent<Text>();
        text.SetText(options_[i]);
        text.SetFontSize(fontSize);
        text.SetColor(itemTextColor);
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetBold(i == value_);
        text.SetRaycastTarget(false);
        // The index is captured by value, as the loop variable is gone by the time of the click.
        // Set runs before Hide, so onValueChanged is raised before this closes the list.
        subscriptions_.push_back(button.onClick.Subscribe([this, i] {
            Set(i, true);
            Hide();
        }));
    }
}

void Dropdown::Hide() {
    // Safe from inside an option's click: a raised event keeps its listener alive.
    subscriptions_.clear();
    if (GameObject* l = list_.get()) Object::Destroy(l);
    if (GameObject* b = blocker_.get()) Object::Destroy(b);
    // Clearing the reference makes isExpanded() false at once, and a second Hide finds nothing to
    // destroy.
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::Inspect(nlohmann::json& out) const {
    Selectable::Inspect(out);
    out["value"] = value_;
    out["options"] = options_;
    out["expanded"] = isExpanded();
}

} // namespace engine
