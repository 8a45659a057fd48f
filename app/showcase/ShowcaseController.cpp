/*
 * Connects the showcase's widgets to sound and to one status text: the scene fills in the
 * references and subscribes widget events to these methods. The looping music is held in music_,
 * where 0 means none; SetMusic replaces it, Update keeps its volume in step with the slider and
 * OnDisable stops it. References are checked before use, so a missing widget skips its own part.
 */
#include "app/showcase/ShowcaseController.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIQuery.h"

void ShowcaseController::Keep(engine::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

void ShowcaseController::Start() {
    if (engine::Animator* a = card.get()) a->SetBool("Show", true);
    // Later changes reach the label through the slider's event; this covers the starting value.
    if (engine::Slider* s = volume.get(); s && volumeLabel)
        volumeLabel->SetText(std::to_string(static_cast<int>(s->value())) + "%");
}

void ShowcaseController::OnClick() {
    ++clicks_;
    if (engine::Text* t = clickLabel.get()) t->SetText(kClickedPrefix + std::to_string(clicks_));
    PlaySound("plop1");
}

// A slider at 60 on a range of 0 to 100 gives 0.6; without a slider it is half volume.
float ShowcaseController::Volume() const {
    const engine::Slider* s = volume.get();
    return s ? s->normalizedValue() : 0.5f;
}

void ShowcaseController::PlaySound(const std::string& name) {
    try {
        // Reports the sound only if its clip loaded; an exception is logged and does not reach the
        // click that led here.
        if (Play(name)) Say("Geluid: " + name);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : ShowcaseController - PlaySound : ") + e.what());
    }
}

void ShowcaseController::ChooseMusic(const std::string& name) {
    musicClip = name;
    // With the switch off, turning it on is enough, and returning keeps the music from starting
    // twice. With it already on there is no change to listen for, so SetMusic is called directly
    // to swap the loop.
    if (engine::Toggle* t = musicSwitch.get(); t && !t->isOn()) {
        t->SetIsOn(true); // its listener starts the music
        return;
    }
    SetMusic(true);
}

void ShowcaseController::SetMusic(bool on) {
    try {
        auto& device = engine::AudioDevice::Current();
        // The old loop stops first, so two never overlap; if the new clip is missing, music_ stays
        // 0.
        if (music_) device.Stop(music_);
        music_ = 0;
        if (on) {
            if (auto clip = engine::Resources::LoadClip("Audio/" + musicClip))
                music_ = device.Play(clip, Volume() * 0.8f, true);
        }
        Say(on ? "Muziek aan: " + musicClip : "Muziek uit");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : ShowcaseController - SetMusic : ") + e.what());
    }
}

void ShowcaseController::ToggleCard() {
    engine::Animator* a = card.get();
    if (!a) return;
    const bool show = !a->GetBool("Show");
    a->SetBool("Show", show);
    // The caption names what the next press does, not the present state.
    if (engine::Text* t = showLabel.get()) t->SetText(show ? "Verberg" : "Toon");
    // Play instead of PlaySound, so the status text is left alone.
    Play("whoosh1");
}

bool ShowcaseController::Play(const std::string& name) {
    auto clip = engine::Resources::LoadClip("Audio/" + name);
    if (!clip) return false;
    engine::AudioDevice::Current().Play(clip, Volume(), false);
    return true;
}

void ShowcaseController::SetSoundButtons(bool on) {
    if (engine::CanvasGroup* g = soundButtons.get()) {
        g->SetInteractable(on);
        g->SetAlpha(on ? 1.0f : 0.45f);
    }
    Say(on ? "Geluidsknoppen aan" : "Geluidsknoppen uit");
}

void ShowcaseController::Say(const std::string& text) {
    if (engine::Text* t = status.get()) t->SetText(text);
}

void ShowcaseController::Update() {
    // A tap that no widget takes lands on the board.
    if (engine::Input::GetMouseButtonDown(0)) {
        const glm::vec2 p = engine::Input::mousePosition();
        if (!engine::IsPointerOverUI(p.x, p.y)) Say("Je tikte op het bord");
    }
    // The factor 0.8 must match the one in SetMusic, or the volume would jump one frame after the
    // start.
    if (engine::Slider* s = volume.get(); s && music_) engine::AudioDevice::Current().SetVolume(music_, Volume() * 0.8f);
}

void ShowcaseController::OnDisable() {
    if (music_) engine::AudioDevice::Current().Stop(music_);
    music_ = 0;
}
