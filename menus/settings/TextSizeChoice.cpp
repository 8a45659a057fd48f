/*
 * Shows the stored text size as a row of three pills and stores another when its pill is turned
 * on. The builder makes the title and the pills and hands the pills to the component in the order
 * of TextSizeSetting::kSizes, which OnEnable relies on to match pill and size by index. The
 * component keeps no copy of the size, and its subscriptions last only while it is enabled.
 */
#include "menus/settings/TextSizeChoice.h"

#include <string>

#include "core/TextSizeSetting.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "widgets/PopupFrame.h"
#include "widgets/ToggleLook.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using W = WidgetFactory;
namespace P = WidgetPalette;

void TextSizeChoice::OnEnable() {
    const int stored = TextSizeSetting::Stored();
    for (std::size_t k = 0; k < pills.size(); ++k) {
        engine::Toggle* pill = pills[k].get();
        if (!pill) continue;
        const int size = TextSizeSetting::kSizes[k];
        // Set silently and before subscribing, so that showing the stored size does not store it
        // again.
        pill->SetIsOnWithoutNotify(size == stored);
        // Choosing another pill also turns the former one off; only the pill going on may store
        // its size.
        subscriptions_.push_back(pill->onValueChanged.Subscribe([size](bool on) {
            if (on) TextSizeSetting::Set(size);
        }));
    }
}

void TextSizeChoice::OnDisable() { subscriptions_.clear(); }

TextSizeChoice& BuildTextSizeChoice(engine::GameObject& parent) {
    engine::GameObject& item = W::Node("TextSize", parent);
    engine::Text& title = PopupFrame::Localized(item, "Title", "component_settings_textsize_title", 36, P::Ink, true);
    W::Rect(title.gameObject()).SetBox({0, 0}, {0, 0}, {400, 50});
    title.SetWrap(false);
    title.SetBestFit(true, 22);
    engine::GameObject& row = W::Node("Pills", item);
    W::Rect(row).SetBox({0, 0}, {0, 66}, {400, 60});
    auto& group = row.AddComponent<engine::ToggleGroup>();
    auto& choice = item.AddComponent<TextSizeChoice>();
    const char* keys[] = {"component_settings_textsize_normal", "component_settings_textsize_bigger",
                          "component_settings_textsize_biggest"};
    for (std::size_t k = 0; k < choice.pills.size(); ++k) {
        engine::Toggle& pill = W::MakePill(row, "Size" + std::to_string(TextSizeSetting::kSizes[k]), "", P::Purple, group);
        // Steps of 134 leave gaps of 10: the pills start at 0, 134 and 268, and the last ends at
        // 392 of the row's 400.
        W::Rect(pill.gameObject()).SetBox({0, 0}, {static_cast<float>(k) * 134.0f, 0}, {124, 60});
        // The pill's label in Dutch, by key, as every text the family sees.
        if (auto* label = pill.gameObject().GetComponentInChildren<engine::Text>()) label->gameObject().SetActive(false);
        engine::Text& word = PopupFrame::Localized(pill.gameObject(), "Word", keys[k], 28, P::Ink, true);
        W::Rect(word.gameObject()).Stretch(6, 0, 6, 3);
        word.SetAlignment(engine::TextAnchor::MiddleCenter);
        word.SetWrap(false);
        word.SetBestFit(true, 18);
        // The look has to work on the new word, since the pill's own label is hidden.
        if (auto* look = pill.gameObject().GetComponent<ToggleLook>()) look->label = &word;
        choice.pills[k] = &pill;
    }
    return choice;
}
