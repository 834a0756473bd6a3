/*
 * Turns sampled clips into changes to scene objects. `Bind` resolves each track to a property, an
 * object and channel shared by all clips that animate it, and notes its rest value. `Pose` then
 * starts from the rest values, lays the clip over them, blends with the pose remembered by
 * `BeginFade` and writes every property.
 */
#include "engine/motion/Poser.h"

#include "engine/motion/Opacity.h"

using Channel = Clip::Channel;

Vec4 Animator::Poser::Property::Read() const {
    switch (channel) {
        case Channel::Position:
        case Channel::Offset:
            return {object->LocalPosition(), 0};
        case Channel::Rotation:
            return {object->LocalEuler(), 0};
        case Channel::Scale:
            return {object->LocalScale(), 0};
        case Channel::Alpha:
            return Vec4(OpacityOf(*object));
        case Channel::Active:
            return Vec4(object->ActiveSelf());
        case Channel::Fill:
            return Vec4(object->Get<Fillable>() ? object->Get<Fillable>()->Fill() : 0);
        case Channel::Tint:
            break;
    }
    const Color color = object->Get<Tintable>() ? object->Get<Tintable>()->GetColor() : Colors::White;
    return {color.r, color.g, color.b, color.a};
}

void Animator::Poser::Property::Write() const {
    GameObject* target = object.Get();
    if (!target) return;
    switch (channel) {
        case Channel::Position:
        case Channel::Offset:
            target->SetLocalPosition(value);
            break;
        case Channel::Rotation:
            target->SetLocalEuler(value);
            break;
        case Channel::Scale:
            target->SetLocalScale(Vec3(value));
            break;
        case Channel::Alpha:
            // Easing curves such as `OutBack` overshoot, which could take the alpha out of its
            // range.
            SetOpacity(*target, Math::Clamp01(value.x));
            break;
        case Channel::Active:
            // Touches the object only on a change, as switching it may run hooks.
            if (target->ActiveSelf() != (value.x > 0)) target->SetActive(value.x > 0);
            break;
        case Channel::Fill:
            if (auto* filled = target->Get<Fillable>()) filled->SetFill(value.x);
            break;
        case Channel::Tint:
            if (auto* tinted = target->Get<Tintable>()) tinted->SetColor({value.r, value.g, value.b, value.a});
            break;
    }
}

void Animator::Poser::Bind(GameObject& root, const ClipPtr& clip) {
    // The map's key shares ownership of the clip, which keeps the track pointers in the bindings
    // valid.
    if (!clip || _bindings.contains(clip)) return;
    auto& bindings = _bindings[clip];
    for (const Clip::Track& track : clip->Tracks()) {
        GameObject* object = root.Find(track.path);
        if (!object) continue;
        // An offset moves the same thing as a position, so both share one property and can fade
        // into each other.
        const Channel channel = track.channel == Channel::Offset ? Channel::Position : track.channel;
        const auto known = std::ranges::find_if(
            _properties, [&](const Property& p) { return p.object.Get() == object && p.channel == channel; });
        // For a property not yet known this is the size of the list, the very index it gets when
        // added below. Indices stay valid as the list grows, where pointers would not.
        bindings.push_back({&track, size_t(known - _properties.begin())});
        if (known != _properties.end()) continue;
        Property& added = _properties.emplace_back(object, channel);
        added.rest = added.value = added.fadeFrom = added.Read();
    }
}

void Animator::Poser::BeginFade() {
    // The values include any blending, so a fade that interrupts another goes on from what is
    // shown.
    for (Property& property : _properties) property.fadeFrom = property.value;
}

void Animator::Poser::Pose(const ClipPtr& clip, float time, float weight) {
    for (Property& property : _properties) property.value = property.rest;
    // A null clip is never bound, so it leaves everything at rest.
    if (const auto bound = _bindings.find(clip); bound != _bindings.end()) {
        for (const auto& [track, index] : bound->second) {
            Property& property = _properties[index];
            property.value = track->Sample(time) + (track->channel == Channel::Offset ? property.rest : Vec4(0));
        }
    }
    // By index: switching an object on runs hooks, which may bind more clips.
    for (size_t i = 0; i < _properties.size(); ++i) {
        Property& property = _properties[i];
        if (weight < 1 && property.channel != Channel::Active) {
            Vec4 from = property.fadeFrom;
            for (int axis = 0; axis < 3 && property.channel == Channel::Rotation; ++axis) {
                // Moves the start by whole turns to within half a turn of the goal. From 350 to 10
                // degrees it becomes -10, so the blend goes through 0 and not back through 180.
                from[axis] = property.value[axis] - Math::DeltaAngle(from[axis], property.value[axis]);
            }
            property.value = Math::Lerp(from, property.value, weight);
        }
        property.Write();
    }
}
