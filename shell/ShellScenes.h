#pragma once
// Registers the start-up scenes: "BigBang" (makes the persistent object and
// goes on to "VersionCheck") and a first "VersionCheck".
void RegisterShellScenes();
