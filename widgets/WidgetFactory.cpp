/*
 * Assembles styled interface widgets out of nested scene objects and hands back the component or
 * object the caller goes on to wire. The functions start from Node, which gives an object its
 * RectTransform, then add images and behaviour to that root and hang labels, knobs or handles
 * beneath it. Inner graphics turn raycasts off, so touches land on the root's own image. Two-state
 * widgets also get a ToggleLook, which holds pointers to their parts and the colours for on and
 * off. Nothing is kept between calls, and apart from FormRow, which sizes its row, placing the
 * root is left to the caller.
 */
#include "widgets/WidgetFactory.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "widgets/ToggleLook.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
namespace P = WidgetPalette;

namespace {

// Scales red, green and blue and keeps alpha. The casts drop the fraction: Orange (255, 138, 61)
// at 0.72 becomes (183, 99, 43). Keep f between 0 and 1, since a product above 255 does not fit
// the byte it is cast to.
Color Darker(Color c, float f) {
    return Color{static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f), static_cast<std::uint8_t>(c.b * f), c.a};
}

// A white field with a sand-coloured lip, the look of everything a child types or picks in.
Image& FieldBackground(GameObject& object) {
    auto& img = object.AddComponent<Image>();
    img.SetColor(P::Cream);
    img.SetCornerRadius(20);
    img.SetShadow({0, 5}, P::Line);
    return img;
}

} // namespace

// The RectTransform goes on straight away because Rect relies on finding one on the object.
GameObject& WidgetFactory::Node(const std::string& name, GameObject& parent) {
    GameObject& o = GameObject::Create(name, &parent);
    o.AddComponent<RectTransform>();
    return o;
}

// Dereferences the lookup without a check, so pass only objects that already carry a
// RectTransform, as those from Node do.
RectTransform& WidgetFactory::Rect(GameObject& object) { return *object.GetComponent<RectTransform>(); }

Image& WidgetFactory::Panel(GameObject& parent, const std::string& name, Color color, float radius) {
    GameObject& o = Node(name, parent);
    auto& img = o.AddComponent<Image>();
    img.SetColor(color);
    img.SetCornerRadius(radius);
    img.SetShadow({0, 10}, P::Shadow, 26);
    return img;
}

Text& WidgetFactory::Label(GameObject& parent, const std::string& name, const std::string& text, float size, Color color,
                           TextAnchor align, bool title) {
    GameObject& o = Node(name, parent);
    auto& t = o.AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(align);
    t.SetFont(title ? "title" : "body");
    // Text sits on top of buttons, toggles and fields here; as a raycast target it would take the
    // touch meant for the widget under it.
    t.SetRaycastTarget(false);
    return t;
}

Button& WidgetFactory::MakeButton(GameObject& parent, const std::string& name, const std::string& text, Color color,
                                  float fontSize) {
    GameObject& o = Node(name, parent);
    auto& img = o.AddComponent<Image>();
    img.SetColor(color);
    img.SetCornerRadius(26);
    img.SetShadow({0, 7}, Darker(color, 0.72f));
    auto& button = o.AddComponent<Button>();
    button.highlightedColor = Color{255, 255, 255, 255};
    button.pressedColor = Color{225, 225, 225, 255};
    Text& label = Label(o, "Label", text, fontSize, Color::White(), TextAnchor::MiddleCenter, true);
    Rect(label.gameObject()).Stretch(12, 0, 12, 4);
    // Darker keeps the alpha it is given, so the translucency has to be applied afterwards.
    label.SetShadow({0, 2}, Darker(color, 0.6f).WithAlpha(0.6f));
    // The lower limit follows the requested size: at the default 36 the text may shrink to 21.6.
    // With wrapping off, a long caption shrinks on one line instead of breaking.
    label.SetBestFit(true, fontSize * 0.6f);
    label.SetWrap(false);
    return button;
}

Toggle& WidgetFactory::MakeCheckBox(GameObject& parent, const std::string& name, const std::string& text, Color color) {
    GameObject& o = Node(name, parent);
    // An invisible hit area over box and label, so a tap on the words counts too.
    auto& hit = o.AddComponent<Image>();
    hit.SetColor(Color::Clear());
    auto& toggle = o.AddComponent<Toggle>();
    toggle.pressedScale = 1.0f;

    GameObject& box = Node("Box", o);
    // Anchored to the middle of the left edge with a fixed 52 by 52 size, so the box keeps its
    // shape however wide the row is made.
    Rect(box).SetBox({0, 0.5f}, {0, 0}, {52, 52});
    auto& boxImg = box.AddComponent<Image>();
    boxImg.SetCornerRadius(14);
    boxImg.SetShadow({0, 4}, Color::FromHex(0xD8CBB3));
    boxImg.SetRaycastTarget(false);
    // The root's image is clear, so the visible box is named as the graphic the toggle acts on.
    toggle.SetTargetGraphic(&boxImg);

    Text& check = Label(box, "Check", "\u2713", 40, Color::White(), TextAnchor::MiddleCenter, false);
    Rect(check.gameObject()).Stretch();
    check.SetBold(true);
    toggle.SetGraphic(&check);

    Text& label = Label(o, "Label", text, 34, P::Ink);
    // The left inset of 66 clears the 52-wide box and leaves 14 between box and words.
    Rect(label.gameObject()).Stretch(66, 0, 0, 0);
    label.SetWrap(false);
    label.SetBestFit(true, 22);

    auto& look = o.AddComponent<ToggleLook>();
    look.toggle = &toggle;
    look.background = &boxImg;
    look.backgroundOn = color;
    look.backgroundOff = Color::FromHex(0xF1E9DA);
    // No label is handed over, so the words stay in the ink colour set above whether the box is on
    // or off.
    look.label = nullptr;
    return toggle;
}

Toggle& WidgetFactory::MakePill(GameObject& parent, const std::string& name, const std::string& text, Color color,
                                ToggleGroup& group) {
    GameObject& o = Node(name, parent);
    // No colour is set on this image; the on and off fills are given to the ToggleLook below.
    auto& bg = o.AddComponent<Image>();
    bg.SetCornerRadius(30);
    bg.SetShadow({0, 5}, Darker(color, 0.75f));
    auto& toggle = o.AddComponent<Toggle>();
    toggle.SetGroup(&group);
    Text& label = Label(o, "Label", text, 30, color, TextAnchor::MiddleCenter, true);
    Rect(label.gameObject()).Stretch(8, 0, 8, 3);
    label.SetBestFit(true, 20);
    label.SetWrap(false);
    auto& look = o.AddComponent<ToggleLook>();
    look.toggle = &toggle;
    look.background = &bg;
    look.label = &label;
    look.backgroundOn = color;
    look.backgroundOff = P::Cream;
    look.labelOn = Color::White();
    // On the cream fill the text uses a slightly deeper shade of the pill's own colour: Purple
    // (123, 92, 255) becomes (104, 78, 216).
    look.labelOff = Darker(color, 0.85f);
    return toggle;
}

Toggle& WidgetFactory::MakeSwitch(GameObject& parent, const std::string& name, Color color) {
    GameObject& o = Node(name, parent);
    auto& track = o.AddComponent<Image>();
    track.SetCornerRadius(40);
    track.SetShadow({0, 4}, Color{0, 0, 0, 30});
    auto& toggle = o.AddComponent<Toggle>();
    toggle.pressedScale = 1.0f;
    GameObject& knob = Node("Knob", o);
    // Only the size is fixed here. The knob's transform goes to the ToggleLook below, together
    // with the toggle, and no resting position is chosen in this function.
    Rect(knob).SetSizeDelta({38, 38});
    auto& knobImg = knob.AddComponent<Image>();
    knobImg.SetColor(Color::White());
    knobImg.SetCornerRadius(40);
    knobImg.SetShadow({0, 3}, Color{0, 0, 0, 50}, 4);
    knobImg.SetRaycastTarget(false);
    auto& look = o.AddComponent<ToggleLook>();
    look.toggle = &toggle;
    look.background = &track;
    look.backgroundOn = color;
    look.backgroundOff = Color::FromHex(0xD9D2E6);
    look.knob = &Rect(knob);
    return toggle;
}

Slider& WidgetFactory::MakeSlider(GameObject& parent, const std::string& name, Color color) {
    GameObject& o = Node(name, parent);
    // The clear image covers the whole slider, so a touch above or below the 22-high track still
    // reaches it.
    auto& hit = o.AddComponent<Image>();
    hit.SetColor(Color::Clear());
    auto& slider = o.AddComponent<Slider>();
    slider.pressedScale = 1.0f;

    GameObject& track = Node("Track", o);
    Rect(track).SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors span the full width at mid height, so a width delta of 0 means as wide as the
    // slider: 400 wide gives a 400 by 22 track.
    Rect(track).SetSizeDelta({0, 22});
    auto& trackImg = track.AddComponent<Image>();
    trackImg.SetColor(P::Line);
    trackImg.SetCornerRadius(11);
    trackImg.SetRaycastTarget(false);

    GameObject& fillArea = Node("Fill Area", track);
    Rect(fillArea).Stretch();
    // The fill gets neither anchors nor size here; its transform is handed to the slider, and its
    // radius matches the track's so the ends line up.
    GameObject& fill = Node("Fill", fillArea);
    auto& fillImg = fill.AddComponent<Image>();
    fillImg.SetColor(color);
    fillImg.SetCornerRadius(11);
    fillImg.SetRaycastTarget(false);
    slider.SetFillRect(&Rect(fill));

    // The handle travels between the ends of the track, its centre on the value.
    GameObject& area = Node("Handle Slide Area", o);
    Rect(area).Stretch(0, 0, 0, 0);
    GameObject& handle = Node("Handle", area);
    // The height is relative to the span of the anchors, not a size of its own: stretched over a
    // 60-high slider, -8 gives a ring 52 high.
    Rect(handle).SetSizeDelta({50, -8});
    auto& ring = handle.AddComponent<Image>();
    ring.SetColor(color);
    ring.SetCornerRadius(30);
    ring.SetShadow({0, 4}, Color{0, 0, 0, 50}, 6);
    ring.SetRaycastTarget(false);
    GameObject& dot = Node("Dot", handle);
    // Insetting the white dot by 9 on each side leaves a coloured rim 9 thick, so the 50-wide
    // handle shows a dot 32 wide.
    Rect(dot).Stretch(9, 9, 9, 9);
    auto& dotImg = dot.AddComponent<Image>();
    dotImg.SetColor(Color::White());
    dotImg.SetCornerRadius(20);
    dotImg.SetRaycastTarget(false);
    slider.SetHandleRect(&Rect(handle));
    slider.SetTargetGraphic(&ring);
    return slider;
}

InputField& WidgetFactory::MakeInput(GameObject& parent, const std::string& name, const std::string& placeholder) {
    GameObject& o = Node(name, parent);
    FieldBackground(o);
    o.AddComponent<RectMask>(); // long names stay inside the field
    auto& field = o.AddComponent<InputField>();
    field.pressedScale = 1.0f;
    Text& hint = Label(o, "Placeholder", placeholder, 32, P::SoftInk);
    // Hint and typed text share the same side insets, so the first character appears where the
    // hint began.
    Rect(hint.gameObject()).Stretch(22, 0, 22, 0);
    Text& text = Label(o, "Text", "", 34, P::Ink);
    Rect(text.gameObject()).Stretch(22, 0, 22, 0);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hint);
    return field;
}

Dropdown& WidgetFactory::MakeDropdown(GameObject& parent, const std::string& name, std::vector<std::string> options) {
    GameObject& o = Node(name, parent);
    FieldBackground(o);
    auto& dropdown = o.AddComponent<Dropdown>();
    dropdown.pressedScale = 1.0f;
    dropdown.itemTextColor = P::Ink;
    dropdown.selectedItemColor = Color::FromHex(0xFFE3A3);
    dropdown.listColor = P::Paper;
    dropdown.itemColor = P::Cream;
    dropdown.fontSize = 34;
    dropdown.itemHeight = 64;
    Text& caption = Label(o, "Caption", "", 34, P::Ink);
    // The right inset of 70 is more than the arrow's 44 width plus its 14 offset, 58 together, so
    // the caption area ends before the arrow.
    Rect(caption.gameObject()).Stretch(22, 0, 70, 0);
    dropdown.SetCaption(&caption);
    GameObject& arrow = Node("Arrow", o);
    Rect(arrow).SetBox({1, 0.5f}, {-14, 0}, {44, 44});
    auto& arrowImg = arrow.AddComponent<Image>();
    arrowImg.SetSprite(WidgetArt::Chevron(P::Purple));
    arrowImg.SetRaycastTarget(false);
    // The options go in last, once the caption and list styling are set. The vector is this
    // function's own parameter, so it can be moved from, but it must not be read after this line.
    // An empty list is passed on as it is.
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

WidgetFactory::ScrollList WidgetFactory::MakeScrollList(GameObject& parent, const std::string& name, Color back,
                                                        float radius) {
    GameObject& view = Node(name, parent);
    auto& background = view.AddComponent<Image>();
    background.SetColor(back);
    background.SetCornerRadius(radius);
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = Node("Content", view);
    RectTransform& rect = Rect(content);
    // Both anchors lie on the y = 0 edge and span the width, and the pivot sits on that same edge,
    // so the edge stays put while the height changes. The 100 is only a starting height.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, 100});
    scroll.SetContent(&rect);
    // The result holds references, so it is usable only while the view and its content exist.
    return {view, scroll, content};
}

GameObject& WidgetFactory::FormRow(GameObject& parent, const std::string& name, const std::string& label, float height) {
    GameObject& row = Node(name, parent);
    Rect(row).SetSizeDelta({100, height});
    Text& l = Label(row, "Label", label, 32, P::SoftInk);
    // Anchored along the left edge over the full row height with its pivot on that edge, the label
    // runs 150 to the right. The control area starts at 160, leaving a gap of 10; a row 600 wide
    // gives it 440.
    Rect(l.gameObject()).SetAnchors({0, 0}, {0, 1});
    Rect(l.gameObject()).SetPivot({0, 0.5f});
    Rect(l.gameObject()).SetSizeDelta({150, 0});
    GameObject& area = Node("Control", row);
    Rect(area).Stretch(160, 0, 0, 0);
    // The caller gets the control area, not the row, so whatever it parents there stays clear of
    // the label.
    return area;
}
