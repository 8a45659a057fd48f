// The real program, headless under the automation driver: after start-up the
// persistent object carries the four managers and the flow has gone on from
// "BigBang" to "VersionCheck".
#include <gtest/gtest.h>

#include <algorithm>

#include "AutomationSession.h"

namespace {

TEST(StartUpProgram, PersistentObjectCarriesTheManagers) {
    e2e::AutomationSession session{{"--headless"}};
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.Send({{"cmd", "seconds"}, {"s", 1.0}}).value("ok", false)) << session.Stderr();
    EXPECT_EQ(session.Send({{"cmd", "scene"}}).value("scene", ""), "VersionCheck") << session.Stderr();

    const auto tree = session.Send({{"cmd", "tree"}});
    ASSERT_TRUE(tree.contains("objects")) << tree.dump();
    int persistent = 0;
    for (const auto& object : tree["objects"]) {
        if (object.value("path", "") != "GameManagers") continue;
        ++persistent;
        EXPECT_TRUE(object.value("active", false));
        const auto& components = object["components"];
        for (const char* manager : {"DataManager", "DBManager", "AudioManager", "AchievementManager"})
            EXPECT_NE(std::find(components.begin(), components.end(), manager), components.end()) << manager;
    }
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(session.Finish(), 0) << session.Stderr();
}

} // namespace
