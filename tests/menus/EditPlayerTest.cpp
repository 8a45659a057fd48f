// The player form as a child and a parent use it: validation that colours
// the rows and saves nothing, names stored exactly as typed, the grade chosen
// once with the avatar following it, edit and delete after confirmation, and
// no double save or silent failure.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "MenuTest.h"
#include "core/SpriteExtensions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/PanelChooseAvatar.h"
#include "menus/PanelConfirmDelete.h"
#include "menus/PanelEditPlayer.h"
#include "menus/PanelPlayerList.h"
#include "menus/PlayerListObject.h"

namespace menutest {
namespace {

// Works the player form through taps and typing in the settings menu, then compares three views of
// the result: the form, the player list and the rows in the database. The helpers cover one step
// each, and a test chains them as open, type a name, choose grade and avatar, save. Save only
// presses the button, so a test waits for the reload or settles before it reads the database or
// the list. The pauses of twelve frames after a panel opens or closes let it finish before the
// next tap or check.
class EditPlayerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu(GameMode::SETTINGS);
    }
    void OpenNew() {
        Tap(std::string(kList) + "/Button New Player");
        Frames(12);
        ASSERT_TRUE(form->IsShown());
    }
    // The tap gives the field the focus it needs. Typing adds to what is already there, it does
    // not replace it.
    void TypeName(const std::string& name) {
        Tap(std::string(kForm) + "/Input Name");
        Type(name);
    }
    // The grade buttons are named after the enum's number: Derde is 3, so the path ends in "Grade
    // 3".
    void ChooseGrade(QuestionGrade grade) {
        Tap(std::string(kForm) + "/Grade Buttons/Grade " + std::to_string(static_cast<int>(grade)));
    }
    // The form has to be open. The avatar panel stands beside the form under the canvas, hence the
    // full path, and the last wait lets the choice return to the form.
    void ChooseAvatar(int number) {
        Tap(std::string(kForm) + "/Button Avatar");
        Frames(12);
        ASSERT_TRUE(form->panelChooseAvatar->IsShown());
        Tap("Canvas/PanelChooseAvatar/Card/Avatars/Avatar " + std::to_string(number));
        Frames(12);
    }
    void Save(const char* button = "Button Add") { Tap(std::string(kForm) + "/Buttons/" + button); }
    // Counts the rows in the database rather than the loaded players, so a write that the menu
    // does not show would still be noticed.
    int Players() const { return Count("SELECT COUNT(*) FROM Player"); }
    bool Red(const engine::Ref<engine::Text>& label) const { return label->color() == PanelEditPlayer::kInvalidColor; }
    // Gives an empty string when no sprite is set, so a comparison fails with a readable message
    // instead of a crash.
    std::string ShownAvatar() const {
        const auto& sprite = form->imageAvatar->sprite();
        return sprite ? sprite->name : "";
    }
};

TEST_F(EditPlayerTest, AnEmptyNameOrNoAvatarColoursTheRowAndSavesNothing) {
    struct Case {
        const char* name;
        bool avatar;
        bool nameRed, avatarRed;
    };
    // Each case breaks another rule: both missing, a name of spaces only, no avatar, and a tab,
    // which the field does not take in and so leaves the name empty.
    for (const Case c : {Case{"", false, true, true}, Case{"   ", true, true, false}, Case{"Lou", false, false, true},
                         Case{"\t", false, true, true}}) {
        SCOPED_TRACE(std::string("'") + c.name + "'");
        OpenNew();
        // Checked for every case: the form starts again from the placeholder and the lowest grade,
        // even after the case before it chose avatar 3.
        EXPECT_EQ(ShownAvatar(), "sprite_avatar_empty");
        EXPECT_EQ(form->activeGrade, QuestionGrade::Kleuter);
        TypeName(c.name);
        if (c.avatar) ChooseAvatar(3);
        Save();
        Frames(12);
        EXPECT_TRUE(form->IsShown());
        EXPECT_EQ(Red(form->textName), c.nameRed);
        EXPECT_EQ(Red(form->textImage), c.avatarRed);
        EXPECT_FALSE(Red(form->textGrade));
        // The count is taken only after settling, so a save that was wrongly started would have
        // had time to add its row.
        Settle();
        EXPECT_EQ(Players(), 0);
        // A refused save leaves the form open, so it is closed here for the next case to open it
        // afresh.
        form->Close();
        Frames(12);
    }
}

TEST_F(EditPlayerTest, NamesAreStoredAndShownExactlyAsTyped) {
    // Pairs of what is typed and what must be stored. Outer spaces stay, emoji of four bytes each
    // survive, and quotes are plain text. The fifth name is cut after "TABLE", its twentieth
    // character.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"Zoë-Maïté", "Zoë-Maïté"},
        {"  Jef  ", "  Jef  "},
        {"Noah \xF0\x9F\x90\xB8\xF0\x9F\x8E\x88", "Noah \xF0\x9F\x90\xB8\xF0\x9F\x8E\x88"},
        {"O'Brien \"Bo\"", "O'Brien \"Bo\""},
        {"Robert'); DROP TABLE Player;--", "Robert'); DROP TABLE"},  // the field keeps 20 characters
        {"Li\x01n\ta\x7F\xC2\x85", "Lina"},                           // control characters never get in
    };
    for (const auto& [typed, stored] : names) {
        SCOPED_TRACE(stored);
        OpenNew();
        TypeName(typed);
        ChooseAvatar(2);
        AndWaitForReload([&] { Save(); });
        // The players of the earlier rounds are still there, so the highest id picks out the one
        // just added; in the list it is the last entry.
        EXPECT_EQ(Column("SELECT name FROM Player ORDER BY id DESC LIMIT 1"), (std::vector<std::string>{stored}));
        ASSERT_FALSE(list->playerListObjects.empty());
        EXPECT_EQ(list->playerListObjects.back()->textPlayerName->text(), stored);
    }
    // One row for each name also shows that the name with SQL in it was stored as text and did not
    // touch the table.
    EXPECT_EQ(Players(), static_cast<int>(names.size()));
}

TEST_F(EditPlayerTest, TheAvatarFollowsTheGradeAndTheGradeIsChosenOnce) {
    OpenNew();
    // With the placeholder a grade changes nothing on the picture.
    ChooseGrade(QuestionGrade::Tweede);
    EXPECT_EQ(ShownAvatar(), "sprite_avatar_empty");
    // Back to grade 0 first, so that the avatar is chosen from that grade's pictures and the later
    // switch to grade 3 has something to change.
    ChooseGrade(QuestionGrade::Kleuter);
    ChooseAvatar(7);
    EXPECT_EQ(ShownAvatar(), "sprite_avatar_grade0_7");
    EXPECT_EQ(form->panelChooseAvatar->content->childCount(), 20u);
    ChooseGrade(QuestionGrade::Derde);
    // The number 7 is kept and only the grade part of the picture's name changes. The row below
    // stores the two apart, as 3 and 7.
    EXPECT_EQ(ShownAvatar(), "sprite_avatar_grade3_7");
    TypeName("Mila");
    AndWaitForReload([&] { Save(); });
    EXPECT_EQ(Column("SELECT gradeId || '/' || avatarId FROM Player"), (std::vector<std::string>{"3/7"}));

    // An existing player: the grade as text, save and delete but no add; saving keeps the grade.
    Tap(list->toggleEditPlayers->gameObject());
    // With the edit toggle on, a tap on a player in the list opens the form filled with that
    // player's data.
    Tap(list->playerListObjects.front()->gameObject());
    Frames(12);
    ASSERT_TRUE(form->IsShown());
    EXPECT_FALSE(form->gradeButtons->activeSelf());
    EXPECT_TRUE(form->textGradeValue->gameObject().activeSelf());
    EXPECT_EQ(form->textGradeValue->text(), "Derde leerjaar");
    EXPECT_FALSE(form->buttonAddPlayer->gameObject().activeSelf());
    EXPECT_TRUE(form->buttonSavePlayer->gameObject().activeSelf());
    EXPECT_TRUE(form->buttonDeletePlayer->gameObject().activeSelf());
    EXPECT_EQ(ShownAvatar(), "sprite_avatar_grade3_7");
    EXPECT_EQ(form->inputPlayerName->text(), "Mila");
    Tap(std::string(kForm) + "/Input Name");
    // Typed after the loaded name: "Mila" and "na" make "Milana", while grade 3 and avatar 7 stay
    // as they were.
    Type("na");
    Save("Button Save");
    Settle();
    EXPECT_EQ(Column("SELECT name || '/' || gradeId || '/' || avatarId FROM Player"),
              (std::vector<std::string>{"Milana/3/7"}));
    EXPECT_EQ(list->playerListObjects.front()->textPlayerName->text(), "Milana");
}

TEST_F(EditPlayerTest, DeletingAsksFirstAndOnlyOkDeletes) {
    const auto made = MakePlayers({{"Anna", QuestionGrade::Vijfde}, {"Bram", QuestionGrade::Eerste}});
    // SetUp opened the menu before these two players were made, so it is opened again with them
    // present.
    OpenMenu(GameMode::SETTINGS);
    list->ShowPanelEdit(data->GetPlayerByID(made[0]->id));
    Frames(12);
    Tap(std::string(kForm) + "/Buttons/Button Delete");
    Frames(12);
    ASSERT_TRUE(form->panelConfirmDelete->IsShown());
    // Cancel closes only the question. The form behind it stays open and both players are still
    // stored.
    Tap("Canvas/PanelConfirmDelete/Card/Buttons/Button Cancel");
    Frames(12);
    EXPECT_FALSE(form->panelConfirmDelete->IsShown());
    EXPECT_TRUE(form->IsShown());
    Settle();
    EXPECT_EQ(Players(), 2);

    Tap(std::string(kForm) + "/Buttons/Button Delete");
    Frames(12);
    Tap("Canvas/PanelConfirmDelete/Card/Buttons/Button OK");
    Frames(12);
    EXPECT_FALSE(form->IsShown());
    Settle();
    const std::string id = std::to_string(made[0]->id);
    EXPECT_EQ(Column("SELECT name FROM Player"), (std::vector<std::string>{"Bram"}));
    // Deleting a player also has to remove the rows that refer to it in the other tables, not just
    // the player's own row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM QuestionSettings WHERE playerId = " + id), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Statistics WHERE playerId = " + id), 0);
    ASSERT_EQ(list->playerListObjects.size(), 1u);
    EXPECT_EQ(list->playerListObjects.front()->textPlayerName->text(), "Bram");
}

TEST_F(EditPlayerTest, ASecondTapWhileTheFormHidesSavesNothingMore) {
    OpenNew();
    TypeName("Tuur");
    ChooseAvatar(5);
    // All the presses happen inside one wait, before the form has been opened again, so they
    // compete for the same new player.
    AndWaitForReload([&] {
        Save();
        // However a second tap reaches the button while the form fades, it saves nothing.
        form->buttonAddPlayer->Press();
        Save();
    });
    Settle();
    EXPECT_EQ(Players(), 1);
    // Opened again, the form saves again.
    OpenNew();
    // Whatever blocks the second press must end with the next opening, or no further player could
    // be added.
    EXPECT_TRUE(form->buttonAddPlayer->interactable());
}

TEST_F(EditPlayerTest, AnAddTheStoreCannotKeepIsReportedOnTheForm) {
    {
        // A full disk, as the store sees it: every new player row is refused.
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "data" / "verapolo.sqlite").c_str(), &handle), SQLITE_OK);
        // The trigger is stored in the database file itself, so it also acts on the connection the
        // game uses. It fires before the insert and makes the statement fail, so no player row is
        // written.
        ASSERT_EQ(sqlite3_exec(handle,
                               "CREATE TRIGGER full BEFORE INSERT ON Player BEGIN "
                               "SELECT RAISE(FAIL, 'database or disk is full'); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // This connection is closed before the form saves, so the refusal comes from the trigger
        // and not from a lock held here.
        sqlite3_close(handle);
    }
    OpenNew();
    TypeName("Nora");
    ChooseGrade(QuestionGrade::Vierde);
    ChooseAvatar(9);
    AndWaitForReload([&] { Save(); });
    Frames(12);
    // After the failure the form stays open with its message, and name, grade and avatar are all
    // kept, so that the player can be saved again without typing.
    EXPECT_TRUE(form->IsShown());
    EXPECT_TRUE(form->textError->gameObject().activeInHierarchy());
    EXPECT_EQ(form->textError->text(), data->translation.scene_playerselection_popup_cannotcreateplayer_text);
    EXPECT_EQ(form->inputPlayerName->text(), "Nora");
    EXPECT_EQ(form->activeGrade, QuestionGrade::Vierde);
    EXPECT_EQ(ShownAvatar(), "sprite_avatar_grade4_9");
    EXPECT_TRUE(form->buttonAddPlayer->interactable());
    EXPECT_EQ(data->codePlayerFullyAdded, 0);
    // Neither the loaded players nor the list may show someone the store refused, and the hint for
    // an empty list is still visible.
    EXPECT_TRUE(data->playersAll.empty());
    EXPECT_TRUE(list->playerListObjects.empty());
    EXPECT_TRUE(list->emptyHint->activeInHierarchy());

    // With room again, the same form stores the player.
    {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "data" / "verapolo.sqlite").c_str(), &handle), SQLITE_OK);
        sqlite3_exec(handle, "DROP TRIGGER full", nullptr, nullptr, nullptr);
        sqlite3_close(handle);
    }
    // Nothing is entered again: this save uses what the form kept, which gives "Nora/4/9".
    AndWaitForReload([&] { Save(); });
    EXPECT_EQ(Column("SELECT name || '/' || gradeId || '/' || avatarId FROM Player"),
              (std::vector<std::string>{"Nora/4/9"}));
    // One stored player brings three settings rows. Anything left over from the refused attempt
    // would make the count higher.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM QuestionSettings"), 3);
    ASSERT_EQ(list->playerListObjects.size(), 1u);
}

} // namespace
} // namespace menutest
