// Localised labels fill in their text before the first frame, with
// placeholders, and again on a language change while they live.
#include "engine/ui/Text.h"
#include "state/LocalizeText.h"
#include "state/LocalizeTextFormatted.h"
#include "support/GameFixture.h"

namespace gametest {
namespace {

// Creates labels by key and compares the text they show. Label puts a Text and the label component
// on one object and sets the key and values while the object is being built, so they are in place
// for the first fill; Shown reads the Text beside the component. A later change takes effect
// through FillText or through the language event.
class LocalizeTextTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartManagers();
    }
    template <class T>
    T& Label(const std::string& key, std::vector<std::string> format = {}) {
        // Instantiate's callback has to return the object, so the component is handed out through
        // this pointer.
        T* made = nullptr;
        engine::Object::Instantiate([&](engine::GameObject* parent) -> engine::GameObject& {
            auto& o = engine::GameObject::Create(key, parent);
            o.AddComponent<engine::Text>();
            made = &o.template AddComponent<T>();
            made->parameterName = key;
            // With a plain if, formatText would have to exist in LocalizeText too.
            if constexpr (std::is_same_v<T, LocalizeTextFormatted>) made->formatText = std::move(format);
            return o;
        });
        return *made;
    }
    static std::string Shown(const engine::Component& c) { return c.GetComponent<engine::Text>()->text(); }
};

TEST_F(LocalizeTextTest, LabelsShowTheirTextsBeforeTheFirstFrame) {
    auto& plain = Label<LocalizeText>("button_ok");
    auto& one = Label<LocalizeTextFormatted>("component_notificationbar_pointsingame_multiple", {"3"});
    auto& two = Label<LocalizeTextFormatted>("component_wheel_info_round", {"2", "10"});
    auto& missing = Label<LocalizeText>("scene_intro_text");
    Frames(1);
    EXPECT_EQ(Shown(plain), "Oké");
    EXPECT_EQ(Shown(one), "Je verdient 3 punten!");
    EXPECT_EQ(Shown(two), "Ronde 2 van 10");
    EXPECT_EQ(Shown(missing), "An error occured retrieving local data");

    // The element stays usable after the miss.
    missing.parameterName = "grade_3";
    missing.FillText();
    EXPECT_EQ(Shown(missing), "Derde leerjaar");
}

TEST_F(LocalizeTextTest, TooFewValuesForThePlaceholdersIsLoggedNotThrown) {
    auto& label = Label<LocalizeTextFormatted>("component_wheel_info_round", {"2"});
    Frames(1);
    // Two placeholders and one value leave the pattern as it is, not half filled in.
    EXPECT_EQ(Shown(label), "Ronde {0} van {1}");
    EXPECT_EQ(LogLinesContaining("CATCH : LocalizeTextFormatted - FillText : "), 1);
}

TEST_F(LocalizeTextTest, LanguageChangeRefillsOnlyLiveLabels) {
    auto& plain = Label<LocalizeText>("button_ok");
    auto& formatted = Label<LocalizeTextFormatted>("component_notificationbar_pointsingame_multiple", {"7"});
    auto& gone = Label<LocalizeText>("grade_3");
    Frames(1);
    // Compared as a difference, since others may listen to the event too.
    const auto listeners = data->onLanguageChanged.ListenerCount();
    engine::Object::Destroy(gone.gameObject());
    Frames(1);
    EXPECT_EQ(data->onLanguageChanged.ListenerCount(), listeners - 1);

    data->translation.button_ok = "Goed";
    data->translation.component_notificationbar_pointsingame_multiple = "{0} punten erbij";
    // The texts were changed without a refill; the event triggers it, and the formatted label
    // still has its 7.
    data->onLanguageChanged(SystemLanguage::Dutch);
    EXPECT_EQ(Shown(plain), "Goed");
    EXPECT_EQ(Shown(formatted), "7 punten erbij");
}

} // namespace
} // namespace gametest
