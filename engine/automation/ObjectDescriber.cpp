/*
 * Turns live game objects into JSON and finds one by the text it shows. Describe joins an object's
 * own state, its window rectangle and the merged fields of its components. The text search reads
 * the same fields and rectangle, so a text it matches is also what Describe reports under "text".
 * Nothing is kept between calls.
 */
#include "engine/automation/ObjectDescriber.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIQuery.h"

namespace engine {

namespace {
void WalkFrom(GameObject& o, const std::function<void(GameObject&)>& visit) {
    visit(o);
    // Indexes: a visit must not change the tree, but stay safe if it does.
    for (std::size_t i = 0; i < o.childCount(); ++i) WalkFrom(o.GetChild(i), visit);
}
} // namespace

void ObjectDescriber::Walk(const std::function<void(GameObject&)>& visit) {
    for (GameObject* root : GameObject::Roots()) WalkFrom(*root, visit);
}

std::optional<RectF> ObjectDescriber::Rect(const GameObject& object) {
    auto r = ScreenRect(object);
    if (!r) return r;
    // In window pixels, as the driver's points are: a letterboxed screen sits inside the window.
    const glm::vec2 corner = Screen::ToWindow({r->x, r->y});
    // Only the corner is moved into the window; width and height pass through unchanged.
    return RectF{corner.x, corner.y, r->w, r->h};
}

nlohmann::json ObjectDescriber::Inspected(const GameObject& object) {
    nlohmann::json merged = nlohmann::json::object();
    for (const auto& c : object.components()) {
        nlohmann::json one = nlohmann::json::object();
        c->Inspect(one);
        // When two components write the same key, the later one wins. The check matters because
        // update throws on anything but an object.
        if (one.is_object()) merged.update(one);
    }
    return merged;
}

nlohmann::json ObjectDescriber::Describe(const GameObject& object) {
    nlohmann::json d = nlohmann::json::object();
    d["path"] = object.Path();
    d["name"] = object.name();
    d["active"] = object.activeInHierarchy();
    d["activeSelf"] = object.activeSelf();
    nlohmann::json types = nlohmann::json::array();
    for (const auto& c : object.components()) types.push_back(c->TypeName());
    d["components"] = types;
    // Without a screen rectangle the key is left out, not set to null.
    if (auto r = Rect(object)) d["rect"] = {r->x, r->y, r->w, r->h};
    // Inspected fields never hide the object's own keys.
    const nlohmann::json fields = Inspected(object);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (!d.contains(it.key())) d[it.key()] = it.value();
    return d;
}

GameObject* ObjectDescriber::FindByVisibleText(const std::string& text) {
    GameObject* exact = nullptr;
    GameObject* partial = nullptr;
    Walk([&](GameObject& o) {
        // Walk has no early exit, so once an exact match is found the remaining visits return
        // here.
        if (exact || !o.activeInHierarchy()) return;
        const nlohmann::json fields = Inspected(o);
        auto it = fields.find("text");
        if (it == fields.end() || !it->is_string()) return;
        const std::string shown = it->get<std::string>();
        if (!Rect(o)) return;
        // With "Play again" before "Play" in the tree, searching "Play" keeps the first as partial
        // but returns the second.
        if (shown == text)
            exact = &o;
        else if (!partial && shown.find(text) != std::string::npos)
            partial = &o;
    });
    return exact ? exact : partial;
}

} // namespace engine
