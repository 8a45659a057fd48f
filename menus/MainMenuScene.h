#pragma once
// Builds the "MainMenu" scene.
void BuildMainMenuScene();
