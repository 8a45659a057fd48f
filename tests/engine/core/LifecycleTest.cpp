/*
 * Records the callbacks of components in a journal and compares it with the exact order expected
 * when scenes load and objects are built, switched on and off, moved or destroyed. Recorder
 * components write the entries, and Frames(1) advances the engine by one frame. Awake, OnEnable
 * and OnDisable can come straight from the call that causes them, whereas Start, the updates,
 * scene loads and destruction wait for a frame. Many tests therefore run a frame and clear the
 * journal first, so that only the step under test is left in it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace enginetest;

namespace {
class LifecycleTest : public EngineTest {};

// Returns a builder for a panel with an inactive child. The label is set after AddComponent, so an
// Awake entry that carries it proves that Awake waited for the whole build. The builder holds the
// journal by reference, so the journal must outlive it.
Template MakePanel(Journal& j) {
    return [&j](GameObject* parent) -> GameObject& {
        auto& panel = GameObject::Create("Panel", parent);
        auto& r = panel.AddComponent<Recorder>(j, "panel");
        r.label = "configured";
        auto& hidden = GameObject::Create("Hidden", &panel);
        hidden.AddComponent<Recorder>(j, "hidden").logUpdates = false;
        hidden.SetActive(false);
        return panel;
    };
}
} // namespace

TEST_F(LifecycleTest, SceneLoadRunsAwakeEnableThenNotificationThenStartThenUpdate) {
    SceneManager::RegisterScene("A", [&] { GameObject::Create("Root").AddComponent<Recorder>(j, "a"); });
    auto sub = SceneManager::sceneLoaded().Subscribe([&](const std::string& name) { j.push_back("loaded:" + name); });
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    EXPECT_TRUE(j.empty()) << "the load waits for the next frame";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    Frames(1);
    // One frame carries the load through to the first update. Listeners are told between OnEnable
    // and Start, so they find the objects awake but not yet started.
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "loaded:A", "a.Start", "a.Update", "a.LateUpdate"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
}

TEST_F(LifecycleTest, SceneLoadReplacesSceneButKeepsSurvivors) {
    SceneManager::RegisterScene("A", [&] {
        auto& keep = GameObject::Create("Keep");
        keep.AddComponent<Recorder>(j, "keep").logUpdates = false;
        // Only the child is passed, yet the whole tree under Keep survives, because the mark goes
        // to its root.
        Object::DontDestroyOnLoad(GameObject::Create("Child", &keep));  // marks the root
        GameObject::Create("Gone").AddComponent<Recorder>(j, "gone").logUpdates = false;
    });
    SceneManager::RegisterScene("B", [] { GameObject::Create("New"); });
    SceneManager::LoadScene("A");
    Frames(1);
    j.clear();
    SceneManager::LoadScene("B");
    Frames(1);
    // Keep writes nothing here: surviving a load neither disables nor re-enables it.
    EXPECT_EQ(j, (Journal{"gone.OnDisable", "gone.OnDestroy"}));
    EXPECT_NE(GameObject::FindByPath("Keep/Child"), nullptr);
    EXPECT_NE(GameObject::FindByPath("New"), nullptr);
    EXPECT_EQ(GameObject::FindByPath("Gone"), nullptr);
    // A name that was never registered is refused at the call, without waiting for a frame.
    EXPECT_FALSE(SceneManager::LoadScene("Nope"));
}

TEST_F(LifecycleTest, TemplateAwakesAfterBuildAndInactivePartsWaitForActivation) {
    GameObject& panel = Object::Instantiate(MakePanel(j), nullptr);
    // The hidden child is missing from the journal: a part that is inactive when the build ends
    // gets no Awake yet.
    EXPECT_EQ(j, (Journal{"panel.Awake:configured", "panel.OnEnable"}));
    EXPECT_TRUE(panel.activeInHierarchy());
    GameObject& hidden = *panel.Find("Hidden");
    EXPECT_FALSE(hidden.activeInHierarchy());

    Frames(1);
    j.clear();
    hidden.SetActive(true);
    EXPECT_EQ(j, (Journal{"hidden.Awake", "hidden.OnEnable"}));
    j.clear();
    Frames(1);
    // The late Start comes before the panel's update in the same frame. The hidden part has update
    // logging switched off, so it adds nothing more.
    EXPECT_EQ(j, (Journal{"hidden.Start", "panel.Update", "panel.LateUpdate"}));

    // Deactivating the parent disables the whole subtree; coming back does not Awake or Start again.
    j.clear();
    panel.SetActive(false);
    EXPECT_EQ(j, (Journal{"panel.OnDisable", "hidden.OnDisable"}));
    // The child's own flag is untouched by the parent. That is why it is enabled again along with
    // the panel below.
    EXPECT_TRUE(hidden.activeSelf());
    EXPECT_FALSE(hidden.activeInHierarchy());
    j.clear();
    Frames(1);
    EXPECT_TRUE(j.empty());
    panel.SetActive(true);
    Frames(1);
    EXPECT_EQ(j, (Journal{"panel.OnEnable", "hidden.OnEnable", "panel.Update", "panel.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedOutsideTemplateAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    auto& go = GameObject::Create("Go");
    go.AddComponent<Recorder>(j, "x");
    EXPECT_EQ(j, (Journal{"x.Awake", "x.OnEnable"}));
    // Disabled before its first frame, the component has not started; Start is put off until it is
    // enabled, not lost.
    go.GetComponent<Recorder>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(j, (Journal{"x.Awake", "x.OnEnable", "x.OnDisable"})) << "a disabled component neither starts nor updates";
    j.clear();
    go.GetComponent<Recorder>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(j, (Journal{"x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent);
    GameObject::Create("Other", &parent);
    auto& rec = child.AddComponent<Recorder>(j, "c");
    rec.logUpdates = false;
    Ref<Recorder> ref(rec);
    Ref<GameObject> childRef(child);
    Frames(1);
    j.clear();

    // Destroy only marks the child. Until the frame ends it keeps its place under the parent and
    // references to it hold, but searches already skip it.
    Object::Destroy(child);
    Object::Destroy(child);  // twice is harmless
    EXPECT_EQ(parent.childCount(), 2u) << "still counted until the end of the frame";
    EXPECT_TRUE(ref) << "the target still exists within the frame";
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr) << "a doomed component is not found";
    EXPECT_TRUE(j.empty());

    Frames(1);
    EXPECT_EQ(parent.childCount(), 1u);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // A reference whose target has been freed reads as null instead of dangling.
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingParentAndChildInOneFrameFreesBothOnce) {
    auto& parent = GameObject::Create("P");
    auto& child = GameObject::Create("C", &parent);
    parent.AddComponent<Recorder>(j, "p").logUpdates = false;
    child.AddComponent<Recorder>(j, "c").logUpdates = false;
    Frames(1);
    j.clear();
    // The child is doomed twice, by its own call and as part of its parent's tree. Its callbacks
    // must still appear once, ahead of the parent's.
    Object::Destroy(child);
    Object::Destroy(parent);
    Frames(1);
    EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(GameObject::Roots().empty());
}

TEST_F(LifecycleTest, FindAndGetComponentSeeOnlyLiveActiveObjects) {
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B", &a);
    auto& rb = b.AddComponent<Recorder>(j, "b");
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), &rb);
    // GetComponent looks at the object itself and not below it, while the parent search on the
    // next lines starts with the component's own object.
    EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), &rb);
    EXPECT_EQ(rb.GetComponentInParent<Recorder>(), &rb);
    a.SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
    // Passing true lets the search include inactive objects.
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(true), &rb);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(true), &rb);
    EXPECT_EQ(b.Path(), "A/B");
    EXPECT_EQ(GameObject::FindByPath("A/B"), &b);
}

TEST_F(LifecycleTest, ReparentingUpdatesActivityAndRefusesCycles) {
    auto& off = GameObject::Create("Off");
    off.SetActive(false);
    auto& on = GameObject::Create("On");
    auto& item = GameObject::Create("Item", &on);
    item.AddComponent<Recorder>(j, "i").logUpdates = false;
    j.clear();
    item.SetParent(&off);
    EXPECT_FALSE(item.activeInHierarchy());
    // Moving under an inactive parent disables the component within SetParent itself; no frame has
    // run.
    EXPECT_EQ(j, (Journal{"i.OnDisable"}));
    on.SetParent(&item);
    // The chain is now Off, Item, On. Putting Item under On would close a loop, so the call leaves
    // the tree as it is.
    item.SetParent(&on);  // would make a cycle: refused
    EXPECT_EQ(item.parent(), &off);
    EXPECT_EQ(on.parent(), &item);
}

TEST_F(LifecycleTest, FailingSceneLoadedListenerIsLoggedAndTheSceneStillStarts) {
    SceneManager::RegisterScene("A", [&] { GameObject::Create("Root").AddComponent<Recorder>(j, "a"); });
    auto broken = SceneManager::sceneLoaded().Subscribe([](const std::string&) { throw std::runtime_error("listener broke"); });
    Log::StartCapture();
    SceneManager::LoadScene("A");
    // The exception must not leave the frame: Awake and OnEnable have already run by then, and
    // Start and the updates still have to follow.
    EXPECT_NO_THROW(Frames(1));
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    EXPECT_TRUE(Log::CapturedContains("listener broke"));
    Log::StopCapture();
    Log::ClearCaptured();
}

TEST(LifecycleExitTest, AnExitWithObjectsAliveEndsCleanly) {
    // The display server going away ends the program through exit() from inside a frame.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Plain : Component {};
    // The block runs in a child process, so its exit does not end the test run. Exit code 0 shows
    // that the cleanup done by exit() got through with a parent and child still alive.
    EXPECT_EXIT(
        {
            auto& root = GameObject::Create("Root");
            GameObject::Create("Child", &root).AddComponent<Plain>();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
