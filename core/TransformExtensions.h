#pragma once

namespace engine {
class Transform;
}

class TransformExtensions {
public:
    // Destroys every direct child's object. The engine frees them at the end of
    // the frame, so until then they are still counted as children.
    static void ClearChildren(engine::Transform& node);
};
