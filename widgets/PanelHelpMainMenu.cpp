/*
 * Builds a pop-up that explains the menu entries, one row per entry: a coloured name plate on the
 * left and its explanation on the right. Build takes the frame from PopupFrame, fills its body
 * from a table of modes and stores the close button in buttonClose. Start subscribes to that
 * button, so it has to run after Build has set the field.
 */
#include "widgets/PanelHelpMainMenu.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/LocalizeText.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
namespace P = WidgetPalette;
using W = WidgetFactory;

void PanelHelpMainMenu::Start() {
    if (buttonClose) close_ = buttonClose->onClick.Subscribe([this] { Hide(); });
}

PanelHelpMainMenu& PanelHelpMainMenu::Build(GameObject& canvas) {
    const auto parts = PopupFrame::Build(canvas, "PanelHelpMainMenu", {1300, 860}, P::Orange);
    PopupFrame::HeaderTitle(parts, "scene_mainmenu_help_title");
    auto& panel = parts.root->AddComponent<PanelHelpMainMenu>();
    panel.animator = parts.animator;

    // One row per button of the main menu, in its colour and with its name as it reads there.
    struct Mode {
        const char* name;
        const char* button;
        const char* text;
        Color color;
    };
    const std::array<Mode, 4> modes{{{"Practice", "scene_start_button_practice", "scene_start_overlay_practice", P::Green},
                                     {"Play", "scene_start_button_play", "scene_start_overlay_play", P::Orange},
                                     {"Score", "scene_start_button_score", "scene_start_overlay_score", P::Blue},
                                     {"Parents", "scene_start_button_parents", "scene_start_overlay_parents",
                                      P::Purple}}};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const Mode& m = modes[i];
        GameObject& row = W::Node(std::string("Row") + m.name, *parts.body);
        // Rows are 118 high at steps of 140, which leaves a gap of 22. The fourth starts at 3 *
        // 140 = 420 and ends at 538, inside the body's 860 - 112 - 28 - 140 = 580. The width of
        // 1188 is the card's 1300 less two side margins of 56.
        W::Rect(row).SetBox({0, 0}, {0, 140.0f * static_cast<float>(i)}, {1188, 118});
        Image& pill = W::Panel(row, "Name", m.color, 30);
        pill.SetShadow({0, 6}, WidgetArt::Darker(m.color, 0.72f));
        pill.SetRaycastTarget(false);
        W::Rect(pill.gameObject()).SetBox({0, 0.5f}, {0, 0}, {330, 96});
        Text& name = PopupFrame::Localized(pill.gameObject(), "Label", m.button, 40, Color::White(), true);
        W::Rect(name.gameObject()).Stretch(12, 0, 12, 4);
        name.SetAlignment(TextAnchor::MiddleCenter);
        name.SetWrap(false);
        name.SetBestFit(true, 24);
        Text& text = PopupFrame::Localized(row, "Text", m.text, 36, P::Ink);
        // The plate is 330 wide, so the text starts 40 beyond it.
        W::Rect(text.gameObject()).Stretch(370, 0, 0, 0);
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetBestFit(true, 24);
    }
    panel.buttonClose = &PopupFrame::CloseButton(parts, P::Green);
    return panel;
}
