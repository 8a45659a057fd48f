#pragma once
// The board game on the printed board, "GameAR": the board scene under the
// image target of the printed board, the camera picture behind it, a world
// camera that the tracking moves, and the interface that stays while the board
// is out of view (the hints and the pause).
void BuildGameARScene();
// Registers "GameAR" and installs the desktop's camera platform.
void RegisterARScenes();
