/*
 * Assembles the two pop-ups in code and hands their controls to the components that run them.
 * Build makes the frame, then the rows from top to bottom, storing each control in a field of
 * PanelLinkQuillo as it is created; BuildLoading does the same for PanelLoading. The helpers Row
 * and Field fix the shared geometry, so a row is described by its name, text key and offset. No
 * click handlers are attached here: the panels get pointers to the buttons and nothing more.
 */
#include "menus/settings/LinkPanelBuilder.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/scoreboard/CardPieces.h"
#include "menus/settings/PanelLinkQuillo.h"
#include "menus/settings/PanelLoading.h"
#include "state/LocalizeText.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

// Fields start 10 units to the right of this width, so a change here moves the labels' room and
// the controls together.
constexpr float kLabelWidth = 230;
constexpr float kRowHeight = 84;
constexpr int kSchoolCodeLimit = 32;
constexpr int kClassNumberLimit = 3;
constexpr int kPasswordLimit = 64;

// Stores the key and no words; the text itself is left to the LocalizeText component. Needed for
// the placeholder, whose Text is made by MakeInput and not by PopupFrame::Localized.
void Localize(Text& text, const std::string& key) {
    text.gameObject().AddComponent<LocalizeText>().parameterName = key;
}

// A row of the form: its label to the left, the returned row object holds the control.
GameObject& Row(GameObject& parent, const std::string& name, const std::string& key, float top) {
    // Anchored across the parent's full width with a width delta of 0, so the row follows the
    // parent's width while its height stays fixed. The offset counts down from the parent's upper
    // edge.
    GameObject& row = W::Node(name, parent);
    W::Rect(row).SetAnchors({0, 0}, {1, 0});
    W::Rect(row).SetPivot({0.5f, 0});
    W::Rect(row).SetAnchoredPosition({0, top});
    W::Rect(row).SetSizeDelta({0, kRowHeight});
    Text& label = PopupFrame::Localized(row, "Label", key, 34, P::Ink, true);
    W::Rect(label.gameObject()).SetBox({0, 0.5f}, {0, 0}, {kLabelWidth, kRowHeight});
    label.SetAlignment(TextAnchor::MiddleLeft);
    label.SetWrap(false);
    label.SetBestFit(true, 22);
    return row;
}

InputField& Field(GameObject& row, const std::string& placeholderKey, float width, int limit) {
    InputField& field = W::MakeInput(row, "Field", "");
    W::Rect(field.gameObject()).SetBox({0, 0.5f}, {kLabelWidth + 10, 0}, {width, kRowHeight - 6});
    // An input without a placeholder text is accepted and simply shows no hint.
    if (Text* hint = field.placeholder()) Localize(*hint, placeholderKey);
    field.SetCharacterLimit(limit);
    return field;
}

PanelLoading& BuildLoading(GameObject& canvas) {
    const auto parts = PopupFrame::Build(canvas, "PanelLoading", {900, 540}, P::Purple);
    auto& loading = parts.root->AddComponent<PanelLoading>();
    loading.animator = parts.animator;
    loading.panelInfo = parts.card;
    PopupFrame::HeaderTitle(parts, "component_settings_quillodata_title");
    // Starts empty; the panel receives the pointer through textInfo and so can set the message for
    // each request.
    Text& text = W::Label(*parts.body, "Text", "", 38, P::Ink, TextAnchor::MiddleCenter);
    W::Rect(text.gameObject()).Stretch();
    text.SetBestFit(true, 24);
    loading.textInfo = &text;
    // Hangs from the card and not from the body, which is what gives it the path "Card/ButtonOK".
    Button& ok = CardPieces::KeyButton(*parts.card, "ButtonOK", "button_ok", P::Green);
    W::Rect(ok.gameObject()).SetBox({0.5f, 1}, {0, -36}, {320, 92});
    loading.buttonOK = &ok;
    return loading;
}

} // namespace

PanelLinkQuillo& LinkPanelBuilder::Build(GameObject& canvas) {
    const auto parts = PopupFrame::Build(canvas, "PanelLinkQuillo", {1180, 960}, P::Blue);
    auto& link = parts.root->AddComponent<PanelLinkQuillo>();
    link.animator = parts.animator;
    PopupFrame::HeaderTitle(parts, "component_settings_quillodata_title_with_logo");
    GameObject& body = *parts.body;

    Text& description =
        PopupFrame::Localized(body, "Description", "component_settings_quillodata_description", 30, P::SoftInk);
    W::Rect(description.gameObject()).SetAnchors({0, 0}, {1, 0});
    W::Rect(description.gameObject()).SetPivot({0.5f, 0});
    W::Rect(description.gameObject()).SetSizeDelta({0, 110});
    description.SetBestFit(true, 20);

    GameObject& school = Row(body, "SchoolCode", "component_settings_quillodata_schoolcode", 130);
    // Narrower than the 560 of the other fields to leave room for the search button: 240 + 420 +
    // 370 takes 1030 units of the row.
    link.inputSchoolCode =
        &Field(school, "component_settings_quillodata_schoolcode_placeholder", 420, kSchoolCodeLimit);
    Button& search =
        CardPieces::KeyButton(school, "Button", "component_settings_quillodata_requestClassesButton", P::Purple);
    W::Rect(search.gameObject()).SetBox({1, 0.5f}, {0, 0}, {370, kRowHeight});
    link.buttonSchoolCode = &search;

    // The lower part waits for a class list.
    GameObject& lower = W::Node("Lower", body);
    // Leaves 250 units free above, since the school row ends at 130 + 84 = 214. Rows inside count
    // from this edge in steps of 104, a row height of 84 plus a gap of 20.
    W::Rect(lower).Stretch(0, 250, 0, 0);
    // One group over the class, number and password rows and the send button, so the panel can
    // switch them together.
    link.canvasGroup = &lower.AddComponent<CanvasGroup>();
    GameObject& room = Row(lower, "Class", "component_settings_quillodata_class", 0);
    // Created without options; they can be filled in later through dropdownClasses.
    Dropdown& classes = W::MakeDropdown(room, "Field", {});
    W::Rect(classes.gameObject()).SetBox({0, 0.5f}, {kLabelWidth + 10, 0}, {560, kRowHeight - 6});
    link.dropdownClasses = &classes;
    GameObject& number = Row(lower, "ClassNumber", "component_settings_quillodata_classnumber", 104);
    InputField& numberField =
        Field(number, "component_settings_quillodata_classnumber_placeholder", 560, kClassNumberLimit);
    numberField.SetContentType(InputField::ContentType::IntegerNumber);
    link.inputClassNumber = &numberField;
    GameObject& password = Row(lower, "Password", "component_settings_quillodata_password", 208);
    InputField& passwordField =
        Field(password, "component_settings_quillodata_password_placeholder", 560, kPasswordLimit);
    passwordField.SetContentType(InputField::ContentType::Password);
    link.inputPassword = &passwordField;
    Button& send = CardPieces::KeyButton(lower, "Button", "component_settings_quillodata_requestButton", P::Green);
    // The password row ends at 208 + 84 = 292, so 326 leaves a gap of 34; the x offset lines the
    // button up with the fields.
    W::Rect(send.gameObject()).SetBox({0, 0}, {kLabelWidth + 10, 326}, {400, 92});
    link.buttonLinkQuillo = &send;

    link.buttonClose = &PopupFrame::CloseButton(parts, P::Coral);
    // Above the form, so that it covers it while a request runs.
    link.panelLoading = &BuildLoading(canvas);
    // The caller gets the form alone; the progress pop-up is reached through its panelLoading.
    return link;
}
