#pragma once
// Builds "Login": the start screen.
void BuildLoginScene();
