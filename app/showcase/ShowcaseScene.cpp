/*
 * Builds the whole showcase in code: a world with a tiled board and pawns, and a canvas of panels
 * laid over it. BuildShowcaseScene makes the controller first, because the builders store widget
 * references in it and hand it their event subscriptions through Keep. The camera from BuildWorld
 * goes on to BuildCenter, whose BoardFraming fits the board into the space the panels leave free.
 * Many handlers capture widgets and the controller by reference, so those objects must live as
 * long as the subscriptions do.
 */
#include "app/showcase/ShowcaseScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/showcase/BoardFraming.h"
#include "app/showcase/PawnHopper.h"
#include "app/showcase/ShowcaseArt.h"
#include "app/showcase/ShowcaseController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
namespace P = WidgetPalette;
using W = WidgetFactory;

namespace {

// Sizes shared by the builders, so that the panels and the middle strip leave room for each other
// by the same sums. The contents of the panels use fixed offsets and do not follow a change made
// here.
constexpr float kMargin = 24;
constexpr float kBannerHeight = 112;
constexpr float kLeftWidth = 600;
constexpr float kRightWidth = 460;
constexpr float kSoundBarHeight = 206;
// The island's size in world units. Half of it also becomes the framing's half extent, (4.8, 0,
// 3.6), so the camera frames exactly what is drawn.
constexpr glm::vec2 kIslandSize{9.6f, 7.2f};

// ---- The board, in the world ------------------------------------------------

std::vector<glm::vec3> TileRing(int columns, int rows, float step) {
    // Clockwise round the edge of a columns × rows grid, centred on the origin.
    std::vector<glm::vec3> out;
    // Half the span to each side of the origin: 6 columns at step 1.35 span 6.75, so x0 is -3.375,
    // and 4 rows give z0 = -2.025.
    const float x0 = -step * static_cast<float>(columns - 1) / 2, z0 = -step * static_cast<float>(rows - 1) / 2;
    auto at = [&](int c, int r) { return glm::vec3{x0 + step * static_cast<float>(c), 0, z0 + step * static_cast<float>(r)}; };
    // Starts at the far left corner. Each later side skips the corners already placed, so no point
    // comes twice: 6 by 4 gives 6 + 3 + 5 + 2 = 16. The last point lies next to the first, which
    // lets a pawn's path close. Needs at least two rows and two columns, since a single row would
    // be walked back over itself.
    for (int c = 0; c < columns; ++c) out.push_back(at(c, rows - 1));
    for (int r = rows - 2; r >= 0; --r) out.push_back(at(columns - 1, r));
    for (int c = columns - 2; c >= 0; --c) out.push_back(at(c, 0));
    for (int r = 1; r < rows - 1; ++r) out.push_back(at(0, r));
    return out;
}

// Makes the camera, the island, the ring of tiles and the pawns, and returns the camera for the
// framing to use. Sorting orders stack the flat pictures: the island at -1, the tiles at their
// default and the pawns at 1.
Camera& BuildWorld(ShowcaseController& ctl) {
    Engine::SetClearColor(P::Sea);
    GameObject& world = GameObject::Create("World");

    GameObject& cam = GameObject::Create("Main Camera", &world);
    auto& camera = cam.AddComponent<Camera>();
    camera.fieldOfView = 40;
    // Framing moves it back along its view; this is where it starts.
    cam.transform().SetLocalPosition({0, 14.6f, -12.9f});
    // The framing keeps this angle, so the 50 degrees here decide how steeply the board is seen,
    // while the position above is soon replaced.
    cam.transform().SetLocalEulerAngles({50, 0, 0});

    GameObject& island = GameObject::Create("Island", &world);
    // Slightly below the tiles, which lie at y = 0, so the two surfaces do not coincide.
    island.transform().SetLocalPosition({0, -0.02f, 0});
    auto& islandQuad = island.AddComponent<QuadRenderer>();
    islandQuad.sprite = ShowcaseArt::Island();
    islandQuad.size = kIslandSize;
    islandQuad.sortingOrder = -1;

    struct Course {
        const char* name;
        Color color;
        const char* label;
    };
    const std::array<Course, 4> courses{{{"math", P::Blue, "123"},
                                         {"language", P::Coral, "abc"},
                                         {"wo", P::Green, "WO"},
                                         {"french", P::Purple, "Fr"}}};
    const auto ring = TileRing(6, 4, 1.35f);
    GameObject& tiles = GameObject::Create("Tiles", &world);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Indices 3 and 11 are the tiles named 4 and 12. Courses repeat every four tiles and both
        // indices leave 3 when divided by 4, so the bonus tiles take two of the four "french"
        // places; the other courses keep all four of theirs.
        const bool bonus = i == 3 || i == 11;
        const Course& c = courses[i % courses.size()];
        GameObject& tile = GameObject::Create("Tile " + std::to_string(i + 1), &tiles);
        tile.transform().SetLocalPosition(ring[i]);
        auto& quad = tile.AddComponent<QuadRenderer>();
        // Tiles of one course share a sprite name, so a single asset can replace all of them.
        quad.sprite = bonus ? ShowcaseArt::Tile("sprite_tile_bonus", P::Yellow, "", true)
                            : ShowcaseArt::Tile(std::string("sprite_tile_") + c.name, c.color, c.label, false);
        // With the ring's step of 1.35 this leaves a gap of 0.15 between neighbours.
        quad.size = {1.2f, 1.2f};
    }

    const std::array<Color, 3> pawnColors{P::Orange, P::Teal, P::Pink};
    for (std::size_t k = 0; k < pawnColors.size(); ++k) {
        GameObject& pawn = GameObject::Create("Pawn " + std::to_string(k + 1), &world);
        auto& quad = pawn.AddComponent<QuadRenderer>();
        quad.sprite = ShowcaseArt::Pawn("sprite_pawn_" + std::to_string(k + 1), pawnColors[k]);
        quad.billboard = true;
        quad.size = {0.62f, 0.93f};
        quad.sortingOrder = 1;
        auto& hop = pawn.AddComponent<PawnHopper>();
        // Shifts each pawn's whole path so that pawns on the same tile stay apart: k = 0, 1, 2
        // gives x of -0.18, 0, 0.18 and z of 0, 0.12, 0.24. The 0.46 is about half the picture's
        // height of 0.93, which puts the pawn's foot on the tile.
        for (const auto& p : ring) hop.path.push_back(p + glm::vec3{0.18f * (static_cast<float>(k) - 1.0f), 0.46f, 0.12f * static_cast<float>(k)});
        // Starting points 0, 5 and 10 spread the pawns round the ring of 16.
        hop.index = k * 5;
        hop.Hop(static_cast<int>(k) + 1); // a little life at the start, then still until a tap
        ctl.pawns.emplace_back(&hop);
    }
    return camera;
}

// ---- The interface ------------------------------------------------------------

void BuildBanner(GameObject& root, ShowcaseController& ctl) {
    Image& banner = W::Panel(root, "Banner", P::Orange, 40);
    banner.SetShadow({0, 8}, P::DeepOrange);
    RectTransform& rt = W::Rect(banner.gameObject());
    // Vertical anchors count from the top, so y = 0 ties the banner to the top edge. Across, it
    // stretches with the parent, and the size delta of -48 leaves a margin of 24 on each side.
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetAnchoredPosition({0, kMargin});
    rt.SetSizeDelta({-2 * kMargin, kBannerHeight});

    GameObject& star = W::Node("Star", banner.gameObject());
    W::Rect(star).SetBox({0, 0.5f}, {26, -4}, {92, 92});
    auto& starImg = star.AddComponent<Image>();
    starImg.SetSprite(WidgetArt::Star("showcase_star", P::Yellow));
    // It wiggles once at the start and whenever it is tapped.
    auto& starAnim = star.AddComponent<Animator>();
    // The shake's swing is borrowed for a turn: pointing its first track at rotation makes the
    // star rock instead of slide. This comes before BindTrigger, so the clip is complete when it
    // is bound.
    TweenClip wiggle = TweenClip::Shake({12, 0}, 2.5f, 1.2f);
    wiggle.tracks.front().property = TweenProperty::Rotation;
    starAnim.BindTrigger("Wiggle", wiggle);
    starAnim.SetTrigger("Wiggle");
    auto& tap = star.AddComponent<EventTrigger>();
    // The controller keeps the subscription, because the local one would end with this function
    // and the star would stop answering taps.
    ctl.Keep(tap.onPointerClick.Subscribe([&starAnim, &ctl](const PointerEventData&) {
        starAnim.SetTrigger("Wiggle");
        ctl.Say("Wiebel!");
    }));

    Text& title = W::Label(banner.gameObject(), "Title", "Verapolo Speeltuin", 66, Color::White(), TextAnchor::MiddleLeft, true);
    // The insets run left, top, right, bottom. The star ends at 26 + 92 = 118, so 136 clears it.
    W::Rect(title.gameObject()).Stretch(136, 0, 600, 6);
    title.SetShadow({0, 4}, P::DeepOrange);
    title.SetWrap(false);

    Text& sub = W::Label(banner.gameObject(), "Subtitle", "Alles wat het spel kan tonen, op één plek", 32, P::Cream,
                         TextAnchor::MiddleRight, false);
    W::Rect(sub.gameObject()).Stretch(700, 0, 40, 4);
    // With wrapping off, a narrow banner makes the text smaller, down to 20, instead of breaking
    // it over two lines.
    sub.SetBestFit(true, 20);
    sub.SetWrap(false);
}

// Makes a rounded panel with a coloured title strip across its top and returns the panel, which
// the caller still has to anchor and size. The strip is 76 high, so content has to start below
// that; the two callers use top insets of 96 and 92.
GameObject& PanelWithHeader(GameObject& root, const std::string& name, const std::string& title, Color accent) {
    Image& panel = W::Panel(root, name, P::Paper, 40);
    GameObject& header = W::Node("Header", panel.gameObject());
    RectTransform& h = W::Rect(header);
    h.SetAnchors({0, 0}, {1, 0});
    h.SetPivot({0.5f, 0});
    h.SetSizeDelta({0, 76});
    auto& strip = header.AddComponent<Image>();
    strip.SetColor(accent);
    strip.SetCornerRadius(40);
    strip.SetRaycastTarget(false);
    // Square off the strip's lower corners so it sits flush on the panel.
    GameObject& patch = W::Node("Patch", header);
    W::Rect(patch).SetAnchors({0, 1}, {1, 1});
    W::Rect(patch).SetPivot({0.5f, 1});
    // The height equals the strip's corner radius, so the patch covers just the rounded part;
    // change the two together.
    W::Rect(patch).SetSizeDelta({0, 40});
    auto& patchImg = patch.AddComponent<Image>();
    patchImg.SetColor(accent);
    patchImg.SetRaycastTarget(false);
    Text& t = W::Label(header, "Title", title, 40, Color::White(), TextAnchor::MiddleLeft, true);
    W::Rect(t.gameObject()).Stretch(34, 0, 20, 4);
    return panel.gameObject();
}

void BuildWidgetPanel(GameObject& root, ShowcaseController& ctl) {
    GameObject& panel = PanelWithHeader(root, "Panel Widgets", "Knoppen en schakelaars", P::Purple);
    RectTransform& rt = W::Rect(panel);
    // Tied to the left edge and stretched between the banner and the sound bar. The top lies at
    // 112 + 48 = 160 and the height is the parent's less 414: in a parent 1080 high the panel is
    // 666 high and ends at 826, which is 24 above the sound bar's top at 850.
    rt.SetAnchors({0, 0}, {0, 1});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({kMargin, kBannerHeight + 2 * kMargin});
    rt.SetSizeDelta({kLeftWidth, -(kBannerHeight + kSoundBarHeight + 4 * kMargin)});

    GameObject& content = W::Node("Content", panel);
    W::Rect(content).Stretch(30, 96, 30, 20);
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 14;
    // The layout sets the width of the rows, so the 100 in their size deltas below does not
    // matter; their heights do.
    layout.controlChildWidth = true;

    // Buttons: one that counts, one that is switched off.
    GameObject& buttons = W::Node("Buttons", content);
    W::Rect(buttons).SetSizeDelta({100, 72});
    auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 18;
    row.controlChildHeight = true;
    row.controlChildWidth = true;
    row.childForceExpandWidth = true;
    Button& click = W::MakeButton(buttons, "Button Click", ShowcaseController::kClickMe, P::Green);
    // This is the button's own caption, so the count takes the place of the starting text.
    ctl.clickLabel = click.gameObject().GetComponentInChildren<Text>();
    ctl.Keep(click.onClick.Subscribe([&ctl] { ctl.OnClick(); }));
    Button& off = W::MakeButton(buttons, "Button Disabled", "Niet actief", P::Blue);
    off.SetInteractable(false);

    GameObject& checks = W::Node("Checks", content);
    W::Rect(checks).SetSizeDelta({100, 54});
    Toggle& read = W::MakeCheckBox(checks, "Toggle Read", "Voorlezen", P::Teal);
    // The two check boxes share the row through their anchors, one half each; a size delta of zero
    // makes a box fill its half.
    W::Rect(read.gameObject()).SetAnchors({0, 0}, {0.5f, 1});
    W::Rect(read.gameObject()).SetSizeDelta({0, 0});
    read.SetIsOn(true);
    Toggle& hints = W::MakeCheckBox(checks, "Toggle Sounds", "Geluiden aan", P::Teal);
    W::Rect(hints.gameObject()).SetAnchors({0.5f, 0}, {1, 1});
    W::Rect(hints.gameObject()).SetSizeDelta({0, 0});
    ctl.Keep(read.onValueChanged.Subscribe([&ctl](bool on) { ctl.Say(on ? "Voorlezen aan" : "Voorlezen uit"); }));
    // Set before the handler is subscribed, as with the box above, so building the scene does not
    // count as a change by the player. The sound buttons that the handler acts on are made later,
    // in BuildSoundBar.
    hints.SetIsOn(true);
    ctl.Keep(hints.onValueChanged.Subscribe([&ctl](bool on) { ctl.SetSoundButtons(on); }));

    GameObject& grades = W::FormRow(content, "Row Grade", "Klas");
    // The pills are handed this group, which makes them one choice instead of three separate
    // switches.
    auto& group = grades.AddComponent<ToggleGroup>();
    auto& pills = grades.AddComponent<HorizontalLayoutGroup>();
    pills.spacing = 12;
    pills.controlChildWidth = pills.controlChildHeight = pills.childForceExpandWidth = true;
    const std::array<const char*, 3> names{"Kleuter", "Eerste", "Tweede"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        Toggle& pill = W::MakePill(grades, std::string("Grade ") + names[i], names[i], P::Orange, group);
        if (i == 1) pill.SetIsOn(true);
        // The handler takes its own copy of the text, since this local is gone by the time a pill
        // is tapped.
        const std::string n = names[i];
        ctl.Keep(pill.onValueChanged.Subscribe([&ctl, n](bool on) {
            // A new choice changes two pills, the old one to off and the new one to on; only the
            // second has something to say.
            if (on) ctl.Say("Klas: " + n);
        }));
    }

    GameObject& vol = W::FormRow(content, "Row Volume", "Volume");
    Slider& slider = W::MakeSlider(vol, "Slider Volume", P::Coral);
    // The right inset of 96 leaves room for the percentage, which is 86 wide, and a gap of 10.
    W::Rect(slider.gameObject()).Stretch(0, 0, 96, 0);
    // The range comes before the value, so that 60 is taken on the scale of 0 to 100 and the
    // controller reads a volume of 0.6. The label below starts with the same number as text, so
    // change both together.
    slider.SetRange(0, 100);
    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(60);
    Text& volText = W::Label(vol, "Value", "60%", 34, P::Ink, TextAnchor::MiddleRight, true);
    W::Rect(volText.gameObject()).SetAnchors({1, 0}, {1, 1});
    W::Rect(volText.gameObject()).SetPivot({1, 0.5f});
    W::Rect(volText.gameObject()).SetSizeDelta({86, 0});
    ctl.volume = &slider;
    ctl.volumeLabel = &volText;
    // The percentage follows every step of the slider, while the speech bubble waits until the
    // pointer is released, so a drag gives one message and not a stream of them.
    ctl.Keep(slider.onValueChanged.Subscribe([&volText](float v) { volText.SetText(std::to_string(static_cast<int>(v)) + "%"); }));
    ctl.Keep(slider.onPointerUp.Subscribe([&ctl](float v) { ctl.Say("Volume: " + std::to_string(static_cast<int>(v)) + "%"); }));

    GameObject& nameRow = W::FormRow(content, "Row Name", "Naam");
    InputField& name = W::MakeInput(nameRow, "Input Name", "Typ je naam\u2026");
    W::Rect(name.gameObject()).Stretch();
    name.SetCharacterLimit(12);
    // Speaks when editing ends, not at each key; an empty field gets its own message instead of a
    // greeting without a name.
    ctl.Keep(name.onEndEdit.Subscribe([&ctl](const std::string& t) { ctl.Say(t.empty() ? "Geen naam" : "Hallo " + t + "!"); }));

    GameObject& secretRow = W::FormRow(content, "Row Secret", "Geheim");
    InputField& secret = W::MakeInput(secretRow, "Input Secret", "Geheim woord");
    W::Rect(secret.gameObject()).Stretch();
    // Nothing is subscribed to this field, so what is typed here is not repeated in the speech
    // bubble.
    secret.SetContentType(InputField::ContentType::Password);
    secret.SetCharacterLimit(8);

    GameObject& courseRow = W::FormRow(content, "Row Course", "Vak");
    Dropdown& course = W::MakeDropdown(courseRow, "Dropdown Course", {"Wiskunde", "Taal", "Wereldori\u00ebntatie", "Frans"});
    W::Rect(course.gameObject()).Stretch();
    // The event gives a position in the dropdown's own list, so 1 says "Vak: Taal".
    ctl.Keep(course.onValueChanged.Subscribe([&ctl, &course](int i) { ctl.Say("Vak: " + course.options()[static_cast<std::size_t>(i)]); }));
}

// The counterpart of the widget panel on the right edge, with the same sums for its top and
// height. It takes no controller because nothing in it reports to the speech bubble.
void BuildPlayersPanel(GameObject& root) {
    GameObject& panel = PanelWithHeader(root, "Panel Players", "Spelers", P::Teal);
    RectTransform& rt = W::Rect(panel);
    rt.SetAnchors({1, 0}, {1, 1});
    rt.SetPivot({1, 0});
    rt.SetAnchoredPosition({-kMargin, kBannerHeight + 2 * kMargin});
    rt.SetSizeDelta({kRightWidth, -(kBannerHeight + kSoundBarHeight + 4 * kMargin)});

    // A scrolling list of players, clipped to its viewport.
    const W::ScrollList scrollList = W::MakeScrollList(panel, "Scroll View", P::Cream, 26);
    // The bottom inset of 190 keeps the list clear of the medals: their title starts 130 above the
    // panel's bottom and is 48 high, so it reaches 178.
    W::Rect(scrollList.view).Stretch(22, 92, 22, 190);
    GameObject& content = scrollList.content;
    auto& list = content.AddComponent<VerticalLayoutGroup>();
    list.padding = {12, 12, 12, 12};
    list.spacing = 10;
    list.controlChildWidth = true;
    // Lets the content grow with its entries, which is what gives the list something to scroll:
    // eight entries of 96, seven gaps of 10 and the padding of 24 make 862.
    list.fitHeight = true;

    // The two numbers serve only to build the avatar's sprite name, while the line under the name
    // shows the text in grade. The two colours are for the face that is drawn when there is no
    // such sprite.
    struct Player {
        const char* name;
        const char* grade;
        int gradeNumber, avatar;
        Color color, hair;
        int score;
    };
    const std::array<Player, 8> players{{{"Zo\u00eb", "Eerste leerjaar", 1, 4, P::Pink, Color::FromHex(0x6B3E26), 128},
                                         {"Ma\u00eft\u00e9", "Derde leerjaar", 3, 12, P::Blue, Color::FromHex(0x2E2236), 97},
                                         {"Noah", "Kleuter", 0, 7, P::Yellow, Color::FromHex(0xD9A441), 64},
                                         {"Ren\u00e9e", "Vijfde leerjaar", 5, 9, P::Green, Color::FromHex(0x8A4B2A), 151},
                                         {"Jef", "Tweede leerjaar", 2, 15, P::Orange, Color::FromHex(0x4A3426), 42},
                                         {"Lotte", "Zesde leerjaar", 6, 3, P::Purple, Color::FromHex(0xE0B25C), 188},
                                         {"Finn", "Vierde leerjaar", 4, 18, P::Coral, Color::FromHex(0x3A2A20), 73},
                                         {"Mama", "Ouder", 7, 5, P::Teal, Color::FromHex(0x5A3A2A), 210}}};
    for (std::size_t i = 0; i < players.size(); ++i) {
        const Player& p = players[i];
        GameObject& entry = W::Node(std::string("Player ") + p.name, content);
        W::Rect(entry).SetSizeDelta({100, 96});
        auto& bg = entry.AddComponent<Image>();
        bg.SetColor(P::Paper);
        bg.SetCornerRadius(22);
        bg.SetShadow({0, 4}, P::Line);
        // No click handler is attached; an entry just shrinks a little while it is pressed.
        entry.AddComponent<Button>().pressedScale = 0.97f;
        GameObject& face = W::Node("Avatar", entry);
        W::Rect(face).SetBox({0, 0.5f}, {12, 0}, {76, 76});
        auto& faceImg = face.AddComponent<Image>();
        // Grade number 1 with avatar 4 asks for "sprite_avatar_grade1_4".
        faceImg.SetSprite(ShowcaseArt::Face("sprite_avatar_grade" + std::to_string(p.gradeNumber) + "_" + std::to_string(p.avatar),
                                            p.color, p.hair));
        faceImg.SetRaycastTarget(false);
        Text& n = W::Label(entry, "Name", p.name, 36, P::Ink, TextAnchor::LowerLeft, true);
        // Name and grade share the space between the avatar, which ends at 12 + 76 = 88, and the
        // score, which takes 14 + 92 = 106 on the right. Of the entry's height of 96 the name gets
        // 8 to 50 and the grade 52 to 90.
        W::Rect(n.gameObject()).Stretch(104, 8, 110, 46);
        Text& g = W::Label(entry, "Grade", p.grade, 26, P::SoftInk, TextAnchor::UpperLeft);
        W::Rect(g.gameObject()).Stretch(104, 52, 110, 6);
        g.SetWrap(false);
        g.SetBestFit(true, 16);
        GameObject& badge = W::Node("Score", entry);
        W::Rect(badge).SetBox({1, 0.5f}, {-14, 0}, {92, 52});
        auto& badgeImg = badge.AddComponent<Image>();
        badgeImg.SetColor(Color::FromHex(0xFFF0C2));
        // Half the badge's height of 52, which makes its ends fully round.
        badgeImg.SetCornerRadius(26);
        badgeImg.SetRaycastTarget(false);
        Text& s = W::Label(badge, "Value", std::to_string(p.score), 30, P::DeepOrange, TextAnchor::MiddleCenter, true);
        W::Rect(s.gameObject()).Stretch(0, 0, 0, 3);
    }

    // Medals in a grid: earned ones in colour.
    Text& medals = W::Label(panel, "Medals Title", "Medailles", 32, P::Ink, TextAnchor::MiddleLeft, true);
    RectTransform& mt = W::Rect(medals.gameObject());
    // Title and grid are both measured up from the panel's bottom edge: the grid takes 22 to 126
    // and the title 130 to 178.
    mt.SetAnchors({0, 1}, {1, 1});
    mt.SetPivot({0.5f, 1});
    mt.SetAnchoredPosition({0, -130});
    mt.SetSizeDelta({-56, 48});
    GameObject& grid = W::Node("Medals", panel);
    RectTransform& gt = W::Rect(grid);
    gt.SetAnchors({0, 1}, {1, 1});
    gt.SetPivot({0.5f, 1});
    gt.SetAnchoredPosition({0, -22});
    gt.SetSizeDelta({-44, 104});
    auto& gl = grid.AddComponent<GridLayoutGroup>();
    // Four cells of 84 and three gaps of 14 need 378, and the grid is 460 - 44 = 416 wide, so the
    // medals stay on one row.
    gl.cellSize = {84, 84};
    gl.spacing = {14, 14};
    gl.childAlignment = TextAnchor::MiddleCenter;
    // The last one is not earned yet: grey.
    const std::array<Color, 4> medalColors{P::Yellow, P::Coral, P::Blue, Color::FromHex(0xD8D2E3)};
    const std::array<int, 4> medalNumbers{0, 3, 8, 19};
    for (int i = 0; i < 4; ++i) {
        GameObject& m = W::Node("Medal " + std::to_string(i + 1), grid);
        auto& img = m.AddComponent<Image>();
        // Must agree with the grey entry in medalColors. The last medal's name becomes
        // "sprite_medal_19_off", so that an asset for it can have its own look too.
        const bool earned = i < 3;
        const std::string medal = "sprite_medal_" + std::to_string(medalNumbers[static_cast<std::size_t>(i)]) + (earned ? "" : "_off");
        img.SetSprite(WidgetArt::Star(medal, medalColors[static_cast<std::size_t>(i)]));
        img.SetPreserveAspect(true);
    }
}

// Fills the space between the side panels: the card at the top, the tween buttons and the speech
// bubble at the bottom, and between them an open area for the board. Also ties the camera to that
// area and makes the sticker that can be dragged.
void BuildCenter(GameObject& root, ShowcaseController& ctl, Camera& camera) {
    // The middle strip between the panels, over the board.
    GameObject& middle = W::Node("Middle", root);
    // The insets repeat the sizes of the surrounding panels with a margin on both sides of each:
    // 648 on the left and 508 on the right, which leaves 764 in a parent 1920 wide.
    W::Rect(middle).Stretch(kLeftWidth + 2 * kMargin, kBannerHeight + 2 * kMargin, kRightWidth + 2 * kMargin,
                            kSoundBarHeight + 2 * kMargin);
    // The part of it that the board shows through.
    GameObject& boardArea = W::Node("Board Area", middle);
    // The top inset clears the card, which is 130 high, and the bottom one clears the tween
    // buttons, which reach 84 + 62 = 146 above the bottom. If those sizes change, these have to
    // follow, or the board is framed behind them.
    W::Rect(boardArea).Stretch(0, 146, 0, 150);
    auto& framing = boardArea.AddComponent<BoardFraming>();
    // The area node has no picture of its own; the framing needs just its rectangle, and the board
    // seen there is the one in the world.
    framing.camera = &camera;
    framing.area = &W::Rect(boardArea);
    framing.halfExtent = {kIslandSize.x / 2, 0, kIslandSize.y / 2};

    // The card that the tween buttons animate.
    Image& card = W::Panel(middle, "Card", P::Paper, 34);
    RectTransform& crt = W::Rect(card.gameObject());
    crt.SetBox({0.5f, 0}, {0, 0}, {420, 130});
    GameObject& star = W::Node("Star", card.gameObject());
    W::Rect(star).SetBox({0, 0.5f}, {18, 0}, {92, 92});
    auto& starImg = star.AddComponent<Image>();
    starImg.SetSprite(WidgetArt::Star("showcase_star", P::Yellow));
    starImg.SetRaycastTarget(false);
    Text& cheer = W::Label(card.gameObject(), "Title", "Goed zo!", 50, P::Purple, TextAnchor::LowerLeft, true);
    W::Rect(cheer.gameObject()).Stretch(126, 10, 16, 62);
    Text& info = W::Label(card.gameObject(), "Info", "Je verdiende drie sterren.", 28, P::SoftInk, TextAnchor::UpperLeft);
    W::Rect(info.gameObject()).Stretch(126, 72, 16, 8);
    info.SetBestFit(true, 18);
    info.SetWrap(false);
    auto& anim = card.gameObject().AddComponent<Animator>();
    // The first clip plays when "Show" becomes true and the second when it becomes false: the card
    // slides into place at full opacity, or 120 upwards while it fades. The controller's Start
    // sets "Show", which plays the entrance.
    anim.BindBool("Show", TweenClip::SlideFade({0, 0}, 1, 0.45f, Ease::OutBack), TweenClip::SlideFade({0, -120}, 0, 0.3f, Ease::InCubic));
    anim.BindTrigger("Shake", TweenClip::Shake({22, 0}, 11, 0.5f));
    anim.BindTrigger("Bounce", TweenClip::Bounce(60, 2, 0.7f));
    anim.BindBool("Highlight", TweenClip::ScaleTo(1.06f, 0.2f), TweenClip::ScaleTo(1.0f, 0.2f));
    // The controller drives "Show"; the other parameters are set by the handlers in this function.
    ctl.card = &anim;
    auto& cardEvents = card.gameObject().AddComponent<EventTrigger>();
    // A flag and not a trigger, so the card stays enlarged for as long as the pointer is over it
    // and shrinks back when it leaves.
    ctl.Keep(cardEvents.onPointerEnter.Subscribe([&anim](const PointerEventData&) { anim.SetBool("Highlight", true); }));
    ctl.Keep(cardEvents.onPointerExit.Subscribe([&anim](const PointerEventData&) { anim.SetBool("Highlight", false); }));

    // Three buttons that set the card's parameters.
    GameObject& tools = W::Node("Tween Buttons", middle);
    W::Rect(tools).SetBox({0.5f, 1}, {0, -84}, {420, 62});
    auto& tl = tools.AddComponent<HorizontalLayoutGroup>();
    tl.spacing = 14;
    tl.controlChildWidth = tl.controlChildHeight = tl.childForceExpandWidth = true;
    // Starts as "Verberg" because the card is shown from the start; after that ToggleCard keeps
    // the caption in step through ctl.showLabel.
    Button& show = W::MakeButton(tools, "Button Show", "Verberg", P::Purple, 30);
    ctl.showLabel = show.gameObject().GetComponentInChildren<Text>();
    ctl.Keep(show.onClick.Subscribe([&ctl] { ctl.ToggleCard(); }));
    Button& shake = W::MakeButton(tools, "Button Shake", "Schud", P::Coral, 30);
    ctl.Keep(shake.onClick.Subscribe([&ctl, &anim] {
        anim.SetTrigger("Shake");
        ctl.Say("Schudden!");
    }));
    Button& bounce = W::MakeButton(tools, "Button Bounce", "Spring", P::Teal, 30);
    ctl.Keep(bounce.onClick.Subscribe([&ctl, &anim] {
        anim.SetTrigger("Bounce");
        ctl.Say("Hop!");
    }));

    // The speech bubble at the bottom says what just happened.
    Image& bubble = W::Panel(middle, "Bubble", Color{255, 255, 255, 235}, 30);
    // Measured from the bottom of the strip: the bubble takes the lowest 62 and the tween buttons
    // start at 84, which leaves 22 between them.
    W::Rect(bubble.gameObject()).SetBox({0.5f, 1}, {0, 0}, {420, 62});
    bubble.SetRaycastTarget(false);
    Text& status = W::Label(bubble.gameObject(), "Status", "Tik, sleep en typ maar!", 30, P::Ink, TextAnchor::MiddleCenter);
    W::Rect(status.gameObject()).Stretch(16, 0, 16, 3);
    status.SetBestFit(true, 18);
    status.SetWrap(false);
    // Say writes into this label and does nothing while it is unset, so the handlers subscribed by
    // the earlier builders have their output from here on.
    ctl.status = &status;

    // A sticker that follows the finger (pointer events through an event trigger).
    GameObject& sticker = W::Node("Sticker", middle);
    W::Rect(sticker).SetBox({1, 0}, {-4, 150}, {104, 104});
    auto& stickerImg = sticker.AddComponent<Image>();
    stickerImg.SetSprite(WidgetArt::Star("showcase_sticker", P::Pink));
    GameObject& tag = W::Node("Tag", sticker);
    W::Rect(tag).SetBox({0.5f, 1}, {0, 26}, {136, 38});
    auto& tagImg = tag.AddComponent<Image>();
    tagImg.SetColor(P::Ink.WithAlpha(0.85f));
    tagImg.SetCornerRadius(19);
    tagImg.SetRaycastTarget(false);
    Text& tagText = W::Label(tag, "Text", "Sleep mij", 24, Color::White(), TextAnchor::MiddleCenter, true);
    W::Rect(tagText.gameObject()).Stretch(0, 0, 0, 2);
    auto& stickerAnim = sticker.AddComponent<Animator>();
    // Held is set on press and cleared on release, so the sticker is a little larger for as long
    // as the finger is down.
    stickerAnim.BindBool("Held", TweenClip::ScaleTo(1.18f, 0.15f), TweenClip::ScaleTo(1.0f, 0.2f));
    auto& drag = sticker.AddComponent<EventTrigger>();
    RectTransform* srt = &W::Rect(sticker);
    // Where the sticker was when the finger went down: it then follows the finger exactly.
    auto grabbedAt = std::make_shared<glm::vec2>(0, 0);
    ctl.Keep(drag.onPointerDown.Subscribe([&stickerAnim, srt, grabbedAt](const PointerEventData&) {
        stickerAnim.SetBool("Held", true);
        *grabbedAt = srt->position();
    }));
    ctl.Keep(drag.onPointerUp.Subscribe([&stickerAnim](const PointerEventData&) { stickerAnim.SetBool("Held", false); }));
    // Works from the press and not from the previous step, so no error builds up and the finger
    // keeps its spot on the sticker. Grabbed at (300, 200) with the press at (310, 205), a pointer
    // at (350, 255) puts the sticker at (340, 250).
    ctl.Keep(drag.onDrag.Subscribe(
        [srt, grabbedAt](const PointerEventData& e) { srt->SetPosition(*grabbedAt + (e.position - e.pressPosition)); }));
    // Tied to the end of a drag and not to the release, so a plain tap on the sticker says
    // nothing.
    ctl.Keep(drag.onEndDrag.Subscribe([&ctl](const PointerEventData&) { ctl.Say("Sticker geplakt!"); }));
}

void BuildSoundBar(GameObject& root, ShowcaseController& ctl) {
    Image& bar = W::Panel(root, "Panel Sounds", P::Paper, 40);
    RectTransform& rt = W::Rect(bar.gameObject());
    // The banner's arrangement turned over: anchor and pivot at y = 1 tie the bar to the bottom
    // edge, and the negative offset lifts it by the margin.
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetAnchoredPosition({0, -kMargin});
    rt.SetSizeDelta({-2 * kMargin, kSoundBarHeight});

    GameObject& icon = W::Node("Icon", bar.gameObject());
    W::Rect(icon).SetBox({0, 0}, {30, 16}, {44, 44});
    auto& iconImg = icon.AddComponent<Image>();
    iconImg.SetSprite(WidgetArt::Speaker(P::Purple));
    iconImg.SetPreserveAspect(true);
    iconImg.SetRaycastTarget(false);
    Text& title = W::Label(bar.gameObject(), "Title", "Geluiden", 36, P::Purple, TextAnchor::MiddleLeft, true);
    W::Rect(title.gameObject()).SetBox({0, 0}, {82, 12}, {300, 52});

    Text& musicLabel = W::Label(bar.gameObject(), "Music Label", "Muziek", 32, P::Ink, TextAnchor::MiddleRight, true);
    W::Rect(musicLabel.gameObject()).SetBox({1, 0}, {-150, 12}, {200, 52});
    Toggle& music = W::MakeSwitch(bar.gameObject(), "Switch Music", P::Green);
    W::Rect(music.gameObject()).SetBox({1, 0}, {-30, 14}, {104, 50});
    // ChooseMusic depends on this line and the next: it turns this switch on and leaves it to the
    // handler subscribed here to start the music.
    ctl.musicSwitch = &music;
    ctl.Keep(music.onValueChanged.Subscribe([&ctl](bool on) { ctl.SetMusic(on); }));

    GameObject& grid = W::Node("Sounds", bar.gameObject());
    W::Rect(grid).Stretch(26, 74, 26, 18);
    // One group greys out and locks the whole set of sound buttons.
    ctl.soundButtons = &grid.AddComponent<CanvasGroup>();
    auto& rows = grid.AddComponent<VerticalLayoutGroup>();
    rows.spacing = 16;
    // The two rows share the height of the grid, and the cells in each row share its width, so the
    // buttons need no sizes of their own.
    rows.controlChildWidth = rows.controlChildHeight = rows.childForceExpandHeight = true;
    std::array<GameObject*, 2> row{};
    for (std::size_t r = 0; r < row.size(); ++r) {
        row[r] = &W::Node("Row " + std::to_string(r + 1), grid);
        auto& cells = row[r]->AddComponent<HorizontalLayoutGroup>();
        cells.spacing = 12;
        cells.controlChildWidth = cells.controlChildHeight = cells.childForceExpandWidth = true;
    }

    // The clip is the file's name under Audio/ and also the end of the button's object name. The
    // music flag chooses what a tap does.
    struct Sound {
        const char* clip;
        const char* label;
        bool music;
    };
    const std::array<Sound, 14> sounds{{{"plop1", "Plop", false},
                                        {"jump1", "Sprong", false},
                                        {"whoosh1", "Zoef", false},
                                        {"wheel_tick", "Radtik", false},
                                        {"gong", "Gong", false},
                                        {"victory", "Hoera", false},
                                        {"answer_right", "Juist", false},
                                        {"answer_wrong", "Fout", false},
                                        {"score_tick", "Punt", false},
                                        {"bonus_tile", "Bonus", false},
                                        {"cannon_shot", "Kanon", false},
                                        {"splash", "Plons", false},
                                        {"music_ambient", "Muziek 1", true},
                                        {"music_underwater", "Onder water", true}}};
    const std::array<Color, 7> colors{P::Orange, P::Coral, P::Pink, P::Purple, P::Blue, P::Teal, P::Green};
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const Sound& s = sounds[i];
        // Seven buttons to a row: sounds 0 to 6 go to the first and 7 to 13 to the second, and as
        // there are seven colours, each column has one colour. A fifteenth sound would need a
        // third row, because 14 / 7 = 2 lies outside the array.
        Button& b = W::MakeButton(*row[i / 7], std::string("Sound ") + s.clip, s.label, colors[i % colors.size()], 28);
        const std::string clip = s.clip;
        // A loop goes through the music switch and replaces the one that is playing, while another
        // clip plays once over whatever is sounding.
        if (s.music)
            ctl.Keep(b.onClick.Subscribe([&ctl, clip] { ctl.ChooseMusic(clip); }));
        else
            ctl.Keep(b.onClick.Subscribe([&ctl, clip] { ctl.PlaySound(clip); }));
    }
}

} // namespace

// Puts the controller on the canvas itself and the interface under the safe area node, so the
// panels are laid out inside that part of the screen while the world stays separate. The
// controller has to come before the builders and the camera before BuildCenter.
void BuildShowcaseScene() {
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::Expand;
    auto& ctl = canvasObject.AddComponent<ShowcaseController>();
    Camera& camera = BuildWorld(ctl);
    GameObject& safe = GameObject::Create("Safe Area", &canvasObject);
    safe.AddComponent<RectTransform>();
    safe.AddComponent<SafeArea>();
    BuildBanner(safe, ctl);
    BuildWidgetPanel(safe, ctl);
    BuildPlayersPanel(safe);
    BuildCenter(safe, ctl, camera);
    BuildSoundBar(safe, ctl);
}

// Hands over the builder under its name without running it, so this has to be called before the
// "Showcase" scene is asked for.
void RegisterShowcaseScene() { SceneManager::RegisterScene("Showcase", BuildShowcaseScene); }
