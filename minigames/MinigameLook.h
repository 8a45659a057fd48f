#pragma once
// The shared scene data of the three minigame scenes: the canvas with the
// sea, the question card, the answer controls, the continue button, the
// score strip and the pause panel, and the sea's scenery (fish swimming
// across, bubbles rising). Every piece falls back to a drawn look when the
// art is missing (tests run without the pictures).
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

class Answer;
class ButtonHighlight;
class MinigameManager;

class MinigameLook {
public:
    // The nodes of a minigame scene: "Canvas" with "Sea" (backdrop and
    // scenery), "Game" (the scene's own objects) and "Panels" (safe area:
    // question, controls, continue, score strip, pause), and the
    // "MinigameManager" object.
    struct Scene {
        engine::GameObject* canvas = nullptr;
        engine::GameObject* sea = nullptr;
        engine::GameObject* game = nullptr;
        engine::GameObject* panels = nullptr;
        MinigameManager* manager = nullptr;
    };

    // One answer control: the Answer on a picture (its first image, tinted
    // with the result), "Highlight" (lit while read aloud), "Aim" (a
    // ButtonHighlight, for the cannon), "Label" and the result "Mark".
    struct AnswerControl {
        Answer* answer = nullptr;
        engine::GameObject* readHighlight = nullptr;
        ButtonHighlight* aim = nullptr;
    };

    // The canvas, the sea and the manager; the question card with the
    // instructions (a translation key) at the top.
    static Scene Begin(const std::string& instructionsKey);
    // The continue button, the score strip and, over everything, the pause panel.
    static void Finish(Scene& scene);

    // An answer control named `name` under parent; `round` for a bubble.
    static AnswerControl MakeAnswer(MinigameManager& manager, engine::GameObject& parent, const std::string& name,
                                    const std::string& sprite, glm::vec2 size, bool round, float fontSize,
                                    glm::vec4 textInsets);

    // Fish swimming across the sea and bubbles rising through it.
    static void Scenery(engine::GameObject& sea, int fish, int bubbles, unsigned seed);

    // A picture of the art by name, or a drawn box in `fallback` colour.
    static engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                       glm::vec2 size, engine::Color fallback);
};
