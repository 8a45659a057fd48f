#pragma once
// Registers the start-up scenes: "BigBang" (makes the persistent object and
// goes on to "VersionCheck"), the version gate "VersionCheck" and the start
// screen "Login", which opens "MainMenu".
void RegisterShellScenes();
