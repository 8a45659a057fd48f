/*
 * Supplies the pieces the menu scenes share: the canvas with its layers, pictures from the art
 * set, and buttons and labels filled by translation key. MakeScreen comes first in a scene's
 * builder, and the other helpers then add to the objects it returns. Where a picture is missing,
 * the backdrop and icon buttons fall back to a plain colour, so the screen still works.
 */
#include "menus/MenuLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "menus/MenuBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/LocalizeText.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

// The returned Screen merely points at objects of the scene and owns none of them. The backdrop
// fills the canvas itself, so it also covers the borders that the safe area leaves out.
MenuLook::Screen MenuLook::MakeScreen() {
    Screen screen;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::Expand;
    screen.bindings = &canvas.AddComponent<MenuBindings>();
    Backdrop(canvas);
    GameObject& safe = W::Node("Safe Area", canvas);
    W::Rect(safe).Stretch();
    safe.AddComponent<SafeArea>();
    screen.canvas = &canvas;
    screen.safe = &safe;
    return screen;
}

SpritePtr MenuLook::Art(const std::string& name) { return WidgetArt::FromAssets(name); }

Image& MenuLook::Backdrop(GameObject& canvas) {
    GameObject& back = W::Node("Backdrop", canvas);
    W::Rect(back).Stretch();
    auto& image = back.AddComponent<Image>();
    if (auto sprite = Art("sprite_menu_background"))
        image.SetSprite(sprite);
    else
        image.SetColor(P::Sea);
    image.SetRaycastTarget(false);
    // Keeps the backdrop behind its siblings even when it is added after them.
    back.SetAsFirstSibling();
    return image;
}

Button& MenuLook::IconButton(GameObject& parent, const std::string& name, const std::string& icon, float size) {
    GameObject& o = W::Node(name, parent);
    W::Rect(o).SetSizeDelta({size, size});
    auto& image = o.AddComponent<Image>();
    if (auto sprite = Art(icon)) {
        image.SetSprite(sprite);
        image.SetPreserveAspect(true);
    } else {
        image.SetColor(P::Purple);
        // Half the size as radius turns the square into a disc: 112 gives 56. The button then has
        // a colour but no picture.
        image.SetCornerRadius(size / 2);
    }
    auto& button = o.AddComponent<Button>();
    button.highlightedColor = Color{255, 255, 255, 255};
    button.pressedColor = Color{220, 220, 220, 255};
    return button;
}

Text& MenuLook::Localized(GameObject& parent, const std::string& name, const std::string& key, float size, Color color,
                          TextAnchor align, bool title) {
    // The label starts empty; its text comes from the LocalizeText component, which is told the
    // key here.
    Text& text = W::Label(parent, name, "", size, color, align, title);
    text.gameObject().AddComponent<LocalizeText>().parameterName = key;
    return text;
}

Button& MenuLook::TextButton(GameObject& parent, const std::string& name, const std::string& key, Color color,
                             float fontSize) {
    Button& button = W::MakeButton(parent, name, "", color, fontSize);
    // The button is created with an empty caption, and the key goes to the Text found beneath it.
    // Without such a Text the button is returned as it is.
    if (auto* label = button.gameObject().GetComponentInChildren<Text>())
        label->gameObject().AddComponent<LocalizeText>().parameterName = key;
    return button;
}
