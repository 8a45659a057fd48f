/*
 * Assembles the persistent object in one step or two. BeginStore makes it with only the store and
 * starts the database set-up; Build later adds the remaining managers to it, or makes everything
 * at once when no store was begun. Complete is shared by both ways and runs inside a batch or an
 * instantiation, so the managers are configured and wired before they awake. A DataManager marks
 * the object as complete, which is how repeated calls get the existing one back.
 */
#include "shell/GameManagers.h"

#include <filesystem>
#include <set>
#include <string>

#include "achievements/AchievementManager.h"
#include "audio/AudioManager.h"
#include "core/AchievementCode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "shell/AnalyticsDependencies.h"
#include "shell/DontDestroyObject.h"
#include "shell/PauseGame.h"
#include "shell/QualityManager.h"
#include "state/DataManager.h"
#include "widgets/ArtPalette.h"
#include "store/DBManager.h"

namespace {
// Names of the sprite files present below Sprites/, so that pictures the art
// does not provide (yet) are left out without a log line each.
std::set<std::string> SpriteNames() {
    std::set<std::string> names;
    const auto root = engine::Application::AssetsPath() / "Sprites";
    std::error_code ec;
    // No sprite directory gives an empty set, so every optional picture is left out and start-up
    // goes on.
    if (!std::filesystem::is_directory(root, ec)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
        const auto ext = entry.path().extension();
        // Only the stem is kept, so subfolders do not matter and a .png and .svg of the same name
        // count once. The comparison is case-sensitive: a file ending in .PNG is not found.
        if (entry.is_regular_file() && (ext == ".png" || ext == ".svg")) names.insert(entry.path().stem().string());
    }
    return names;
}

engine::SpritePtr SpriteIfPresent(const std::set<std::string>& present, const std::string& name) {
    return present.contains(name) ? engine::Resources::LoadSprite(name) : nullptr;
}

engine::AudioClipPtr Clip(const std::string& name) { return engine::Resources::LoadClip("Audio/" + name); }

void ConfigureDataManager(DataManager& data) {
    const auto present = SpriteNames();
    // Missing avatars are skipped, not stored as null, so a position in the list does not follow
    // from grade and number. With number 2 of grade 0 absent, number 3 lands at index 1.
    for (int grade = 0; grade <= static_cast<int>(QuestionGrade::Ouder); ++grade)
        for (int n = 1; n <= 20; ++n)
            if (auto sprite = SpriteIfPresent(present, "sprite_avatar_grade" + std::to_string(grade) + "_" +
                                                           std::to_string(n)))
                data.playerAvatars.push_back(std::move(sprite));
    // Here a missing picture does leave a null, so index i stays achievement i in both lists.
    // Skipping it, as for the avatars, would shift all later medals.
    for (int i = 0; i < kAchievementCount; ++i) {
        const std::string name = "sprite_medal_" + std::to_string(i);
        data.achievementEnabledSprites.push_back(SpriteIfPresent(present, name));
        data.achievementDisabledSprites.push_back(SpriteIfPresent(present, name + "_off"));
    }
    const ArtPalette palette = ArtPalette::Load();
    data.defaultAnswerColor = palette.answerDefault;
    data.correctAnswerColor = palette.answerCorrect;
    data.wrongAnswerColor = palette.answerWrong;
    data.translationAsset = "Text/translation_nl";
    data.autoReadText = true;
}

void ConfigureAudioManager(AudioManager& audio) {
    audio.ambient = Clip("music_ambient");
    audio.fishAmbient = Clip("music_underwater");
    // The numbering starts at 1, so each list gets the clips ending in 1, 2 and 3.
    for (int i = 1; i <= 3; ++i) {
        audio.plopList.push_back(Clip("plop" + std::to_string(i)));
        audio.jumpList.push_back(Clip("jump" + std::to_string(i)));
        audio.whooshList.push_back(Clip("whoosh" + std::to_string(i)));
    }
}
} // namespace

// Recognises the object by its DataManager, so one that holds only the store gives null here.
// Build depends on that to see that there is still work to do.
engine::GameObject* GameManagers::Find() {
    auto* data = engine::Object::FindObjectOfType<DataManager>(true);
    return data ? &data->gameObject() : nullptr;
}

engine::GameObject& GameManagers::BeginStore() {
    if (auto* existing = Find()) return *existing;
    // A store that was already begun is returned as it is, so Setup is not started a second time.
    if (auto* store = engine::Object::FindObjectOfType<DBManager>(true)) return store->gameObject();
    auto& object = engine::Object::Instantiate([](engine::GameObject* under) -> engine::GameObject& {
        auto& made = engine::GameObject::Create(kObjectName, under);
        made.AddComponent<DontDestroyObject>();
        made.AddComponent<DBManager>();
        return made;
    });
    // Called after Instantiate has returned, when the object and its components are fully made.
    object.GetComponent<DBManager>()->Setup();
    return object;
}

// Expects an object that has a store but no DataManager yet. Both callers defer the Awake calls
// around it; called outside a batch, components could awake before the links below are set.
void GameManagers::Complete(engine::GameObject& object, DBManager& store) {
    auto& data = object.AddComponent<DataManager>();
    ConfigureDataManager(data);
    auto& audio = object.AddComponent<AudioManager>();
    ConfigureAudioManager(audio);
    auto& achievements = object.AddComponent<AchievementManager>();
    // The one place the managers learn of each other.
    store.playerRegistry = &data;
    // Needs all three components, so it follows their creation.
    data.Wire(store, audio, achievements);
    // Points into the DataManager's own member. Both sit on the same object, so they must be
    // removed together or not at all.
    achievements.achievementDefinitions = &data.achievementDatas;
    achievements.dbManager = &store;
    object.AddComponent<AnalyticsDependencies>();
    object.AddComponent<PauseGame>();
    object.AddComponent<QualityManager>();
}

// The parent counts only when a new object is made; an existing or begun one stays where it is. A
// store is completed only if its object bears kObjectName, so a store on some other object is left
// alone and a separate object is built.
engine::GameObject& GameManagers::Build(engine::GameObject* parent) {
    if (auto* existing = Find()) return *existing;
    // The store begun before the window opened gets the rest.
    if (auto* store = engine::Object::FindObjectOfType<DBManager>(true);
        store && store->gameObject().name() == kObjectName) {
        // As one batch, like a made object: each Awake after the whole configuration.
        engine::World::Get().RunBatch([store] { Complete(store->gameObject(), *store); });
        return store->gameObject();
    }
    return engine::Object::Instantiate(
        [](engine::GameObject* under) -> engine::GameObject& {
            auto& object = engine::GameObject::Create(kObjectName, under);
            object.AddComponent<DontDestroyObject>();
            Complete(object, object.AddComponent<DBManager>());
            return object;
        },
        parent);
}
