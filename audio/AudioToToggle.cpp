/*
 * Subscribes to the toggle's changes in Start and plays those that match trigger: with On, a
 * change to false stays silent. The manager is checked again at each change.
 */
#include "audio/AudioToToggle.h"

#include "audio/AudioManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

void AudioToToggle::Start() {
    engine::Ref<AudioManager> manager = engine::Object::FindObjectOfType<AudioManager>();
    auto* toggle = GetComponent<engine::Toggle>();
    if (!manager || !toggle) return;
    change_ = toggle->onValueChanged.Subscribe([this, manager](bool on) {
        const bool play = trigger == state::Always || (trigger == state::On && on) || (trigger == state::Off && !on);
        if (play && manager) manager->PlayButtonClick(customClickAudio, 0.5f);
    });
}
