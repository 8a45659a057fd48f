#pragma once
// What a pointer event carries, and the interfaces a component implements to
// receive pointer events. An event goes to the first object, from the one hit
// upwards through its parents, that has an enabled component handling it.
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

struct PointerEventData {
    std::int64_t pointerId = -1; // -1 the mouse, otherwise the finger id
    glm::vec2 position{0, 0};    // screen pixels
    glm::vec2 delta{0, 0};       // movement since the last frame
    glm::vec2 pressPosition{0, 0};
    GameObject* hit = nullptr;          // the raycast target under the pointer
    GameObject* pointerPress = nullptr; // the object that took the press
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};
// Keyboard focus: the event system's selected object.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

} // namespace engine
