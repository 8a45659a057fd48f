#pragma once
// What the keyboard's focus needs of a widget. A component that implements
// IFocusable on an object under an active canvas is a stop for Tab, Shift+Tab
// and the arrow keys (FocusManager), as long as CanFocus() says yes and a
// pointer could reach it where it is (nothing drawn over it). Selectable
// implements it for buttons, toggles, sliders, input fields and drop-downs.
#include <string_view>

#include "engine/core/KeyCode.h"

namespace engine {

class IFocusable {
public:
    virtual ~IFocusable() = default;
    // Whether the focus may stop here now (shown, interactable).
    virtual bool CanFocus() const = 0;
    // Enter or Space while focused: what a click would do.
    virtual void OnSubmit() = 0;
    // A key while focused, before the focus manager uses it: true when the
    // widget takes it (a slider takes Left and Right, an input field its editing keys).
    virtual bool OnFocusKey(KeyCode) { return false; }
    // The focus came here (true) or left (false).
    virtual void OnFocusChanged(bool) {}
    // Widgets that name the same group keep the arrow keys among themselves
    // (wrapping at the ends): the tiles a child may move to. Empty: none.
    virtual std::string_view ArrowGroup() const { return {}; }
};

// A component under an active canvas that is offered the keyboard's keys
// (Tab, arrows, Enter, Space) before the focus moves or activates: the board
// spins its wheel on Space. True when it used the key.
class IKeyShortcut {
public:
    virtual ~IKeyShortcut() = default;
    virtual bool OnShortcutKey(KeyCode key) = 0;
};

} // namespace engine
