/*
 * Checks which addresses Application agrees to open and which folder it reports for persistent
 * data. The second test works on process-wide state, the XDG_DATA_HOME variable and Application's
 * own settings, so it undoes its changes at the end.
 */
#include "engine/io/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TempDir.h"

using engine::Application;

TEST(Application, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/verapolo", true},
        {"http://example.org/?a=1&b=2", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https://example.org/a b", false},      // would split into two arguments elsewhere
        {"https://example.org/\n--new-window", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::IsOpenableURL(c.url), c.opens) << c.url;
}

TEST(Application, DataLivesUnderXdgDataHomeInTheProductsNameUnlessADirectoryIsGiven) {
    platformtest::TempDir dir;
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may no longer hold it after the setenv
    // below.
    const std::string saved = old ? old : "";
    Application::SetProductName("Verapolo");
    EXPECT_EQ(Application::ProductName(), "Verapolo");
    const auto previous = Application::PersistentDataPath();

    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    // An empty path drops the directory set earlier, so the next query is worked out from the
    // variable and the product name, with "Verapolo" becoming the folder "verapolo".
    Application::SetPersistentDataPath({});
    EXPECT_EQ(Application::PersistentDataPath(), dir.path() / "verapolo");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "verapolo")); // made on first use

    Application::SetPersistentDataPath(dir.path() / "given");
    EXPECT_EQ(Application::PersistentDataPath(), dir.path() / "given");

    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    Application::SetPersistentDataPath(previous);
    Application::SetProductName("");
}
