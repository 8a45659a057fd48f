/*
 * Start launches one endless task that lets the fish jump, cues the sounds, and then switches the
 * answers' "Show" bool on and off. surfaced_ follows that bool, and cycles_ counts finished
 * rounds.
 */
#include "minigames/FishManager.h"

#include "minigames/AnimationSoundCue.h"
#include "engine/ui/Animator.h"

void FishManager::Start() { StartTask(TriggerFishDelayed(firstDelay)); }

engine::Task FishManager::TriggerFishDelayed(float delay) {
    // One cycle after another on the game's clock (a pause holds the fish too).
    for (;;) {
        co_await engine::WaitForSeconds{delay};
        for (auto& fish : fishes)
            if (fish) fish->SetTrigger("Show");
        for (auto& cue : jumpSounds)
            if (cue) cue->Cue();
        co_await engine::WaitForSeconds{surfaceAfter};
        surfaced_ = true;
        for (auto& answer : answers)
            if (answer) answer->SetBool("Show", true);
        co_await engine::WaitForSeconds{surfacedSeconds};
        surfaced_ = false;
        for (auto& answer : answers)
            if (answer) answer->SetBool("Show", false);
        ++cycles_;
        // firstDelay applies to the first round only; every later one waits cycleDelay.
        delay = cycleDelay;
    }
}
