#pragma once

#include <map>

#include "engine/motion/Animator.h"

/// Binds the tracks of an animator's clips to objects, and writes blended poses to them.
class Animator::Poser {
public:
    /// Finds what the clip animates below the root and notes the rest values. Nothing for a clip it knows.
    void Bind(GameObject& root, const ClipPtr& clip);
    /// Remembers the pose last written, as what the next fade starts from.
    void BeginFade();
    /// `weight` runs from 0, the remembered pose, to 1, the clip's. The clip may be null.
    void Pose(const ClipPtr& clip, float time, float weight);

private:
    struct Property {
        Ref<GameObject> object;
        Clip::Channel channel;
        Vec4 rest, value, fadeFrom;

        Vec4 Read() const;
        void Write() const;
    };
    struct Binding {
        const Clip::Track* track;
        size_t property;
    };

    std::vector<Property> _properties;
    std::map<ClipPtr, std::vector<Binding>> _bindings;
};
