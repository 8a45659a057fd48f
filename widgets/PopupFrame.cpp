/*
 * Builds the common skeleton of the pop-ups: a root with a dimmed backdrop and a centred card that
 * holds a header and a body. Build returns the pieces as plain pointers in Parts; callers add
 * their own panel component to the root and pass Parts on to HeaderTitle and CloseButton. Texts
 * made by Localized carry a LocalizeText component with the translation key.
 */
#include "widgets/PopupFrame.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/LocalizeText.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
namespace P = WidgetPalette;
using W = WidgetFactory;

PopupFrame::Parts PopupFrame::Build(GameObject& parent, const std::string& name, glm::vec2 size, Color accent,
                                    float headerHeight) {
    Parts parts;
    GameObject& root = W::Node(name, parent);
    W::Rect(root).Stretch();
    root.AddComponent<CanvasGroup>();
    parts.root = &root;

    // Larger than the screen, so the slide never shows its edge.
    GameObject& backdrop = W::Node("Backdrop", root);
    W::Rect(backdrop).Stretch(-120, -120, -120, -120);
    backdrop.AddComponent<Image>().SetColor(P::Ink.WithAlpha(0.55f));

    Image& card = W::Panel(root, "Card", P::Paper, 44);
    W::Rect(card.gameObject()).SetBox({0.5f, 0.5f}, {0, 0}, size);
    parts.card = &card.gameObject();

    GameObject& header = W::Node("Header", card.gameObject());
    RectTransform& h = W::Rect(header);
    // Stretched along the card's top edge, so the x of the size below is added to the card's
    // width: a card of 1300 gets a header of 1302.
    h.SetAnchors({0, 0}, {1, 0});
    h.SetPivot({0.5f, 0});
    // A unit wider than the card on each side: no sliver of the card shows beside it.
    h.SetSizeDelta({2, headerHeight});
    auto& strip = header.AddComponent<Image>();
    strip.SetColor(accent);
    strip.SetCornerRadius(44);
    strip.SetRaycastTarget(false);
    // The strip's lower corners square off so it sits flush on the card.
    GameObject& patch = W::Node("Patch", header);
    W::Rect(patch).SetAnchors({0, 1}, {1, 1});
    W::Rect(patch).SetPivot({0.5f, 1});
    // As high as the strip's corner radius of 44, so the patch just covers the rounded lower part;
    // change the two together.
    W::Rect(patch).SetSizeDelta({0, 44});
    auto& patchImg = patch.AddComponent<Image>();
    patchImg.SetColor(accent);
    patchImg.SetRaycastTarget(false);
    parts.header = &header;

    GameObject& body = W::Node("Body", card.gameObject());
    // The bottom strip is left for the footer buttons.
    W::Rect(body).Stretch(56, headerHeight + 28, 56, 140);
    parts.body = &body;

    auto& animator = root.AddComponent<Animator>();
    animator.useUnscaledTime = true;
    // The first clip leads to the shown state, in place and opaque; the second to the hidden one,
    // 36 units lower and transparent, in a shorter time.
    animator.BindBool("Show", TweenClip::SlideFade({0, 0}, 1, 0.3f), TweenClip::SlideFade({0, 36}, 0, 0.2f));
    parts.animator = &animator;
    return parts;
}

Text& PopupFrame::HeaderTitle(const Parts& parts, const std::string& key) {
    Text& title = Localized(*parts.header, "Title", key, 50, Color::White(), true);
    W::Rect(title.gameObject()).Stretch(48, 0, 48, 6);
    title.SetAlignment(TextAnchor::MiddleLeft);
    title.SetWrap(false);
    title.SetBestFit(true, 30);
    return title;
}

Button& PopupFrame::CloseButton(const Parts& parts, Color color) {
    Button& close = W::MakeButton(*parts.card, "ButtonClose", "", color, 38);
    // Set 44 in from the card's right side and 36 up from its bottom. The button reaches 36 + 92 =
    // 128 units up, below the body, which stops at 140.
    W::Rect(close.gameObject()).SetBox({1, 1}, {-44, -36}, {260, 92});
    if (auto* label = close.gameObject().Find("Label"))
        label->AddComponent<LocalizeText>().parameterName = "component_info_button";
    close.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    return close;
}

Text& PopupFrame::Localized(GameObject& parent, const std::string& name, const std::string& key, float size,
                            Color color, bool title) {
    Text& text = W::Label(parent, name, "", size, color, TextAnchor::UpperLeft, title);
    text.gameObject().AddComponent<LocalizeText>().parameterName = key;
    return text;
}
