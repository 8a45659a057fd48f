/*
 * Builds the help pages and their tabs as object trees in code and hands them back by reference,
 * keeping no state of its own. Each page starts as a node stretched over its parent, and small
 * helpers then place paragraphs, pictures and links in fixed boxes inside it. Texts are given by
 * translation key. TabButton and MarkTab belong together: the first gives a tab its colours for
 * the enabled and disabled states, the second picks the state, so a new tab has no chosen look
 * until it is marked.
 */
#include "widgets/HelpPages.h"

#include <array>

#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/LocalizeText.h"
#include "widgets/HyperlinkButton.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
namespace P = WidgetPalette;
using W = WidgetFactory;

namespace {

GameObject& Page(GameObject& parent, const std::string& name) {
    GameObject& page = W::Node(name, parent);
    W::Rect(page).Stretch();
    return page;
}

// A wrapped paragraph in a fixed box; it shrinks to fit rather than overflow.
Text& Paragraph(GameObject& page, const std::string& name, const std::string& key, glm::vec2 at, glm::vec2 size,
                float fontSize, Color color, bool title = false) {
    Text& text = PopupFrame::Localized(page, name, key, fontSize, color, title);
    W::Rect(text.gameObject()).SetBox({0, 0}, at, size);
    // Seven tenths is the floor for shrinking: a title of 50 may go down to 35.
    text.SetBestFit(true, fontSize * 0.7f);
    return text;
}

Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 at, glm::vec2 size) {
    GameObject& object = W::Node(name, parent);
    W::Rect(object).SetBox({0, 0}, at, size);
    auto& image = object.AddComponent<Image>();
    image.SetSprite(WidgetArt::FromAssets(sprite));
    image.SetPreserveAspect(true);
    // The picture is only decoration, so it must not catch taps.
    image.SetRaycastTarget(false);
    return image;
}

// A title, the place beneath it and its link: one maker of the game.
void CreditColumn(GameObject& page, const std::string& name, const char* titleKey, const char* addressKey,
                  const char* linkKey, float x, Color accent) {
    GameObject& column = W::Node(name, page);
    // The callers place the columns 450 apart, so a width of 400 leaves a gap of 50 between them.
    W::Rect(column).SetBox({0, 0}, {x, 96}, {400, 250});
    if (titleKey) Paragraph(column, "Title", titleKey, {0, 0}, {400, 48}, 32, accent, true);
    // A column without a title starts level with the titles of the others.
    const float top = titleKey ? 54.0f : 0.0f;
    // The address box ends at 176 in either case, 8 above the link: it is 122 high under a title
    // and 176 high without one. With the link fixed at 184, the links of the three columns stay on
    // one line.
    Paragraph(column, "Address", addressKey, {0, top}, {400, 184 - top - 8}, 29, P::Ink);
    Button& link = HelpPages::Link(column, "Link", linkKey, 29);
    W::Rect(link.gameObject()).SetBox({0, 0}, {0, 184}, {400, 48});
}

} // namespace

// The text behind the key must itself be the web address, since HyperlinkButton opens what the
// text shows. The rect is not placed here; callers do that through the returned button.
Button& HelpPages::Link(GameObject& parent, const std::string& name, const std::string& key, float size) {
    Text& text = PopupFrame::Localized(parent, name, key, size, P::Blue);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetWrap(false);
    text.SetBestFit(true, size * 0.7f);
    text.SetBold(true);
    // The text is the tap target: a link is pressed where it is written.
    text.SetRaycastTarget(true);
    auto& button = text.gameObject().AddComponent<Button>();
    button.pressedScale = 0.97f;
    button.highlightedColor = Color{225, 225, 255, 255};
    button.SetTargetGraphic(&text);
    // Added last, so that its Awake finds the text and the button already on this object.
    text.gameObject().AddComponent<HyperlinkButton>();
    return button;
}

GameObject& HelpPages::Info(GameObject& parent, Color accent) {
    GameObject& page = Page(parent, "PageInfo");
    Picture(page, "Logo", "sprite_app_icon", {10, 0}, {250, 250});
    Button& site = Link(page, "LinkWebsite", "component_info_link", 30);
    W::Rect(site.gameObject()).SetBox({0, 0}, {10, 266}, {270, 50});
    // Replaces the left alignment that Link sets, to centre the address in its box under the logo.
    site.GetComponent<Text>()->SetAlignment(TextAnchor::MiddleCenter);

    // The text column starts at 320, clear of the website link, which ends at 280. Its boxes are
    // stacked by hand, so one that grows must push the later ones down: the main text ends at 80 +
    // 236 = 316, just 10 before the privacy text.
    constexpr float x = 320, w = 1000;
    Paragraph(page, "Title", "component_info_title", {x, 0}, {w, 66}, 50, accent, true);
    Paragraph(page, "Text", "component_info_text", {x, 80}, {w, 236}, 31, P::Ink);
    Paragraph(page, "TextPrivacy", "component_info_text_5", {x, 326}, {w, 130}, 28, P::SoftInk);
    Paragraph(page, "PrivacyLabel", "component_info_privacylabel2", {x, 466}, {w, 44}, 28, P::Ink);
    Button& privacy = Link(page, "LinkPrivacy", "component_info_privacylink", 30);
    W::Rect(privacy.gameObject()).SetBox({0, 0}, {x, 512}, {w, 50});
    return page;
}

GameObject& HelpPages::Credits(GameObject& parent, Color accent) {
    GameObject& page = Page(parent, "PageCredits");
    Paragraph(page, "Title", "component_about_credits_title", {0, 0}, {900, 66}, 50, accent, true);

    // The version, so a parent can say which one they have when something is wrong.
    Text& versionLabel = Paragraph(page, "VersionLabel", "component_about_credits_versie", {1000, 14}, {150, 44}, 30,
                                   P::SoftInk);
    versionLabel.SetAlignment(TextAnchor::MiddleRight);
    // The version is a value and not a translation key, so it goes into a plain label instead of a
    // localized one.
    Text& version = W::Label(page, "Version", Application::Version(), 30, P::Ink, TextAnchor::MiddleLeft, true);
    W::Rect(version.gameObject()).SetBox({0, 0}, {1164, 14}, {170, 44});

    CreditColumn(page, "Client", "component_about_credits_opdrachtgever_titel",
                 "component_about_credits_opdrachtgever_adres", "component_about_credits_opdrachtgever_link", 0, accent);
    CreditColumn(page, "Developer", "component_about_credits_ontwikkelaar_titel",
                 "component_about_credits_ontwikkelaar_adres", "component_about_credits_ontwikkelaar_link", 450,
                 accent);
    CreditColumn(page, "Content", nullptr, "component_about_credits_ontwikkelaar2_adres",
                 "component_about_credits_ontwikkelaar2_link", 900, accent);

    Image& note = W::Panel(page, "Disclaimer", P::Cream, 24);
    note.SetShadow({0, 0}, Color::Clear());
    note.SetRaycastTarget(false);
    // Starts at 380, below the columns, which end at 96 + 250 = 346.
    W::Rect(note.gameObject()).SetBox({0, 0}, {0, 380}, {1328, 130});
    Text& disclaimer = PopupFrame::Localized(note.gameObject(), "Text", "component_about_credits_disclaimer", 29,
                                             P::Ink);
    W::Rect(disclaimer.gameObject()).Stretch(28, 16, 28, 12);
    disclaimer.SetAlignment(TextAnchor::MiddleLeft);
    disclaimer.SetBestFit(true, 20);
    return page;
}

GameObject& HelpPages::Rules(GameObject& parent, Color accent) {
    GameObject& page = Page(parent, "PageRules");
    Paragraph(page, "Title", "component_rules_intro", {0, 0}, {1328, 66}, 50, accent, true);
    const std::array<const char*, 4> steps{"component_rules_first", "component_rules_second", "component_rules_third",
                                           "component_rules_fourth"};
    // The rules sit 54 apart and are 50 high: the fourth starts at 242 and ends at 292, before the
    // tiles at 320.
    for (std::size_t i = 0; i < steps.size(); ++i)
        Paragraph(page, "Rule" + std::to_string(i + 1), steps[i], {0, 80 + 54.0f * static_cast<float>(i)},
                  {1328, 50}, 32, P::Ink);

    struct Tile {
        const char* name;
        const char* sprite;
        const char* key;
    };
    const std::array<Tile, 4> tiles{{{"TileLanguage", "sprite_tile_language", "component_rules_taal"},
                                     {"TileMath", "sprite_tile_math", "component_rules_wiskunde"},
                                     {"TileWO", "sprite_tile_wo", "component_rules_wo"},
                                     {"TileBonus", "sprite_tile_bonus", "component_rules_bonus"}}};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Two tiles to a row: the remainder picks the column and the whole division the row. Index
        // 3 lands at 672, 450, and with a height of 116 it ends at 566.
        const float x = 672.0f * static_cast<float>(i % 2), y = 320 + 130.0f * static_cast<float>(i / 2);
        GameObject& row = W::Node(tiles[i].name, page);
        W::Rect(row).SetBox({0, 0}, {x, y}, {650, 116});
        Picture(row, "Tile", tiles[i].sprite, {0, 0}, {116, 116});
        Text& text = Paragraph(row, "Text", tiles[i].key, {136, 0}, {514, 116}, 28, P::Ink);
        text.SetAlignment(TextAnchor::MiddleLeft);
    }
    return page;
}

Button& HelpPages::TabButton(GameObject& header, const std::string& name, const std::string& key, int index) {
    GameObject& tab = W::Node(name, header);
    // The step of 264 is the width of 248 plus a gap of 16, so index 2 starts at 564. A new width
    // needs the step changed with it.
    W::Rect(tab).SetBox({0, 0.5f}, {36 + 264.0f * static_cast<float>(index), 0}, {248, 76});
    auto& background = tab.AddComponent<Image>();
    // Half the height of 76, which makes the ends fully round.
    background.SetCornerRadius(38);
    auto& button = tab.AddComponent<Button>();
    // White tinted down: a see-through pill for the other tabs, a solid one for the chosen.
    button.normalColor = Color::White().WithAlpha(0.24f);
    button.highlightedColor = Color::White().WithAlpha(0.36f);
    button.pressedColor = Color::White().WithAlpha(0.5f);
    // MarkTab makes the chosen tab non-interactable, so the disabled colour is the look of the
    // chosen tab and not of one that is out of use.
    button.disabledColor = Color::White();
    button.SetTargetGraphic(&background);
    Text& label = PopupFrame::Localized(tab, "Label", key, 36, Color::White(), true);
    W::Rect(label.gameObject()).Stretch(10, 0, 10, 4);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetWrap(false);
    label.SetBestFit(true, 22);
    tab.AddComponent<MoveContentOnClick>();
    return button;
}

void HelpPages::MarkTab(Button* button, bool chosen, Color disabledText, Color enabledText) {
    if (!button) return;
    // Changes this one button only, so switching tabs takes a call for the old tab as well as for
    // the new one.
    button->SetInteractable(!chosen);
    if (auto* label = button->gameObject().GetComponentInChildren<Text>(true))
        label->SetColor(chosen ? disabledText : enabledText);
}
