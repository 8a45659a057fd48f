#pragma once
// Registers the menus' scenes, "MainMenu" and "Menu". `prepare` runs before
// each is built (the program makes sure the persistent object exists there,
// so that a menu scene opened directly still has its managers).
#include <functional>

void RegisterMenuScenes(std::function<void()> prepare = {});
