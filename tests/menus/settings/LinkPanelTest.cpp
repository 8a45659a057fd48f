// The learning-platform link against a loopback web service: the classes in
// the drop-down, the pupil's mix in the settings rows and on the bar, the
// text of every answer code, one request per tap, the time-out, and the
// answer going to the player it was asked for.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/settings/MultiSlider.h"
#include "menus/settings/PanelLinkQuillo.h"
#include "menus/settings/PanelLoading.h"
#include "menus/settings/PanelSettings.h"
#include "support/LoopbackServer.h"
#include "support/SilentServer.h"
#include "support/MenuSceneFixture.h"

using namespace gametest;

namespace {

// Drives the link form through its own fields and buttons while a local server plays the web
// service. The usual path is UseAddress, OpenLink, AskClasses, AwaitAnswer, OK on the progress
// pop-up and then AskMix with another AwaitAnswer; ReadyForMix does everything up to that OK.
// OpenLink fills the settings and link pointers that the other helpers use, so it has to come
// before them, and again after the menu is reopened. The Ask helpers only press the button and
// return, which lets a test act while the request is still running.
class LinkPanelTest : public MenuSceneTest {
protected:
    void UseAddress(const std::string& url) {
        fs::create_directories(dir / "config");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before OpenLink opens the menu. A second call replaces the earlier address.
        std::ofstream(dir / "config" / "settings.json") << nlohmann::json{
            {"webServiceUrl", url},
            {"checksumPrefix", "Zonnebos"},
            {"checksumSuffix", "Kwaaks"}}.dump();
    }

    // The settings card of the player, and the link pop-up opened from it.
    PanelLinkQuillo& OpenLink(const PlayerPtr& player) {
        OpenMenu(GameMode::SETTINGS);
        Tap(data->GetPlayerByID(player->id));
        settings = Find<PanelSettings>();
        link = Find<PanelLinkQuillo>();
        EXPECT_TRUE(settings->buttonLinkQuillo->interactable());
        settings->buttonLinkQuillo->Press();
        Frames(1);
        EXPECT_TRUE(link->IsShown());
        return *link;
    }
    void AskClasses(const std::string& schoolCode) {
        link->inputSchoolCode->SetText(schoolCode);
        link->buttonSchoolCode->Press();
    }
    void AskMix(int classIndex, const std::string& number, const std::string& password) {
        // Index 0 is the placeholder, so with the classes of ReadyForMix 1 means 3A and 2 means
        // 3B.
        link->dropdownClasses->SetValue(classIndex);
        link->inputClassNumber->SetText(number);
        link->inputPassword->SetText(password);
        link->buttonLinkQuillo->Press();
    }
    void AwaitAnswer() {
        // Returns at once when no request is running, so it has to follow a press that started
        // one. The two extra frames let the panel show the outcome before the test reads it.
        ASSERT_TRUE(FramesUntil([&] { return !link->IsRequestRunning(); }, 10000));
        Frames(2);
    }
    // School 1234 with two classes, the form ready for the pupil's data.
    void ReadyForMix(const PlayerPtr& player) {
        // Sets the class list answer again without a delay, so a test that wants another one has
        // to set it after this call.
        server.Answer("/api/classes/list", 200, R"(["3A","3B"])");
        UseAddress(server.Url(""));
        OpenLink(player);
        AskClasses("1234");
        AwaitAnswer();
        link->panelLoading->OnButtonOKClick();
    }
    static void Back() {
        // A full key press, with a frame for the down and one for the up, so that the next call
        // counts as a new press.
        for (const auto type : {engine::InputEvent::Type::KeyDown, engine::InputEvent::Type::KeyUp}) {
            engine::InputEvent e;
            e.type = type;
            e.key = static_cast<int>(engine::KeyCode::Escape);
            engine::Input::Push(e);
            Frames(1);
        }
    }
    // Expected texts are looked up by key, so the tests hold whatever the wording of the
    // translation.
    std::string Text(const std::string& key) const { return data->translation.GetParameterValue(key); }
    std::string Shown() const { return link->panelLoading->textInfo->text(); }
    // Both must hold: a form that takes input but still looks faded does not count as usable, nor
    // the reverse.
    bool LowerPartUsable() const { return link->canvasGroup->interactable() && link->canvasGroup->alpha() == 1.0f; }

    platformtest::LoopbackServer server;
    PanelSettings* settings = nullptr;
    PanelLinkQuillo* link = nullptr;
};

TEST_F(LinkPanelTest, TheSchoolsClassesFillTheDropDown) {
    struct Case {
        const char* what;
        bool listening;
        int status;
        const char* body;
        std::vector<std::string> options; // after the placeholder
        bool usable;
        const char* textKey;
    };
    // An empty list is still a success: the form becomes usable with just the placeholder. The
    // status and body of the last case are never sent, because the address points to a port where
    // nothing listens.
    const Case cases[] = {
        {"two classes",
         true,
         200,
         R"(["3A","3B"])",
         {"3A", "3B"},
         true,
         "component_settings_quillodata_fetchclasses_success"},
        {"no classes", true, 200, "[]", {}, true, "component_settings_quillodata_fetchclasses_success"},
        {"unknown school", true, 404, "{}", {}, false, "component_settings_quillodata_error_e404"},
        {"service fault", true, 500, "{}", {}, false, "component_settings_quillodata_error_e500"},
        {"nothing listening", false, 0, "", {}, false, "component_settings_quillodata_error_default"},
    };
    const auto player = AddPlayer("Lien", QuestionGrade::Derde);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.Answer("/api/classes/list", c.status, c.body);
        UseAddress(c.listening ? server.Url("")
                               : "http://127.0.0.1:" + std::to_string(platformtest::LoopbackServer::UnusedPort()));
        OpenLink(player);
        EXPECT_FALSE(LowerPartUsable()) << "disabled until a class list arrived";
        // The spaces around the code must be gone from the request, which is why the body below
        // has to start with "schoolCode=1234&".
        AskClasses("  1234 ");
        EXPECT_TRUE(link->panelLoading->IsWaiting());
        EXPECT_EQ(Shown(), Text("component_settings_quillodata_requestClassesButtonLoading"));
        AwaitAnswer();
        EXPECT_EQ(Shown(), Text(c.textKey));
        EXPECT_TRUE(link->panelLoading->buttonOK->interactable());
        EXPECT_EQ(LowerPartUsable(), c.usable);
        if (c.usable) {
            std::vector<std::string> options{Text("component_settings_quillodata_class_empty")};
            options.insert(options.end(), c.options.begin(), c.options.end());
            EXPECT_EQ(link->dropdownClasses->options(), options);
        }
        // Without a listener nothing new is received, and back() would be the request of an
        // earlier case.
        if (c.listening) {
            EXPECT_EQ(server.Received().back().body.rfind("schoolCode=1234&", 0), 0u);
        }
        link->panelLoading->buttonOK->Press();
        EXPECT_FALSE(link->panelLoading->IsShown());
    }
    // Only spaces: nothing is sent.
    const std::size_t sent = server.Received().size();
    // The last case left the address at the unused port. Without this line a request sent by
    // mistake would never reach the server, and the count would stay the same anyway.
    UseAddress(server.Url(""));
    OpenLink(player);
    AskClasses("   ");
    Frames(5);
    EXPECT_EQ(server.Received().size(), sent);
    EXPECT_FALSE(link->panelLoading->IsShown());
}

TEST_F(LinkPanelTest, EachSettingsAnswerShowsItsTextAndOnlySuccessChangesTheMix) {
    struct Case {
        int status;
        const char* textKey;
    };
    // The success comes last: once 50, 30, 20 is stored, a failure that wrongly applied the same
    // mix could no longer be told from one that changed nothing.
    const Case cases[] = {
        {403, "component_settings_quillodata_error_e403"},    {404, "component_settings_quillodata_error_e404"},
        {408, "component_settings_quillodata_error_e408"},    {500, "component_settings_quillodata_error_e500"},
        {401, "component_settings_quillodata_error_default"}, {200, "component_settings_quillodata_success"}};
    const auto player = AddPlayer("Seppe", QuestionGrade::Vierde);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The failures carry a valid mix too, so a panel that read the body without looking at the
        // status would be caught.
        server.Answer("/api/student", c.status, R"({"wi":0.5,"ta":0.3,"wo":0.2,"fr":0})");
        ReadyForMix(player);
        const auto storedBefore = StoredMix(player->id);
        const auto shownBefore = Find<MultiSlider>()->percentages;
        AskMix(1, "7", "geheim");
        AwaitAnswer();
        EXPECT_EQ(Shown(), Text(c.textKey));
        EXPECT_TRUE(link->panelLoading->buttonOK->interactable());
        Settle();
        const bool success = c.status == 200;
        EXPECT_EQ(link->IsShown(), !success) << "only a success closes the form";
        if (success) {
            EXPECT_EQ(StoredMix(player->id), (std::vector<int>{50, 30, 20}));
            EXPECT_EQ(Find<MultiSlider>()->percentages, (std::vector<int>{50, 30, 20})) << "the bar shows it";
        } else {
            EXPECT_EQ(StoredMix(player->id), storedBefore);
            EXPECT_EQ(Find<MultiSlider>()->percentages, shownBefore);
        }
        // Index 1 has to arrive as the class name 3A, not as a number or as the placeholder.
        const auto body = server.Received().back().body;
        EXPECT_NE(body.find("classRoomName=3A&classNumber=7&password=geheim"), std::string::npos) << body;
    }
    EXPECT_EQ(LogLinesContaining("geheim"), 0) << "the password is never logged";
}

TEST_F(LinkPanelTest, ThePupilsMixIsScaledToThePlayersOwnCourses) {
    struct Case {
        const char* what;
        QuestionGrade grade;
        const char* body;
        std::vector<int> stored;
    };
    // Courses the player lacks are dropped and the rest is divided by its own sum. In the first
    // case that sum is 0.9, giving 44.4, 33.3 and 22.2; cut to whole numbers these make 99, and
    // the missing 1 goes to the first share: 45, 33, 22. Four times 0.3 becomes 25 each. When
    // nothing is left to scale, as with only French for a fourth grader, the even split 34, 33, 33
    // is used.
    const Case cases[] = {
        {"French dropped, the rest scaled",
         QuestionGrade::Derde,
         R"({"wi":0.4,"ta":0.3,"wo":0.2,"fr":0.1})",
         {45, 33, 22}},
        {"with French", QuestionGrade::Zesde, R"({"wi":0.4,"ta":0.3,"wo":0.2,"fr":0.1})", {40, 30, 20, 10}},
        {"not adding up to one", QuestionGrade::Zesde, R"({"wi":0.3,"ta":0.3,"wo":0.3,"fr":0.3})", {25, 25, 25, 25}},
        {"all zero resets", QuestionGrade::Tweede, R"({"wi":0,"ta":0,"wo":0,"fr":0})", {34, 33, 33}},
        {"only French, for a player without it",
         QuestionGrade::Vierde,
         R"({"wi":0,"ta":0,"wo":0,"fr":1})",
         {34, 33, 33}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto player = AddPlayer(c.what, c.grade);
        server.Answer("/api/student", 200, c.body);
        ReadyForMix(player);
        // Another mix first, so that a reset shows.
        Find<MultiSlider>()->InsertPercentages(c.stored.size() == 4 ? std::vector<int>{70, 10, 10, 10}
                                                                    : std::vector<int>{70, 20, 10});
        // Ends the drag as letting go of a handle does, and the Settle after it lets that mix be
        // stored before the request, so that the two writes cannot change places.
        Find<MultiSlider>()->OnDragHandleEnd();
        Settle();
        AskMix(2, "12", "wachtwoord");
        AwaitAnswer();
        Settle();
        EXPECT_EQ(StoredMix(player->id), c.stored);
        EXPECT_EQ(Find<MultiSlider>()->percentages, c.stored);
    }
}

TEST_F(LinkPanelTest, ATapWhileARequestRunsSendsNothingMore) {
    const auto player = AddPlayer("Fien", QuestionGrade::Vijfde);
    // A slow service, so that the second tap comes while the request is still out however fast the loopback is.
    const std::chrono::milliseconds slow{150};
    server.Answer("/api/student", 200, R"({"wi":0.25,"ta":0.25,"wo":0.25,"fr":0.25})", slow);
    ReadyForMix(player);
    // Set after ReadyForMix, which has just put a list without delay in its place.
    server.Answer("/api/classes/list", 200, R"(["3A","3B"])", slow);
    // Counted here because ReadyForMix has already sent a class request of its own.
    const std::size_t before = server.Received().size();
    AskClasses("1234");
    link->buttonSchoolCode->Press(); // the same frame
    Frames(1);
    link->buttonSchoolCode->Press(); // the request is out by now
    AwaitAnswer();
    EXPECT_EQ(server.Received().size(), before + 1);
    link->panelLoading->OnButtonOKClick();

    AskMix(1, "3", "wachtwoord");
    // The two buttons share one running request: while the mix is being fetched, the school code
    // button must not send anything either. The last path received shows that the mix request was
    // the one that went out.
    link->buttonLinkQuillo->Press();
    link->buttonSchoolCode->Press();
    Frames(1);
    link->buttonLinkQuillo->Press();
    AwaitAnswer();
    EXPECT_EQ(server.Received().size(), before + 2);
    EXPECT_EQ(server.Received().back().path, "/api/student");
}

TEST_F(LinkPanelTest, ARequestWithoutAnswerEndsAfterTheTimeOutWithAUsableOk) {
    const auto player = AddPlayer("Mats", QuestionGrade::Zesde);
    platformtest::SilentServer silent;
    UseAddress(silent.Url());
    OpenLink(player);
    AskClasses("1234");
    // Just before the time-out the progress pop-up still waits.
    Frames(static_cast<int>(link->requestTimeout * 30) - 15);
    EXPECT_TRUE(link->panelLoading->IsWaiting());
    Frames(30);
    EXPECT_FALSE(link->IsRequestRunning());
    EXPECT_EQ(Shown(), Text("component_settings_quillodata_error_e408"));
    EXPECT_TRUE(link->panelLoading->buttonOK->interactable());
    EXPECT_FALSE(LowerPartUsable());
    EXPECT_EQ(LogLinesContaining("CATCH : PanelLinkQuillo - ConfirmSchoolCode : no answer within"), 1);

    // The answer that comes after all ("no answer", once the connection is refused) changes nothing.
    int late = 0;
    // Listens to the database event itself, because the panel has already given up:
    // IsRequestRunning is false by now, so AwaitAnswer would return without waiting for the late
    // answer.
    auto heard = db->OnClassesLoaded.Subscribe([&](int, const std::vector<std::string>&) { ++late; });
    silent.Close();
    ASSERT_TRUE(FramesUntil([&] { return late > 0; }, 20000));
    Frames(2);
    EXPECT_EQ(Shown(), Text("component_settings_quillodata_error_e408"));
    link->panelLoading->buttonOK->Press();
    EXPECT_FALSE(link->panelLoading->IsShown());
    EXPECT_TRUE(link->IsShown()) << "the form stays for another try";
}

TEST_F(LinkPanelTest, TheAnswerGoesToThePlayerItWasAskedFor) {
    // Both players are in the same grade, so the mix would fit either of them and only the stored
    // rows tell who received it.
    const auto asked = AddPlayer("Ella", QuestionGrade::Derde);
    const auto other = AddPlayer("Rune", QuestionGrade::Derde);
    server.Answer("/api/student", 200, R"({"wi":0.6,"ta":0.2,"wo":0.2,"fr":0})");
    ReadyForMix(asked);
    const auto otherStored = StoredMix(other->id);
    AskMix(1, "4", "wachtwoord");
    // Another player is picked before the answer arrives.
    Tap(data->GetPlayerByID(other->id));
    // Read after the tap, when the bar shows the other player, and before the answer, which must
    // not move it.
    const auto otherShown = Find<MultiSlider>()->percentages;
    AwaitAnswer();
    Settle();
    EXPECT_EQ(StoredMix(asked->id), (std::vector<int>{60, 20, 20}));
    EXPECT_EQ(StoredMix(other->id), otherStored);
    EXPECT_EQ(settings->GetSelectedPlayer()->id, other->id);
    EXPECT_EQ(Find<MultiSlider>()->percentages, otherShown) << "the card shown is left alone";
}

TEST_F(LinkPanelTest, TheBackKeyClosesThePopUpsOneByOneBeforeTheScene) {
    const auto player = AddPlayer("Tuur", QuestionGrade::Vierde);
    platformtest::SilentServer silent;
    UseAddress(silent.Url());
    OpenLink(player);
    AskClasses("1234");
    Back();
    EXPECT_TRUE(link->panelLoading->IsShown()) << "kept while the request runs";
    // Runs 30 frames past the time-out, after which the progress pop-up can be closed. Each Back
    // from here on takes away one layer: the progress pop-up, the form and finally the scene.
    Frames(static_cast<int>(link->requestTimeout * 30) + 30);
    Back();
    EXPECT_FALSE(link->panelLoading->IsShown());
    EXPECT_TRUE(link->IsShown());
    Back();
    EXPECT_FALSE(link->IsShown());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
    Back();
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MAINMENU);
}

TEST_F(LinkPanelTest, TheFormOpensEmptyEveryTime) {
    const auto player = AddPlayer("Vic", QuestionGrade::Eerste);
    ReadyForMix(player);
    link->inputClassNumber->SetText("5");
    link->inputPassword->SetText("geheim");
    // One star for each of the six letters, while text() still holds the password itself.
    EXPECT_EQ(link->inputPassword->DisplayText(), "******");
    link->buttonClose->Press();
    EXPECT_FALSE(link->IsShown());
    EXPECT_TRUE(link->inputPassword->text().empty()) << "the password is not kept";
    // Reopened in the same scene and on the same panel, so the empty fields come from the form
    // clearing itself and not from a newly loaded menu. The drop-down loses its placeholder as
    // well, until a class list arrives again.
    settings->buttonLinkQuillo->Press();
    EXPECT_TRUE(link->inputSchoolCode->text().empty());
    EXPECT_TRUE(link->inputClassNumber->text().empty());
    EXPECT_TRUE(link->dropdownClasses->options().empty());
    EXPECT_FALSE(LowerPartUsable());
}

} // namespace
