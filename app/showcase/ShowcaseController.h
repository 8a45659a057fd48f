#pragma once
// The behaviour of the showcase: counts clicks, plays the sound set, runs the
// music switch, drives the card's animation parameters, lets the sticker be
// dragged and says in the speech bubble what just happened.
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Slider;
class Text;
class Toggle;
} // namespace engine

class ShowcaseController : public engine::Component {
public:
    // The click counter's texts; an end-to-end test looks for them.
    static constexpr const char* kClickMe = "Klik mij";
    static constexpr const char* kClickedPrefix = "Geklikt: ";

    engine::Ref<engine::Text> clickLabel;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Text> volumeLabel;
    engine::Ref<engine::Text> showLabel;
    engine::Ref<engine::Animator> card;
    engine::Ref<engine::Slider> volume;
    engine::Ref<engine::Toggle> musicSwitch;
    engine::Ref<engine::CanvasGroup> soundButtons;
    std::string musicClip = "music_ambient";

    int clicks() const { return clicks_; }
    void OnClick();
    // Plays Audio/<name> once at the volume of the slider.
    void PlaySound(const std::string& name);
    // Chooses the music loop and switches the music on.
    void ChooseMusic(const std::string& name);
    void SetMusic(bool on);
    void ToggleCard();
    // Locks and greys out the sound buttons, or frees them.
    void SetSoundButtons(bool on);
    void Say(const std::string& text);
    // Keeps a subscription for as long as the showcase lives.
    void Keep(engine::Subscription subscription);

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float Volume() const;
    bool Play(const std::string& name);

    int clicks_ = 0;
    engine::AudioDevice::Voice music_ = 0;
    std::vector<engine::Subscription> subscriptions_;
};
