/*
 * Hands the stored reason to TurnManager::LeaveToMenu when the component starts.
 */
#include "board/BoardLoadFailure.h"

#include "board/TurnManager.h"

void BoardLoadFailure::Start() { TurnManager::LeaveToMenu("GameScene - BuildGameScene : " + reason); }
