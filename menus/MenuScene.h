#pragma once
// Builds the "Menu" scene.
void BuildMenuScene();
