/*
 * Marks the whole object on Awake, so its sibling components survive too.
 */
#include "shell/DontDestroyObject.h"

#include "engine/core/GameObject.h"

void DontDestroyObject::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }
