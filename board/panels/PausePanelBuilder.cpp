// Scene data of the pause button, the pause panel and its help pop-up.
#include "board/panels/BoardPanels.h"
#include "board/panels/PanelLook.h"
#include "board/panels/PanelPause.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/PanelTabs.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using W = WidgetFactory;
using L = PanelLook;
namespace P = WidgetPalette;

// Builds the pause button, the pause pop-up and the help tabs as siblings under the canvas, and
// wires them into the PanelPause that it returns. The practice flag picks the title and the
// continue and quit texts, and its inverse goes to the help tabs. All references are set inside
// the builder function, so they are in place when Instantiate returns.
PanelPause& BuildPanelPause(GameObject& canvas, bool practice) {
    GameObject& root = Object::Instantiate(
        [practice](GameObject* parent) -> GameObject& {
            Button& pause = L::IconButton(*parent, "ButtonPause", "pause", P::Orange);
            W::Rect(pause.gameObject()).SetBox({1, 0}, {-28, 24}, {120, 120});
            pause.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;

            const auto parts = PopupFrame::Build(*parent, "PanelPause", {820, 640}, P::Purple);
            // The component sits on the pop-up's root, not on the pause button, which is a
            // separate object and is reached through buttonPause.
            auto& panel = parts.root->AddComponent<PanelPause>();
            panel.animator = parts.animator;
            panel.buttonPause = &pause;
            PopupFrame::HeaderTitle(parts, practice ? "component_pause_practicegame_title" : "component_pause_boardgame_title");

            GameObject& buttons = W::Node("Buttons", *parts.body);
            W::Rect(buttons).Stretch(40, 10, 40, -90);
            auto& column = buttons.AddComponent<VerticalLayoutGroup>();
            column.spacing = 30;
            // The chained assignment turns all four flags on, so the column sets the size of the
            // three buttons and shares its space among them.
            column.controlChildWidth = column.controlChildHeight = column.childForceExpandWidth =
                column.childForceExpandHeight = true;
            Button& resume = L::Button(buttons, "Continue",
                                       practice ? "component_pause_practicegame_continue" : "component_pause_boardgame_continue",
                                       "green", P::Green, 44);
            Button& info = L::Button(buttons, "Info", "component_pause_info", "blue", P::Blue, 44);
            Button& quit = L::Button(buttons, "Quit",
                                     practice ? "component_pause_practicegame_end" : "component_pause_boardgame_end",
                                     "coral", P::Coral, 44);
            // Gives the three buttons the same 4-pixel content shift as the pause button.
            for (Button* b : {&resume, &info, &quit}) b->gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
            panel.buttonContinue = &resume;
            panel.buttonInfo = &info;
            panel.buttonQuit = &quit;

            // Over the pause panel, so the help opens on top of it.
            panel.panelTabs = &PanelTabs::Build(*parent, !practice);
            // Only the pop-up's root is returned, as that is where the caller finds PanelPause.
            return *parts.root;
        },
        &canvas);
    // The dereference relies on the builder having added PanelPause to this same root; returning
    // another object above would break it.
    return *root.GetComponent<PanelPause>();
}
