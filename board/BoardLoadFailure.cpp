#include "board/BoardLoadFailure.h"

#include "board/TurnManager.h"

void BoardLoadFailure::Start() { TurnManager::LeaveToMenu("BuildGameScene : " + reason); }
