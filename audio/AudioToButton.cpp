/*
 * Subscribes to the button's clicks in Start, so the AudioManager must exist by then; clip and
 * volume are read at each click.
 */
#include "audio/AudioToButton.h"

#include "audio/AudioManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

void AudioToButton::Start() {
    engine::Ref<AudioManager> manager = engine::Object::FindObjectOfType<AudioManager>();
    auto* button = GetComponent<engine::Button>();
    if (!manager || !button) return;
    click_ = button->onClick.Subscribe([this, manager] {
        if (manager) manager->PlayButtonClick(customClickAudio, volume);
    });
}
