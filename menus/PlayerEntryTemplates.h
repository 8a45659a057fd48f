#pragma once
// The object templates of a player entry (each carries a PlayerListObject):
// a row of the Menu's player list and a tile of the main menu's roster.
namespace engine {
class GameObject;
}

class PlayerEntryTemplates {
public:
    // A row: the avatar, the name and the grade; selected, an orange frame
    // and a check mark; in edit mode it wobbles ("Shake").
    static engine::GameObject& ListEntry(engine::GameObject* parent);
    // A tile: the avatar above the name; it takes no taps.
    static engine::GameObject& RosterEntry(engine::GameObject* parent);
};
