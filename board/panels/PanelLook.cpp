/*
 * Builds the pieces of a panel in code, as nodes under a given parent with engine components on
 * them. Card and the button builders ask Art for a picture and lay it over the drawn look when one
 * comes back, so a null sprite is a normal result here and not an error. Texts get a LocalizeText
 * with their key and are also filled at once through FillNow. Both animator builders bind their
 * clips to the bool "Show", the one the panels set to open and close. No state is kept between
 * calls.
 */
#include "board/panels/PanelLook.h"

#include "state/DataManager.h"
#include "state/LocalizeText.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenClip.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

SpritePtr PanelLook::Art(const std::string& name) { return WidgetArt::FromAssets(name); }

namespace {
// The text at once as well, so that a label shown in the frame it is activated
// in is not blank until its localiser starts.
void FillNow(Text& text, const std::string& key) {
    // Without a DataManager the text is left as it was, and filling it is up to the localiser
    // alone.
    if (auto* data = Object::FindObjectOfType<DataManager>(true)) text.SetText(data->translation.GetParameterValue(key));
}
} // namespace

GameObject& PanelLook::Overlay(GameObject& parent, const std::string& name, float dim) {
    GameObject& o = W::Node(name, parent);
    W::Rect(o).Stretch();
    auto& backdrop = o.AddComponent<Image>();
    // dim is the alpha of the backdrop: a higher value hides more of what lies behind the panel.
    backdrop.SetColor(Color{40, 28, 60, 255}.WithAlpha(dim));
    // A panel component placed on this same node finds this group when it switches its
    // availability, as PanelPause and PanelQuestion do.
    o.AddComponent<CanvasGroup>();
    return o;
}

Image& PanelLook::Card(GameObject& parent, const std::string& name, glm::vec2 size) {
    Image& card = W::Panel(parent, name, P::Cream, 44);
    if (auto sprite = Art("sprite_panel")) {
        card.SetSprite(sprite);
        card.SetType(Image::Type::Sliced);
        // The picture brings its own colours, so the cream of the drawn card gives way to a white
        // tint.
        card.SetColor(Color::White());
    }
    W::Rect(card.gameObject()).SetBox({0.5f, 0.5f}, {0, 0}, size);
    return card;
}

Button& PanelLook::Button(GameObject& parent, const std::string& name, const std::string& textKey,
                          const std::string& look, Color fallback, float fontSize) {
    engine::Button& button = W::MakeButton(parent, name, "", fallback, fontSize);
    // The look is part of the picture's name: "green" asks for sprite_button_green. When that is
    // missing, the button keeps the fallback colour it was made with.
    if (auto sprite = Art("sprite_button_" + look)) {
        auto* image = button.gameObject().GetComponent<Image>();
        image->SetSprite(sprite);
        image->SetType(Image::Type::Sliced);
        image->SetColor(Color::White());
        image->SetShadow({0, 0}, Color::Clear());
    }
    if (auto* label = button.gameObject().GetComponentInChildren<Text>()) {
        // White on yellow is too pale for a child to read: dark ink there.
        if (look == "yellow") {
            label->SetColor(P::Ink);
            label->SetShadow({0, 2}, Color::White().WithAlpha(0.45f));
        }
        label->gameObject().AddComponent<LocalizeText>().parameterName = textKey;
        FillNow(*label, textKey);
        W::Rect(label->gameObject()).Stretch(24, 0, 24, 10);
    }
    return button;
}

Button& PanelLook::IconButton(GameObject& parent, const std::string& name, const std::string& icon, Color color) {
    GameObject& o = W::Node(name, parent);
    auto& image = o.AddComponent<Image>();
    // color matters just for the drawn fallback; an icon picture is shown in its own colours.
    if (auto sprite = Art("sprite_icon_" + icon)) {
        image.SetSprite(sprite);
        image.SetPreserveAspect(true);
    } else {
        image.SetColor(color);
        image.SetCornerRadius(60);
        image.SetShadow({0, 6}, WidgetArt::Darker(color, 0.7f));
        if (icon == "read_aloud") {
            GameObject& glyph = W::Node("Glyph", o);
            W::Rect(glyph).Stretch(18, 18, 18, 18);
            auto& g = glyph.AddComponent<Image>();
            g.SetSprite(WidgetArt::Speaker(Color::White()));
            g.SetPreserveAspect(true);
            // The glyph lies over the button's own image, so it must let taps through to it.
            g.SetRaycastTarget(false);
        }
    }
    auto& button = o.AddComponent<engine::Button>();
    button.highlightedColor = Color{250, 250, 250, 255};
    button.pressedColor = Color{220, 220, 220, 255};
    return button;
}

Text& PanelLook::Localized(GameObject& parent, const std::string& name, const std::string& key, float size, Color color,
                           bool title) {
    Text& text = W::Label(parent, name, "", size, color, TextAnchor::MiddleCenter, title);
    text.gameObject().AddComponent<LocalizeText>().parameterName = key;
    FillNow(text, key);
    return text;
}

SpritePtr PanelLook::Header(const std::string& course) { return Art("sprite_header_" + course); }

Animator& PanelLook::FadeAnimator(GameObject& object, bool unscaled) {
    auto& animator = object.AddComponent<Animator>();
    animator.useUnscaledTime = unscaled;
    animator.BindBool("Show", TweenClip::Fade(1, 0.25f), TweenClip::Fade(0, 0.2f));
    return animator;
}

Animator& PanelLook::CardAnimator(GameObject& card, bool unscaled, bool grow) {
    auto& animator = card.AddComponent<Animator>();
    animator.useUnscaledTime = unscaled;
    // This clip ends at {0, 0} and the out clip at {0, 80}, so a card that has been hidden comes
    // back from 80 units off its resting place.
    TweenClip in = TweenClip::SlideTo({0, 0}, 0.45f, Ease::OutBack);
    if (grow)
        in.tracks.push_back({.property = TweenProperty::Scale, .from = glm::vec2{0.92f, 0.92f}, .to = {1, 1},
                             .duration = 0.45f, .ease = Ease::OutBack});
    // No scale track is needed on the way out: the growing clip names its own start of 0.92, so it
    // starts small again next time.
    TweenClip out = TweenClip::SlideTo({0, 80}, 0.25f, Ease::InCubic);
    animator.BindBool("Show", in, out);
    return animator;
}
