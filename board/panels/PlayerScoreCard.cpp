/*
 * Follows one player's score record and shows its changes. Init binds the card to a record and a
 * strip and writes the starting score without a tag; from then on the record's event leads to
 * OnUpdateScore. That starts timed tasks for the tag, for folding the strip and for counting the
 * number up. A tap asks the TurnManager to highlight the player's pawn.
 */
#include "board/panels/PlayerScoreCard.h"

#include "audio/AudioManager.h"
#include "board/Pawn.h"
#include "board/TurnManager.h"
#include "board/panels/PanelScore.h"
#include "state/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

DataManager* PlayerScoreCard::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

std::string PlayerScoreCard::Points(int value) {
    DataManager* data = Data();
    return std::to_string(value) + (data ? data->translation.points_abbreviation : std::string());
}

void PlayerScoreCard::Awake() {
    if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { OnClick(); });
    if (tagAddedScore) tagAddedScore->gameObject().SetActive(false);
}

void PlayerScoreCard::OnDestroy() {
    scoreChanged_.Reset();
    click_.Reset();
}

void PlayerScoreCard::Init(const std::shared_ptr<PlayerScore>& record, const std::string& playerName,
                           engine::SpritePtr playerProfile, PanelScore* strip) {
    panelScore = strip;
    playerScore = record;
    if (textName) textName->SetText(playerName);
    // Adding 0 skips the counting loop, so the starting score appears without ticks. A missing
    // record shows 0.
    OnUpdateScore(0, record ? record->score : 0, false);
    if (tagAddedScore) tagAddedScore->gameObject().SetActive(false);
    if (imageProfile) imageProfile->SetSprite(std::move(playerProfile));
    // Drops the subscription to an earlier record, so a card bound again, or bound to no record,
    // doesn't keep following the old one.
    scoreChanged_.Reset();
    if (record)
        scoreChanged_ = record->onUpdateScore.Subscribe([this](int added, int total) { OnUpdateScore(added, total); });
}

void PlayerScoreCard::OnUpdateScore(int addedScore, int totalScore) { OnUpdateScore(addedScore, totalScore, true); }

void PlayerScoreCard::OnUpdateScore(int totalScore, bool showTag) { OnUpdateScore(0, totalScore, showTag); }

void PlayerScoreCard::OnUpdateScore(int addedScore, int totalScore, bool showTag) {
    if (showTag) {
        if (tagAddedScore) {
            // Zero counts as not positive: it gets the negative background and no plus sign. A
            // loss brings its own minus sign from the number.
            const engine::SpritePtr& back = addedScore > 0 ? positiveBackground : negativeBackground;
            if (back) tagAddedScore->SetSprite(back);
        }
        if (textAddedScore) textAddedScore->SetText((addedScore > 0 ? "+" : "") + Points(addedScore));
        // A new change starts the tag's and the strip's time again.
        StopTask(tag_);
        StopTask(fold_);
        tag_ = StartTask(ShowTag(kTagSeconds));
        fold_ = StartTask(ShowPanel(kTagSeconds));
    }
    StartTask(CountScore(currentScore, totalScore, addedScore, kCountSeconds));
    // The count has its own copy of the old score, so the field can take the new total at once and
    // the next change starts from there.
    currentScore = totalScore;
}

engine::Task PlayerScoreCard::CountScore(int fromScore, int toScore, int addedScore, float delay) {
    int running = fromScore;
    // Spreads the points over the whole time: 5 points in 1.5 s give a tick every 0.3 s. The check
    // avoids dividing by zero; with zero or a loss the loop doesn't run.
    const float interval = addedScore > 0 ? delay / static_cast<float>(addedScore) : 0.0f;
    for (int i = 0; i < addedScore; ++i) {
        ++running;
        DataManager* data = Data();
        if (data && data->audioManager) data->audioManager->PlayEffectSoundOneShot(countClip, 0.5f);
        if (textScore) textScore->SetText(Points(running));
        co_await engine::WaitForSeconds{interval};
    }
    // Ends on the given total, which also covers a loss and a gain that doesn't add up to it. From
    // 10 with 5 added, the loop shows 11 to 15 and this line writes 15 again.
    if (textScore) textScore->SetText(Points(toScore));
}

engine::Task PlayerScoreCard::ShowTag(float delay) {
    if (tagAddedScore) tagAddedScore->gameObject().SetActive(true);
    co_await engine::WaitForSeconds{delay};
    if (tagAddedScore) tagAddedScore->gameObject().SetActive(false);
}

engine::Task PlayerScoreCard::ShowPanel(float delay) {
    if (panelScore) panelScore->Show(true);
    co_await engine::WaitForSeconds{delay};
    if (panelScore) panelScore->Show(false);
}

void PlayerScoreCard::OnClick() {
    // Only the board game has pawns to fly to.
    if (!turnManagerLooked_) {
        // Searches once and remembers even a failed search, so taps outside the board game don't
        // search again.
        turnManager_ = FindObjectOfType<TurnManager>(true);
        turnManagerLooked_ = true;
    }
    if (!turnManager_ || !playerScore) return;
    if (Pawn* pawn = turnManager_->FindPawn(playerScore->playerID)) turnManager_->HighlightPawn(*pawn);
}
