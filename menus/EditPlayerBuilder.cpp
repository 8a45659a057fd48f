/*
 * Builds the pop-up for creating or changing a player, together with its avatar chooser and delete
 * confirmation. Build creates the form first, fills its card and stores pointers to the parts in
 * the form's fields, which is how the form reaches them later. Clicks on the avatar, the grades
 * and the confirmation's buttons are subscribed here and handed to the MenuBindings; the other
 * buttons are only stored in the form or the chooser. Positions are in card units with y growing
 * downwards, so a negative offset from an anchor at 1 lies above the bottom edge.
 */
#include "menus/EditPlayerBuilder.h"

#include <string>

#include "core/ButtonGradeData.h"
#include "core/QuestionGrade.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuBindings.h"
#include "menus/MenuLook.h"
#include "menus/PanelChooseAvatar.h"
#include "menus/PanelConfirmDelete.h"
#include "menus/PanelEditPlayer.h"
#include "state/LocalizeText.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

// Grades run from 0 to 7, and each number is cast straight to QuestionGrade. The grade grid has
// room for exactly eight buttons.
constexpr int kGrades = 8;


// Makes a one-line caption, placed from the card's top left corner. Wrapping is off and best fit
// is on, so a long translation shrinks instead of spilling into the field below. It starts in the
// form's valid colour.
Text& RowLabel(GameObject& parent, const std::string& name, const std::string& key, glm::vec2 at, float width) {
    Text& text = MenuLook::Localized(parent, name, key, 34, PanelEditPlayer::kValidColor, TextAnchor::MiddleLeft, true);
    W::Rect(text.gameObject()).SetBox({0, 0}, at, {width, 52});
    text.SetWrap(false);
    text.SetBestFit(true, 22);
    return text;
}


// One grade button: a cream pill that turns orange when chosen.
Button& GradeButton(GameObject& parent, QuestionGrade grade) {
    // The number makes both the node's name and the translation key: grade 3 gives "Grade 3" and
    // "grade_3".
    const int number = static_cast<int>(grade);
    GameObject& o = W::Node("Grade " + std::to_string(number), parent);
    auto& back = o.AddComponent<Image>();
    back.SetCornerRadius(22);
    back.SetShadow({0, 5}, P::Line);
    auto& button = o.AddComponent<Button>();
    Text& label = MenuLook::Localized(o, "Label", "grade_" + std::to_string(number), 28, P::Ink, TextAnchor::MiddleCenter, true);
    W::Rect(label.gameObject()).Stretch(8, 4, 8, 8);
    label.SetBestFit(true, 18);
    // Ties the button to its grade. Build reads this component back for the click handler, so it
    // must be on the same object as the button.
    auto& data = o.AddComponent<ButtonGradeData>();
    data.gradeButton = &button;
    data.questionGrade = grade;
    return button;
}

// Makes one avatar button with neither picture nor click handler. BuildChooser hands over this
// function itself, not a finished button, so the chooser can make as many as it needs under a
// parent of its choice.
GameObject& AvatarButtonTemplate(GameObject* parent) {
    GameObject& o = GameObject::Create("Avatar", parent);
    o.AddComponent<RectTransform>();
    auto& image = o.AddComponent<Image>();
    image.SetPreserveAspect(true);
    auto& button = o.AddComponent<Button>();
    button.pressedScale = 0.92f;
    return o;
}

// The round close button at the right of a pop-up's header strip.
Button& HeaderClose(const PopupFrame::Parts& parts) {
    Button& close = MenuLook::IconButton(*parts.header, "Button Close", "sprite_icon_close", 84);
    W::Rect(close.gameObject()).SetBox({1, 0.5f}, {-20, 0}, {84, 84});
    return close;
}

// Builds the chooser with an empty grid; the avatar buttons are added later through
// buttonChooseAvatar, with content as their place.
PanelChooseAvatar& BuildChooser(GameObject& canvas) {
    const auto parts = PopupFrame::Build(canvas, "PanelChooseAvatar", {1240, 1010}, P::Teal);
    PopupFrame::HeaderTitle(parts, "component_create_editplayerpopup_title_avatar");
    auto& chooser = parts.root->AddComponent<PanelChooseAvatar>();
    chooser.animator = parts.animator;
    chooser.buttonChooseAvatar = AvatarButtonTemplate;
    Button& close = HeaderClose(parts);
    chooser.buttonClose = &close;
    GameObject& grid = W::Node("Avatars", *parts.card);
    W::Rect(grid).Stretch(40, 140, 40, 30);
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {196, 196};
    layout.spacing = {36, 14};
    layout.constraint = GridLayoutSettings::Constraint::FixedColumnCount;
    // Five columns take 5 * 196 + 4 * 36 = 1124 units, which fits the 1160 left of the 1240 wide
    // pop-up between its side margins of 40. A sixth column would not fit.
    layout.constraintCount = 5;
    layout.childAlignment = TextAnchor::UpperCenter;
    chooser.content = &grid;
    return chooser;
}

// Builds the "really delete?" pop-up. Both of its buttons call the form, which knows the player
// concerned. The handlers hold the form by reference, so the form must live as long as the
// subscriptions kept in bindings.
PanelConfirmDelete& BuildConfirmation(GameObject& canvas, PanelEditPlayer& form, MenuBindings& bindings) {
    const auto parts = PopupFrame::Build(canvas, "PanelConfirmDelete", {960, 600}, P::Coral);
    auto& confirm = parts.root->AddComponent<PanelConfirmDelete>();
    confirm.animator = parts.animator;
    // The header names the player; the form fills it in when it asks.
    confirm.textTitle = &PopupFrame::HeaderTitle(parts, "component_create_editplayerpopup_button_delete");
    Text& text = MenuLook::Localized(*parts.card, "Text", "scene_playerselection_popup_delete_text", 38, P::Ink,
                           TextAnchor::MiddleCenter, false);
    W::Rect(text.gameObject()).Stretch(60, 130, 60, 190);
    GameObject& row = W::Node("Buttons", *parts.card);
    RectTransform& rrt = W::Rect(row);
    // Anchored along the card's bottom edge, 50 units above it and 50 in from each side. The row
    // reaches 50 + 104 = 154 units up, below the text, which stops at 190.
    rrt.SetAnchors({0, 1}, {1, 1});
    rrt.SetPivot({0.5f, 1});
    rrt.SetAnchoredPosition({0, -50});
    rrt.SetSizeDelta({-100, 104});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 30;
    // Both buttons get equal shares of the row's width, whatever the length of their translated
    // labels.
    layout.controlChildWidth = layout.controlChildHeight = layout.childForceExpandWidth = true;
    Button& cancel = MenuLook::TextButton(row, "Button Cancel", "scene_playerselection_popup_delete_cancel", P::Blue);
    Button& ok = MenuLook::TextButton(row, "Button OK", "scene_playerselection_popup_delete_confirm", P::Coral);
    bindings.Keep(ok.onClick.Subscribe([&form] { form.OnButtonConfirmDeleteOK(); }));
    bindings.Keep(cancel.onClick.Subscribe([&form] { form.OnButtonConfirmDeleteCancel(); }));
    return confirm;
}

} // namespace

// The form has to exist before anything else, because the click handlers and the confirmation
// capture a reference to it.
PanelEditPlayer& EditPlayerBuilder::Build(GameObject& canvas, MenuBindings& bindings) {
    const auto parts = PopupFrame::Build(canvas, "PanelEditPlayer", {1180, 900}, P::Purple);
    auto& form = parts.root->AddComponent<PanelEditPlayer>();
    form.animator = parts.animator;
    // The title says whether a player is made or changed; Show sets it.
    form.textTitle = &PopupFrame::HeaderTitle(parts, "component_create_editplayerpopup_title_create");
    form.buttonClose = &HeaderClose(parts);
    form.activeColor = P::Orange;
    form.inactiveColor = P::Cream;
    form.activeTextColor = Color::White();
    form.inactiveTextColor = P::Ink;
    // Loaded here because the avatar button below shows it at once as its first picture.
    form.emptyAvatar = MenuLook::Art("sprite_avatar_empty");
    GameObject& card = *parts.card;

    // The avatar: a big round button that opens the chooser.
    GameObject& avatar = W::Node("Button Avatar", card);
    W::Rect(avatar).SetBox({0, 0}, {70, 170}, {320, 320});
    auto& avatarImage = avatar.AddComponent<Image>();
    avatarImage.SetPreserveAspect(true);
    avatarImage.SetSprite(form.emptyAvatar);
    auto& avatarButton = avatar.AddComponent<Button>();
    avatarButton.pressedScale = 0.95f;
    GameObject& pencil = W::Node("Pencil", avatar);
    W::Rect(pencil).SetBox({1, 1}, {0, 0}, {96, 96});
    auto& pencilImage = pencil.AddComponent<Image>();
    pencilImage.SetSprite(MenuLook::Art("sprite_icon_edit"));
    pencilImage.SetPreserveAspect(true);
    // Lets a tap on the pencil reach the avatar button beneath it; otherwise the corner of the
    // picture would not react.
    pencilImage.SetRaycastTarget(false);
    bindings.Keep(avatarButton.onClick.Subscribe([&form] { form.OnButtonAvatarClick(); }));
    form.imageAvatar = &avatarImage;
    Text& imageLabel = RowLabel(card, "Label Avatar", "component_create_editplayerpopup_title_avatar", {50, 506}, 360);
    imageLabel.SetAlignment(TextAnchor::MiddleCenter);
    form.textImage = &imageLabel;

    // Left edge and width of the column with the name and grade fields. It ends at 460 + 660 =
    // 1120, leaving 60 units to the right edge of the 1180 wide pop-up, the same margin the bottom
    // buttons have.
    constexpr float right = 460, rightWidth = 660;
    form.textName = &RowLabel(card, "Label Name", "component_create_editplayerpopup_title_name", {right, 150}, rightWidth);
    InputField& name = W::MakeInput(card, "Input Name", "");
    W::Rect(name.gameObject()).SetBox({0, 0}, {right, 208}, {rightWidth, 96});
    name.SetCharacterLimit(kNameLimit);
    // The hint is given by key and not as fixed text, since the input field itself is made with an
    // empty string.
    if (Text* hint = name.placeholder())
        hint->gameObject().AddComponent<LocalizeText>().parameterName = "component_create_editplayerpopup_title_name_placeholder";
    if (Text* typed = name.textComponent()) typed->SetFontSize(40);
    form.inputPlayerName = &name;

    form.textGrade = &RowLabel(card, "Label Grade", "component_create_editplayerpopup_title_grade", {right, 336}, rightWidth);
    GameObject& grades = W::Node("Grade Buttons", card);
    W::Rect(grades).SetBox({0, 0}, {right, 396}, {rightWidth, 196});
    auto& gradeGrid = grades.AddComponent<GridLayoutGroup>();
    gradeGrid.cellSize = {156, 88};
    gradeGrid.spacing = {12, 16};
    gradeGrid.constraint = GridLayoutSettings::Constraint::FixedColumnCount;
    // Four columns fill the width exactly: 4 * 156 + 3 * 12 = 660. The eight grades make two rows,
    // 2 * 88 + 16 = 192 of the 196 units of height. Changing kGrades, the cell size or the spacing
    // means checking both sums.
    gradeGrid.constraintCount = 4;
    for (int g = 0; g < kGrades; ++g) {
        Button& button = GradeButton(grades, static_cast<QuestionGrade>(g));
        form.listGradeButtons.emplace_back(&button);
        auto* data = button.GetComponent<ButtonGradeData>();
        // The data pointer is copied into the handler, because the local variable ends with each
        // pass of the loop; the component it points to stays with the button.
        bindings.Keep(button.onClick.Subscribe([&form, data] { form.OnButtonGradeClick(*data); }));
    }
    form.gradeButtons = &grades;
    // Lies over the grade caption's place at 336 and starts empty, so it covers nothing until the
    // form gives it text.
    Text& gradeValue = W::Label(card, "Grade Value", "", 44, P::Ink, TextAnchor::MiddleLeft, true);
    W::Rect(gradeValue.gameObject()).SetBox({0, 0}, {right, 336}, {rightWidth, 80});
    form.textGradeValue = &gradeValue;

    // Sits between the grades and the bottom buttons: its lower edge is 170 units above the card's
    // bottom, while the buttons reach up to 46 + 108 = 154. It starts inactive.
    Text& error = W::Label(card, "Error", "", 32, P::Coral, TextAnchor::MiddleCenter, true);
    W::Rect(error.gameObject()).SetBox({0.5f, 1}, {0, -170}, {1060, 90});
    error.SetBestFit(true, 22);
    error.gameObject().SetActive(false);
    form.textError = &error;

    GameObject& buttons = W::Node("Buttons", card);
    RectTransform& brt = W::Rect(buttons);
    brt.SetAnchors({0, 1}, {1, 1});
    brt.SetPivot({0.5f, 1});
    brt.SetAnchoredPosition({0, -46});
    brt.SetSizeDelta({-120, 108});
    Button& remove = MenuLook::TextButton(buttons, "Button Delete", "component_create_editplayerpopup_button_delete", P::Coral);
    W::Rect(remove.gameObject()).SetBox({0, 0.5f}, {0, 0}, {330, 108});
    Button& add = MenuLook::TextButton(buttons, "Button Add", "component_create_editplayerpopup_button_save", P::Green);
    W::Rect(add.gameObject()).SetBox({1, 0.5f}, {0, 0}, {420, 108});
    // Add and Save have the same label and the same box, so just one of them may be active at a
    // time. They are separate buttons so that the form can tell creating a player from changing
    // one.
    Button& save = MenuLook::TextButton(buttons, "Button Save", "component_create_editplayerpopup_button_save", P::Green);
    W::Rect(save.gameObject()).SetBox({1, 0.5f}, {0, 0}, {420, 108});
    form.buttonAddPlayer = &add;
    form.buttonSavePlayer = &save;
    form.buttonDeletePlayer = &remove;

    // Both pop-ups are built on the canvas after the form, not inside its card, so that they lie
    // over it. CanvasMenu's back key reaches them through these two fields and closes them before
    // the form.
    form.panelConfirmDelete = &BuildConfirmation(canvas, form, bindings);
    form.panelChooseAvatar = &BuildChooser(canvas);
    return form;
}
