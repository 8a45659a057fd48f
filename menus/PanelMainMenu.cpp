/*
 * Flips one flag and passes it to each configured animator.
 */
#include "menus/PanelMainMenu.h"

#include "engine/ui/Animator.h"

void PanelMainMenu::OnInfoClick() {
    isInfoShown = !isInfoShown;
    for (const auto& back : panelBacks)
        if (back) back->SetBool("Show", isInfoShown);
}
