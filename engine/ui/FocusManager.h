#pragma once
// Keyboard play: one focused widget for the whole interface, moved by Tab and
// Shift+Tab (in the order the widgets are drawn, which is the order screens
// build them) and by the arrow keys (to the nearest widget in that direction),
// activated with Enter or Space. A ring is drawn around it once the keyboard
// is used, and hidden again by a pointer press (which moves the focus to what
// was pressed). When the focused widget goes away or is covered (a pop-up
// opens), the ring moves to the first widget that can be reached.
// The event system drives it once a frame, after the pointers.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RectF.h"

namespace engine {

class GameObject;
class Renderer;
class Canvas;

class FocusManager {
public:
    // The ring's look; screens set it from their palette.
    struct RingStyle {
        Color ring{255, 196, 30, 255};
        Color outline{38, 50, 86, 235};
        float thickness = 8;   // canvas units, the bright part
        float outlineWidth = 3;
        float gap = 6;         // between the widget and the ring
        float radius = 34;
    };
    static RingStyle style;

    // Once a frame, from the event system.
    static void ProcessFrame();
    // A pointer pressed here: the focus follows it and the ring hides.
    static void PointerPressed(GameObject* hit);

    static GameObject* focused();
    static bool ringVisible();
    // The keyboard is in use (its last key came after the last pointer press).
    static bool keyboardMode();
    // A screen's suggestion when something new shows (the first answer, a
    // tile selector): taken only while the keyboard is in use.
    static void Offer(GameObject* object);
    // Moves the focus (null: none) and shows the ring when asked.
    static void SetFocused(GameObject* object, bool showRing);
    // The objects the focus can stop at now, in Tab order.
    static std::vector<GameObject*> Candidates();

    // The canvas that draws the ring calls this after its tree.
    static void DrawRing(Renderer& renderer, const Canvas& canvas);
    // Forgets the focus (tests, engine reset).
    static void Reset();
};

} // namespace engine
