#pragma once
// "Showcase": the developer's tour of the engine — every widget, a tween,
// the sound set with a music switch, and a small board seen through the world
// camera. The start scene until the game's own scenes exist.

// Registers the scene under the name "Showcase".
void RegisterShowcaseScene();
// Builds the scene's objects (the scene's builder).
void BuildShowcaseScene();
