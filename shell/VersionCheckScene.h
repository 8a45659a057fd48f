#pragma once
// Builds "VersionCheck": the version gate with its update panel.
void BuildVersionCheckScene();
