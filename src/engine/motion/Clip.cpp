/*
 * Builds clips out of keyed tracks and samples them. Values of every type are widened to `Vec4`
 * when a track is added, so that sampling and blending need a single form, and the poser turns
 * them back according to the channel.
 */
#include "engine/motion/Clip.h"

namespace {

Vec4 Widen(float value) {
    return Vec4(value);
}
Vec4 Widen(Vec3 value) {
    return {value, 0};
}
Vec4 Widen(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

// Finds the first key later than `time` and blends towards it from the one before, holding the end
// values outside the keys. Linear keys of 0 at 0 s and 10 at 0.5 s give 5 at 0.25 s. There must be
// at least one key, which `AddTrack` ensures.
Vec4 Clip::Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Vec4>::time);
    if (next == keys.begin()) return next->value;
    const Key<Vec4>& last = next[-1];
    if (next == keys.end()) return last.value;
    return last.value +
           (next->value - last.value) * Evaluate(next->ease, (time - last.time) / (next->time - last.time));
}

template <class T>
Clip& Clip::AddTrack(std::string path, Channel channel, const Keys<T>& keys) {
    if (keys.empty()) return *this;
    // A later track for the same thing replaces the earlier, so a clip can be a variation of another.
    std::erase_if(_tracks, [&](const Track& track) { return track.path == path && track.channel == channel; });
    Track& track = _tracks.emplace_back(std::move(path), channel);
    for (const Key<T>& key : keys) {
        // A bool cannot be blended, so it keeps the previous key's value until the next key's
        // time.
        track.keys.push_back({key.time, Widen(key.value), channel == Channel::Active ? Ease::Step : key.ease});
    }
    // Sampling searches by time, so the keys must be sorted. Two keys at the same time keep their
    // order and make a jump from the first to the second.
    std::ranges::stable_sort(track.keys, {}, &Key<Vec4>::time);
    return *this;
}

Clip& Clip::Position(std::string path, const Keys<Vec3>& keys) {
    return AddTrack(std::move(path), Channel::Position, keys);
}
Clip& Clip::Offset(std::string path, const Keys<Vec3>& keys) {
    return AddTrack(std::move(path), Channel::Offset, keys);
}
Clip& Clip::Rotation(std::string path, const Keys<Vec3>& keys) {
    return AddTrack(std::move(path), Channel::Rotation, keys);
}
Clip& Clip::Scale(std::string path, const Keys<float>& keys) {
    return AddTrack(std::move(path), Channel::Scale, keys);
}
Clip& Clip::Stretch(std::string path, const Keys<Vec3>& keys) {
    return AddTrack(std::move(path), Channel::Scale, keys);
}
Clip& Clip::Tint(std::string path, const Keys<Color>& keys) {
    return AddTrack(std::move(path), Channel::Tint, keys);
}
Clip& Clip::Alpha(std::string path, const Keys<float>& keys) {
    return AddTrack(std::move(path), Channel::Alpha, keys);
}
Clip& Clip::Fill(std::string path, const Keys<float>& keys) {
    return AddTrack(std::move(path), Channel::Fill, keys);
}
Clip& Clip::Active(std::string path, const Keys<bool>& keys) {
    return AddTrack(std::move(path), Channel::Active, keys);
}
