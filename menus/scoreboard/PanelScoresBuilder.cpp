/*
 * Builds the scoreboard panel and connects its nodes to the fields of PanelScores, which fills
 * them at run time. BuildPanelScores makes the root, the hint and the card, then lets BuildHead,
 * BuildCourses and BuildMedals each fill one area of the card and set their share of the fields.
 * The layout constants tie these areas together: both lower columns start below the head, and the
 * medals begin where the course table ends. Medal entries are not built here but by a template
 * function when a player is shown.
 */
#include "menus/scoreboard/PanelScoresBuilder.h"

#include <string>

#include "achievements/Achievement.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menus/PanelPlayerList.h"
#include "menus/scoreboard/CardPieces.h"
#include "menus/scoreboard/PanelScores.h"
#include "state/LocalizeText.h"
#include "widgets/ArtPalette.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

// Serves as the card's outer margin and also as the gap between the course table and the medals.
constexpr float kPad = 40;
// Has to cover the tallest part of the head, the avatar, which ends at 30 + 136 = 166.
constexpr float kHeadHeight = 170;
constexpr float kRowHeight = 92;
constexpr float kColumnWidth = 640;
// Every bar track is drawn this long; the bars count in their own units within it.
constexpr float kTrackWidth = 250;
// Space between the track's edge and the bar on each side; it is added to the track's length
// twice, so that a full bar just fits.
constexpr float kTrackInset = 4;
// Used for both the entry's width and the grid's cell, which therefore agree. Their height of 214
// is written out in both places and has to be changed together.
constexpr float kMedalCell = 156;
// The course pills keep the art's 840 × 180.
constexpr float kPillWidth = 233;
// At a height of 50 the art's proportions give 50 × 840 / 180 = 233.3, hence the width of 233.
constexpr float kPillHeight = 50;

// A rounded image, sliced when the art has a 9-slice picture of that name.
Image& Sliced(GameObject& parent, const std::string& name, const std::string& sprite, Color fallback) {
    GameObject& o = W::Node(name, parent);
    auto& image = o.AddComponent<Image>();
    if (auto picture = WidgetArt::FromAssets(sprite)) {
        image.SetSprite(picture);
        image.SetType(Image::Type::Sliced);
    } else {
        image.SetColor(fallback);
        image.SetCornerRadius(20);
    }
    image.SetRaycastTarget(false);
    return image;
}

// Hands the parts of a finished row back to the caller, which stores them in the panel's fields.
// The pointers refer to nodes in the scene and do not own them.
struct CourseRow {
    GameObject* object = nullptr;
    Text* label = nullptr;
    Text* ratio = nullptr;
    RectTransform* bar = nullptr;
};

// One row of the table: the course pill, the bar in its track, right over answered.
CourseRow Row(GameObject& parent, const std::string& name, const std::string& pill, bool sliced, Color color,
              float barLength) {
    CourseRow row;
    GameObject& o = W::Node(name, parent);
    row.object = &o;
    W::Rect(o).SetSizeDelta({kColumnWidth, kRowHeight});

    // The course's name on its art pill (icon to the left); the total on a plain one.
    Image& back = sliced ? Sliced(o, "Pill", pill, color) : CardPieces::Picture(o, "Pill", pill);
    // Without art the pill is a plain coloured shape. For a sliced pill this also replaces the
    // radius of 20 that Sliced has set with 27.
    if (!back.sprite()) {
        back.SetColor(color);
        back.SetCornerRadius(27);
    }
    W::Rect(back.gameObject()).SetBox({0, 0.5f}, {0, 0}, {kPillWidth, kPillHeight});
    Text& label = W::Label(back.gameObject(), "Label", "", 30, Color::White(), TextAnchor::MiddleCenter, true);
    // An art pill has its icon at the left, so the label starts at 50 + 4 = 54 and keeps 233 - 54
    // - 14 = 165. The plain pill needs only a margin of 14 and leaves 205.
    W::Rect(label.gameObject()).Stretch(sliced ? 14 : kPillHeight + 4, 0, 14, 4);
    label.SetWrap(false);
    label.SetBestFit(true, 18);
    label.SetShadow({0, 2}, WidgetArt::Darker(color, 0.6f).WithAlpha(0.6f));
    row.label = &label;

    // The track is drawn kTrackWidth long whatever the bar counts in.
    Image& track = Sliced(o, "Track", "sprite_bar_back", P::Line);
    RectTransform& trt = W::Rect(track.gameObject());
    trt.SetBox({0, 0.5f}, {kPillWidth + 16, 0}, {barLength + 2 * kTrackInset, 36});
    // With the pivot on the left edge the scaling below stretches the track to the right only, and
    // the tracks stay lined up next to the pills.
    trt.SetPivot({0, 0.5f});
    // Lets PanelScores set widths in the bar's own units. For a length of 220 the track is 228
    // wide and is scaled by 258 / 228, about 1.13, to 258; for 250 the factor is 1. The bar is a
    // child of the track and is stretched with it.
    trt.SetScale({(kTrackWidth + 2 * kTrackInset) / (barLength + 2 * kTrackInset), 1});
    GameObject& bar = W::Node("Bar", track.gameObject());
    RectTransform& brt = W::Rect(bar);
    brt.SetAnchors({0, 0}, {0, 1});
    brt.SetPivot({0, 0.5f});
    brt.SetAnchoredPosition({kTrackInset, 0});
    // Width 0 is an empty bar, and PanelScores later changes only that part. The height is the
    // track's 36 less 8, so 28, and the corner radius of 14 rounds the ends fully.
    brt.SetSizeDelta({0, -2 * kTrackInset});
    auto& barImage = bar.AddComponent<Image>();
    barImage.SetColor(color);
    barImage.SetCornerRadius(14);
    barImage.SetRaycastTarget(false);
    row.bar = &brt;

    Text& ratio = W::Label(o, "Ratio", "0/0", 36, P::Ink, TextAnchor::MiddleRight, true);
    // The width left is 640 - 233 - 250 - 48 = 109. The box starts at 531, 24 past the end of the
    // track at 233 + 16 + 258 = 507.
    W::Rect(ratio.gameObject()).SetBox({1, 0.5f}, {0, 0}, {kColumnWidth - kPillWidth - kTrackWidth - 48, kRowHeight});
    ratio.SetWrap(false);
    ratio.SetBestFit(true, 20);
    row.ratio = &ratio;
    return row;
}

// One medal of the list: the picture (earned or not yet) and its title.
GameObject& AchievementEntry(GameObject* parent) {
    // Unlike CardPieces' helpers this takes a pointer, to fit the template field; it is
    // dereferenced at once, so the parent must not be null.
    GameObject& o = W::Node("Achievement", *parent);
    W::Rect(o).SetSizeDelta({kMedalCell, 214});
    auto& entry = o.AddComponent<Achievement>();
    Image& picture = CardPieces::Picture(o, "Picture", "sprite_medal_0");
    W::Rect(picture.gameObject()).SetBox({0.5f, 0}, {0, 4}, {120, 135});
    entry.achievementImage = &picture;
    Text& title = W::Label(o, "Title", "", 23, P::Ink, TextAnchor::UpperCenter);
    // Starts below the picture, which ends at 4 + 135 = 139, and leaves 70 of the 214 for the
    // title.
    W::Rect(title.gameObject()).Stretch(2, 144, 2, 0);
    title.SetBestFit(true, 16);
    entry.achievementText = &title;
    return o;
}

void BuildHead(GameObject& card, PanelScores& panel) {
    panel.playerAvatar = &CardPieces::Avatar(card, {kPad, 30}, 136);

    Text& name = W::Label(card, "Name", "", 54, P::Ink, TextAnchor::MiddleLeft, true);
    // The avatar ends at 40 + 136 = 176, so the name, starting at 200, stands 24 to its right.
    W::Rect(name.gameObject()).SetBox({0, 0}, {kPad + 160, 40}, {640, 70});
    name.SetWrap(false);
    name.SetBestFit(true, 28);
    panel.textPlayerName = &name;
    Text& caption = PopupFrame::Localized(card, "ScoreTitle", "component_scoreboard_totalscore_title", 30, P::SoftInk);
    W::Rect(caption.gameObject()).SetBox({0, 0}, {kPad + 162, 112}, {520, 44});
    caption.SetWrap(false);

    Image& badge = W::Panel(card, "ScoreBadge", P::Yellow, 40);
    badge.SetShadow({0, 7}, WidgetArt::Darker(P::Yellow, 0.78f));
    W::Rect(badge.gameObject()).SetBox({1, 0}, {-kPad, 44}, {300, 104});
    Text& score = W::Label(badge.gameObject(), "Score", "", 58, Color::White(), TextAnchor::MiddleCenter, true);
    W::Rect(score.gameObject()).Stretch(14, 0, 14, 6);
    score.SetShadow({0, 3}, P::DeepOrange);
    score.SetWrap(false);
    score.SetBestFit(true, 28);
    panel.textScore = &score;
}

void BuildCourses(GameObject& card, PanelScores& panel) {
    const ArtPalette art = ArtPalette::Load();
    GameObject& table = W::Node("Courses", card);
    W::Rect(table).SetAnchors({0, 0}, {0, 1});
    W::Rect(table).SetPivot({0, 0});
    W::Rect(table).SetAnchoredPosition({kPad, kHeadHeight + 36});
    // The table is anchored to the card's full height, so the negative value is what it gives up:
    // 206 above and 40 below. In a card 800 high it is 554 tall.
    W::Rect(table).SetSizeDelta({kColumnWidth, -(kHeadHeight + 36 + kPad)});

    Text& column1 = PopupFrame::Localized(table, "Column1", "component_scoreboard_column1_title", 30, P::SoftInk, true);
    W::Rect(column1.gameObject()).SetBox({0, 0}, {12, 0}, {240, 44});
    Text& column2 = PopupFrame::Localized(table, "Column2", "component_scoreboard_column2_title", 30, P::SoftInk, true);
    W::Rect(column2.gameObject()).SetBox({1, 0}, {0, 0}, {160, 44});
    column2.SetAlignment(TextAnchor::MiddleRight);

    struct Course {
        const char* name;
        const char* pill;
        QuestionCourse course;
    };
    const Course courses[] = {{"Math", "sprite_header_math", QuestionCourse::Math},
                              {"Language", "sprite_header_language", QuestionCourse::Language},
                              {"WO", "sprite_header_wo", QuestionCourse::WO}};
    // These three arrays and courses share one index, so an entry added or moved in one must be in
    // the others too. They hold the addresses of the panel's fields, which lets the loop assign
    // them directly.
    engine::Ref<Text>* labels[] = {&panel.textScoreMathLabel, &panel.textScoreLanguageLabel,
                                   &panel.textScoreActuaLabel};
    engine::Ref<Text>* ratios[] = {&panel.textScoreMath, &panel.textScoreLanguage, &panel.textScoreActua};
    engine::Ref<RectTransform>* bars[] = {&panel.barScoreMath, &panel.barScoreLanguage, &panel.barScoreActua};
    // The rows one under the other: without French the total moves up.
    GameObject& rows = W::Node("Rows", table);
    W::Rect(rows).Stretch(0, 56, 0, 0);
    auto& column = rows.AddComponent<VerticalLayoutGroup>();
    column.controlChildWidth = true;
    for (int i = 0; i < 3; ++i) {
        const auto& s = courses[i];
        // Must be the length BarWidth uses for the same course, or a full bar would end short of
        // its track or run past it.
        const float length = s.course == QuestionCourse::Math ? PanelScores::kMathBarLength : PanelScores::kBarLength;
        const CourseRow row = Row(rows, s.name, s.pill, false, art.Course(s.course), length);
        *labels[i] = row.label;
        *ratios[i] = row.ratio;
        *bars[i] = row.bar;
    }
    // Built apart from the loop because its row object is needed as well: panelFrench is switched
    // off for players without French.
    const CourseRow french =
        Row(rows, "French", "sprite_header_french", false, art.Course(QuestionCourse::French), PanelScores::kBarLength);
    panel.textScoreFrenchLabel = french.label;
    panel.textScoreFrench = french.ratio;
    panel.barScoreFrench = french.bar;
    panel.panelFrench = french.object;

    GameObject& gap = W::Node("Line", rows);
    // A row of its own in the layout, 32 high, so that the line of 4 centred in it gets space
    // above and below.
    W::Rect(gap).SetSizeDelta({kColumnWidth, 32});
    GameObject& line = W::Node("Line", gap);
    W::Rect(line).SetAnchors({0, 0.5f}, {1, 0.5f});
    W::Rect(line).SetSizeDelta({0, 4});
    auto& lineImage = line.AddComponent<Image>();
    lineImage.SetColor(P::Line);
    lineImage.SetRaycastTarget(false);
    const CourseRow total = Row(rows, "Total", "", true, P::Orange, PanelScores::kBarLength);
    // The total's label does not depend on the player's grade, so it is translated by key and
    // PanelScores has no field for it.
    total.label->gameObject().AddComponent<LocalizeText>().parameterName = "component_scoreboardcourse_total";
    panel.textScoreTotal = total.ratio;
    panel.barScoreTotal = total.bar;
}

void BuildMedals(GameObject& card, PanelScores& panel) {
    GameObject& medals = W::Node("Medals", card);
    // The left inset is 40 + 640 + 40 = 720, just past the course table; the top matches the
    // table's 206, so both headings stand level.
    W::Rect(medals).Stretch(kPad + kColumnWidth + kPad, kHeadHeight + 36, kPad, kPad);
    Text& title = PopupFrame::Localized(medals, "Title", "component_scoreboard_medals_title", 30, P::SoftInk, true);
    W::Rect(title.gameObject()).SetAnchors({0, 0}, {1, 0});
    W::Rect(title.gameObject()).SetPivot({0.5f, 0});
    W::Rect(title.gameObject()).SetSizeDelta({0, 44});

    const W::ScrollList scrollList = W::MakeScrollList(medals, "View", P::Cream, 28);
    W::Rect(scrollList.view).Stretch(0, 56, 0, 0);
    auto& grid = scrollList.content.AddComponent<GridLayoutGroup>();
    grid.cellSize = {kMedalCell, 214};
    // Three cells take 3 × 156 + 2 × 8 = 484 in width, before the padding.
    grid.spacing = {8, 10};
    grid.padding = {12, 12, 16, 16};
    grid.childAlignment = TextAnchor::UpperCenter;
    grid.fitHeight = true;
    // PanelScores puts the entries into the scrolled content and moves that same rectangle back to
    // the top for a new player.
    panel.achievementList = &W::Rect(scrollList.content);
    panel.achievementScroll = &scrollList.scroll;
    panel.prefabAchievemnentListObject = AchievementEntry;
}

} // namespace

GameObject& BuildPanelScores(GameObject& area, PanelPlayerList& list) {
    GameObject& root = W::Node("PanelScores", area);
    W::Rect(root).Stretch();
    auto& panel = root.AddComponent<PanelScores>();
    panel.panelPlayerList = &list;

    GameObject& hint = CardPieces::PickPlayerHint(root, "sprite_medal_19", "component_scoreboard_pickplayer");
    W::Rect(hint).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.panelPickPlayer = &hint;
    Image& card = W::Panel(root, "Card", P::Paper, 44);
    W::Rect(card.gameObject()).Stretch();
    // The card's background covers the whole panel, so it is kept from catching pointer hits
    // itself.
    card.SetRaycastTarget(false);
    panel.popupScores = &card.gameObject();
    BuildHead(card.gameObject(), panel);
    BuildCourses(card.gameObject(), panel);
    BuildMedals(card.gameObject(), panel);
    // Hint on and card off is the state ShowScorePopup leaves for a null player, so the panel
    // opens correctly before the first click.
    card.gameObject().SetActive(false);

    // The root goes inactive only after its fields are set. Show then activates it, and OnEnable
    // finds the player list to subscribe to.
    root.SetActive(false);
    return root;
}
