#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/motion/Ease.h"

/// A value at a time in seconds, and the curve by which it is reached from the key before.
template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};
template <class T>
using Keys = std::vector<Key<T>>;

/// Keyed motion for objects named by their path below the animator (see `GameObject::Find`; "" is the animator's own
/// object). A track whose object is missing is skipped, so one clip serves different rigs. Made once and shared.
///
///     static const ClipPtr pop = Clip(0.3f).Scale("Body", {{0, 0.f}, {0.3f, 1.f, Ease::OutBack}}).Share();
class Clip {
public:
    enum class Channel { Position, Offset, Rotation, Scale, Tint, Alpha, Fill, Active };
    struct Track {
        std::string path;
        Channel channel;
        Keys<Vec4> keys;

        Vec4 Sample(float time) const;
    };

    explicit Clip(float seconds) : _length(seconds) {}

    /// The local position.
    Clip& Position(std::string path, const Keys<Vec3>& keys);
    /// A shift from the local position the object had when the animator first moved it.
    Clip& Offset(std::string path, const Keys<Vec3>& keys);
    /// Local Euler angles. Keys are blended as numbers, so 0 to 720 is two full turns.
    Clip& Rotation(std::string path, const Keys<Vec3>& keys);
    /// The local scale: even, or per axis.
    Clip& Scale(std::string path, const Keys<float>& keys);
    Clip& Stretch(std::string path, const Keys<Vec3>& keys);
    Clip& Tint(std::string path, const Keys<Color>& keys);
    /// The object's `Fadable`, or else the alpha of its `Tintable`.
    Clip& Alpha(std::string path, const Keys<float>& keys);
    Clip& Fill(std::string path, const Keys<float>& keys);
    Clip& Active(std::string path, const Keys<bool>& keys);

    std::shared_ptr<const Clip> Share() const { return std::make_shared<Clip>(*this); }
    float Length() const { return _length; }
    const std::vector<Track>& Tracks() const { return _tracks; }

private:
    template <class T>
    Clip& AddTrack(std::string path, Channel channel, const Keys<T>& keys);

    float _length;
    std::vector<Track> _tracks;
};

using ClipPtr = std::shared_ptr<const Clip>;
