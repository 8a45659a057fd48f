/*
 * Makes small ready-styled nodes under a given parent and returns the part a builder goes on to
 * place or wire. Picture is the base of the others that show art: Avatar lays one over its ring,
 * and PickPlayerHint sets one above a text.
 */
#include "menus/scoreboard/CardPieces.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/LocalizeText.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

Image& CardPieces::Picture(GameObject& parent, const std::string& name, const std::string& sprite) {
    GameObject& o = W::Node(name, parent);
    auto& image = o.AddComponent<Image>();
    image.SetSprite(WidgetArt::FromAssets(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

Button& CardPieces::KeyButton(GameObject& parent, const std::string& name, const std::string& key, Color color,
                              float fontSize) {
    Button& button = W::MakeButton(parent, name, "", color, fontSize);
    // The button is made without a text; LocalizeText on its "Label" child supplies it from the
    // key. Without such a child the button stays blank.
    if (auto* label = button.gameObject().Find("Label")) label->AddComponent<LocalizeText>().parameterName = key;
    button.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    return button;
}

Image& CardPieces::Avatar(GameObject& card, glm::vec2 topLeft, float size) {
    GameObject& back = W::Node("AvatarBack", card);
    W::Rect(back).SetBox({0, 0}, topLeft, {size, size});
    auto& ring = back.AddComponent<Image>();
    ring.SetColor(P::Sand);
    // Half the size as radius makes the square a circle: 136 gives 68. The avatar's inset of 6
    // then leaves the ring visible.
    ring.SetCornerRadius(size / 2);
    ring.SetRaycastTarget(false);
    Image& avatar = Picture(back, "Avatar", "sprite_avatar_empty");
    W::Rect(avatar.gameObject()).Stretch(6, 6, 6, 6);
    return avatar;
}

GameObject& CardPieces::PickPlayerHint(GameObject& parent, const std::string& picture, const std::string& key) {
    Image& hint = W::Panel(parent, "PickPlayer", P::Paper, 40);
    W::Rect(hint.gameObject()).SetSizeDelta({820, 350});
    Image& icon = Picture(hint.gameObject(), "Picture", picture);
    W::Rect(icon.gameObject()).SetBox({0.5f, 0}, {0, 34}, {140, 150});
    Text& text = PopupFrame::Localized(hint.gameObject(), "Text", key, 38, P::Ink);
    // The picture ends at 34 + 150 = 184, so the text, starting at 200, stays 16 below it.
    W::Rect(text.gameObject()).Stretch(48, 200, 48, 30);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetBestFit(true, 24);
    return hint.gameObject();
}
