#include "ar/ActivePawnMarker.h"

#include <glm/gtc/quaternion.hpp>

#include "board/Pawn.h"
#include "board/TurnManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "state/DataManager.h"

DataManager* ActivePawnMarker::Data() {
    if (!data_) data_ = FindObjectOfType<DataManager>(true);
    return data_.get();
}

void ActivePawnMarker::LateUpdate() {
    if (!ring) return;
    DataManager* data = Data();
    const PlayerPtr active = data && data->IsGameStarted() ? data->GetActivePlayer() : nullptr;
    Pawn* pawn = active && turnManager ? turnManager->FindPawn(active->id) : nullptr;
    ring->SetActive(pawn != nullptr);
    if (!pawn) return;
    const glm::vec3 at = pawn->transform().position();
    // Its drawing order puts it over the tiles; a hair below the pawn's feet
    // it is farther from the camera than the pawn, so the pawn stands on it.
    transform().SetPosition({at.x, -0.01f, at.z});
    angle_ += degreesPerSecond * engine::Time::deltaTime();
    ring->transform().SetLocalRotation(glm::angleAxis(glm::radians(angle_), glm::vec3(0, 1, 0)));
}
