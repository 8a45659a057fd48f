/*
 * Ties the strip's fold state to its cards. A fold request goes through Show to the toggle, whose
 * change event leads to OnToggle, which sets the animator's flag; without a toggle, Show calls
 * OnToggle directly. AddPlayerScore joins a score record with the player's profile and hands the
 * new card this strip, so that the card can fold it out. Awake empties the container, so cards
 * have to be added after it has run.
 */
#include "board/panels/PanelScore.h"

#include "board/panels/PlayerScoreCard.h"
#include "core/TransformExtensions.h"
#include "state/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

DataManager* PanelScore::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelScore::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    // The scene's placeholder cards go; the real ones are added per record.
    if (panelScoreContainer) TransformExtensions::ClearChildren(panelScoreContainer->transform());
    if (toggle) subscriptions_.push_back(toggle->onValueChanged.Subscribe([this](bool on) { OnToggle(on); }));
    if (button) subscriptions_.push_back(button->onClick.Subscribe([this] { Show(false); }));
    // Brings the animator to the toggle's starting state, as the subscription above reports only
    // changes. Without a toggle the strip starts folded in.
    OnToggle(toggle && toggle->isOn());
}

void PanelScore::OnDestroy() { subscriptions_.clear(); }

PlayerScoreCard* PanelScore::AddPlayerScore(const std::shared_ptr<PlayerScore>& playerScore) {
    if (!playerScore || !playerScoreCard || !panelScoreContainer) return nullptr;
    engine::GameObject& object = Instantiate(playerScoreCard, panelScoreContainer.get());
    auto* card = object.GetComponent<PlayerScoreCard>();
    if (!card) {
        engine::Log::Error("CATCH : PanelScore - AddPlayerScore : the card template has no PlayerScoreCard");
        return nullptr;
    }
    DataManager* data = Data();
    // A missing profile is logged but doesn't stop the card: it then gets an empty name and no
    // picture.
    const PlayerPtr profile = data ? data->GetPlayerByID(playerScore->playerID) : nullptr;
    if (!profile)
        engine::Log::Error("CATCH : PanelScore - AddPlayerScore : no player " + std::to_string(playerScore->playerID));
    card->Init(playerScore, profile ? profile->name : std::string(), profile ? profile->playerImage : nullptr, this);
    return card;
}

void PanelScore::Show(bool value) {
    if (!toggle) {
        OnToggle(value);
        return;
    }
    if (toggle->isOn() == value)
        OnToggle(value);  // keeps the animation in step even when the toggle already is
    else
        toggle->SetIsOn(value);
}

void PanelScore::OnToggle(bool value) {
    if (animator) animator->SetBool("Show", value);
}

std::vector<PlayerScoreCard*> PanelScore::Cards() const {
    std::vector<PlayerScoreCard*> cards;
    if (!panelScoreContainer) return cards;
    // Children already marked for destruction can still be in the list, so they are skipped and
    // not returned as cards.
    for (const auto& child : panelScoreContainer->children())
        if (!child->IsDestroyRequested())
            if (auto* card = child->GetComponent<PlayerScoreCard>()) cards.push_back(card);
    return cards;
}
