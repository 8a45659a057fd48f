// The player list mirrors the stored players through add, edit and delete,
// reports clicks (or opens the form in edit mode) and scrolls when long.
#include <string>
#include <vector>

#include "MenuTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/PanelEditPlayer.h"
#include "menus/PanelPlayerList.h"
#include "menus/PlayerListObject.h"

namespace menutest {
namespace {

class PlayerListTest : public MenuTest {
protected:
    // Reads the names from the labels in list order, so a comparison covers order and displayed
    // text together. Empty pointers are skipped.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& item : list->playerListObjects)
            if (item) names.push_back(item->textPlayerName->text());
        return names;
    }
    static void Drag(glm::vec2 from, glm::vec2 to) {
        using T = engine::InputEvent::Type;
        Pointer(T::PointerMove, from);
        Pointer(T::PointerDown, from);
        // Ten equal moves, one per frame, the last landing exactly on `to`. A drag of 600 pixels
        // moves 60 at a time, so the list sees a gradual movement instead of one jump.
        for (int i = 1; i <= 10; ++i) Pointer(T::PointerMove, from + (to - from) * (i / 10.0f));
        Pointer(T::PointerUp, to);
    }
};

TEST_F(PlayerListTest, MirrorsThePlayersThroughAddEditAndDelete) {
    const auto made = MakePlayers({{"Anna", QuestionGrade::Eerste}, {"Bram", QuestionGrade::Vijfde}});
    OpenMenu(GameMode::SCOREBOARD);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Anna", "Bram"}));
    EXPECT_TRUE(list->toggleEditPlayers->interactable());
    EXPECT_FALSE(list->emptyHint->activeSelf());

    // An add empties the list at once and fills it when every player is back.
    auto carl = std::make_shared<Player>();
    carl->name = "Carl";
    carl->playerGrade = QuestionGrade::Ouder;
    carl->avatarId = 3;
    // The two checks inside the action run before any further frame, so they prove that AddPlayer
    // itself clears the list and the selection. Anna is selected first to give the selection
    // something to lose.
    AndWaitForReload([&] {
        data->playersSelected = {made[0]};
        data->AddPlayer(carl);
        EXPECT_TRUE(list->playerListObjects.empty());
        EXPECT_TRUE(data->playersSelected.empty());
    });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Anna", "Bram", "Carl"}));

    // The entries belong to the fresh objects; an old one still finds its entry by id.
    EXPECT_NE(list->GetPlayerListObject(*made[0]), nullptr);
    EXPECT_NE(list->GetPlayerListObject(*made[0])->player, made[0]);
    Player stranger;
    // No player here has this id; the lookup must answer null.
    stranger.id = 9999;
    EXPECT_EQ(list->GetPlayerListObject(stranger), nullptr);

    // Edit and delete rebuild at once.
    PlayerPtr bram = data->GetPlayerByID(made[1]->id);
    // Bram was fetched by id because the reload after the add replaced the objects in `made`. The
    // name is changed on the current object, then EditPlayer announces it.
    bram->name = "Bram de Grote";
    data->EditPlayer(bram);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Anna", "Bram de Grote", "Carl"}));
    data->DeletePlayer(data->GetPlayerByID(made[0]->id));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Bram de Grote", "Carl"}));
    // The list has already changed, but the write to the store may still be running. Waiting first
    // lets the query see both the new name and the deletion.
    Settle();
    EXPECT_EQ(Column("SELECT name FROM Player ORDER BY id"), (std::vector<std::string>{"Bram de Grote", "Carl"}));
}

TEST_F(PlayerListTest, WithoutPlayersTheListSaysHowToBegin) {
    OpenMenu(GameMode::PLAY);
    EXPECT_TRUE(list->playerListObjects.empty());
    // With nobody to edit, the edit toggle can't be used.
    EXPECT_FALSE(list->toggleEditPlayers->interactable());
    // Checked through the hierarchy, so a hidden parent would fail the test too.
    EXPECT_TRUE(list->emptyHint->activeInHierarchy());
}

TEST_F(PlayerListTest, AClickInEditModeOpensTheFormAndEndsEditMode) {
    const auto made = MakePlayers({{"Anna", QuestionGrade::Eerste}, {"Bram", QuestionGrade::Derde}});
    OpenMenu(GameMode::PLAY);
    int clicked = 0;
    auto sub = list->OnPlayerClicked.Subscribe([&](const PlayerPtr&) { ++clicked; });
    // Kept from before edit mode, to prove later that leaving it brings the same title back.
    const std::string title = list->textInfo->text();
    EXPECT_EQ(title, data->translation.component_playerscrollview_title_boardgame);

    Tap(list->toggleEditPlayers->gameObject());
    EXPECT_TRUE(list->isEditMode);
    EXPECT_EQ(list->textInfo->text(), data->translation.component_playerscrollview_title_edit);
    for (const auto& item : list->playerListObjects) EXPECT_TRUE(item->animator->GetBool("Shake"));

    // Entries are named after the player's id, so the player with id 2 is tapped at "Player 2"
    // under the content.
    Tap(std::string(kEntries) + "/Player " + std::to_string(made[1]->id));
    // The edit tap is used up by the list: listeners hear nothing, edit mode and its toggle go off
    // together, and the form opens for the tapped player.
    EXPECT_EQ(clicked, 0);
    EXPECT_FALSE(list->isEditMode);
    EXPECT_FALSE(list->toggleEditPlayers->isOn());
    EXPECT_EQ(list->textInfo->text(), title);
    for (const auto& item : list->playerListObjects) EXPECT_FALSE(item->animator->GetBool("Shake"));
    ASSERT_TRUE(form->IsShown());
    EXPECT_EQ(form->playerEditing->id, made[1]->id);

    // Outside edit mode a click is reported and the list leaves the mark to the listener.
    form->Close();
    Frames(12);
    // The count reaches exactly 1, so this tap is reported once and the earlier edit tap was not
    // reported late.
    Tap(std::string(kEntries) + "/Player " + std::to_string(made[0]->id));
    EXPECT_EQ(clicked, 1);
}

TEST_F(PlayerListTest, TwelvePlayersScrollAndTheLastOneCanBeTapped) {
    std::vector<std::pair<std::string, QuestionGrade>> many;
    // The remainder keeps the grade between 0 and 7: player 7 gets 7, player 8 gets 0 and player
    // 12 gets 4.
    for (int i = 1; i <= 12; ++i) many.emplace_back("Speler " + std::to_string(i), static_cast<QuestionGrade>(i % 8));
    const auto made = MakePlayers(many);
    OpenMenu(GameMode::SCOREBOARD);
    ASSERT_EQ(list->playerListObjects.size(), 12u);
    auto* view = At(std::string(kList) + "/Scroll View")->GetComponent<engine::RectTransform>();
    auto* last = list->playerListObjects.back()->GetComponent<engine::RectTransform>();
    const auto viewRect = view->ScreenRect();
    // Screen y grows downwards, so the last entry's top lies below the view's bottom edge. Without
    // this the scrolling would prove nothing.
    ASSERT_GT(last->ScreenRect().y, viewRect.y + viewRect.h) << "the last entry starts out of sight";

    PlayerPtr tapped;
    // Listening starts before the drag, so a click wrongly reported on release would be caught.
    auto sub = list->OnPlayerClicked.Subscribe([&](const PlayerPtr& p) { tapped = p; });
    const glm::vec2 middle{viewRect.x + viewRect.w / 2, viewRect.y + viewRect.h / 2};
    // From 250 below the middle to 350 above it: the finger goes up 600 pixels and pulls the later
    // entries into view.
    Drag(middle + glm::vec2{0, 250}, middle - glm::vec2{0, 350});
    // Leaves time for the scrolling to come to rest before positions are read.
    Frames(60);
    EXPECT_EQ(tapped, nullptr) << "a drag is not a click";
    const auto lastRect = last->ScreenRect();
    // The entry's rect is read again because scrolling moved it; one pixel of slack allows for
    // rounding.
    ASSERT_LE(lastRect.y + lastRect.h, viewRect.y + viewRect.h + 1) << "scrolled to the end";
    // Tap takes the entry's position at this moment, so it lands on the scrolled place, and the id
    // shows that the right player was hit.
    Tap(last->gameObject());
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->id, made.back()->id);
}

} // namespace
} // namespace menutest
