#pragma once
// The scene data of the learning-platform link pop-up and its progress
// pop-up, built hidden on a canvas (the progress pop-up above the form).
#include "engine/core/GameObject.h"

class PanelLinkQuillo;

class LinkPanelBuilder {
public:
    // "PanelLinkQuillo" with "Card/Body/<SchoolCode|Lower/<Class|ClassNumber|
    // Password>>/Field", "Card/Body/SchoolCode/Button", "Card/Body/Lower/Button"
    // and "Card/ButtonClose"; "PanelLoading" with "Card/Body/Text" and "Card/ButtonOK".
    static PanelLinkQuillo& Build(engine::GameObject& canvas);
};
