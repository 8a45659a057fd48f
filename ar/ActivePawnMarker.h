#pragma once
// A glowing ring on the printed board around the pawn whose turn it is, going
// with it as it hops. On the screen's board the camera flies to that pawn; a
// family looking at the paper needs the board itself to say whose turn it is.
// Hidden while no game runs. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DataManager;
class TurnManager;

class ActivePawnMarker : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::GameObject> ring;  // the drawn ring, a child of this object
    engine::Ref<TurnManager> turnManager;
    float degreesPerSecond = 40.0f;

    void LateUpdate() override;

private:
    DataManager* Data();
    engine::Ref<DataManager> data_;
    float angle_ = 0.0f;
};
