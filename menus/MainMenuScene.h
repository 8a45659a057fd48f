#pragma once
// Builds the "MainMenu" scene.
#include <string>
#include <vector>

void BuildMainMenuScene();
// The pictures the main menu shows before any tap (besides the players'
// avatars), so that start-up can have them decoded ahead of its first frame.
std::vector<std::string> MainMenuPictureNames();
