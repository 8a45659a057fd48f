#pragma once
// Every scene the program can open, registered by name.
#include <string>

void RegisterScenes();
// The scene opened when --scene is not given.
std::string DefaultScene();
