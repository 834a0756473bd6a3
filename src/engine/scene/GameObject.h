#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// The layers that have a name. Cameras and rays select layers by mask: bit n is layer n.
namespace Layers {
inline constexpr int Default = 0, IgnoreRaycast = 2, UI = 5;
/// Three-dimensional things laid over the game, and the reward scenes.
inline constexpr int Overlay3D = 8, MicroGame = 9, ChestRoom = 10;
/// From here to 31, a mini-game may use layers as it likes.
inline constexpr int FirstFree = 16;
inline constexpr uint32_t All = ~0u;
constexpr uint32_t Mask(int layer) {
    return 1u << layer;
}
}  // namespace Layers

/// A node of the scene: a name, a pose, children and components. The scene owns it; hold it by `Ref<GameObject>`.
/// Plain references stay good until the end of the frame. Setters return the object, so that they chain.
class GameObject final : public Tracked {
public:
    std::string Name;
    std::string Tag;

    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// A new last child at this object's origin, on this object's layer.
    GameObject& Child(std::string name, Vec3 localPosition = {});
    /// Destroys the object and everything below it at the end of the frame.
    void Destroy();

    // Components

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = ComponentCast<T>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// On this object or below it, depth first. Children that are switched off count only when asked for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitComponents(includeInactive,
                        [&](Component& component) { return (found = ComponentCast<T>(&component)) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        VisitComponents(includeInactive, [&](Component& component) {
            if (auto* found = ComponentCast<T>(&component)) all.push_back(found);
            return false;
        });
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Activity and layer

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _active; }
    GameObject& SetActive(bool active);
    int Layer() const { return _layer; }
    GameObject& SetLayer(int layer);
    GameObject& SetLayerRecursively(int layer);

    // Hierarchy

    GameObject* Parent() const { return _parent; }
    const std::vector<GameObject*>& Children() const { return _children; }
    /// Null makes it a root. Throws when the parent lies below this object.
    GameObject& SetParent(GameObject* parent, bool keepWorldPose = true);
    /// True for the object itself too.
    bool IsChildOf(const GameObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Follows names separated by '/'; each is the nearest object of that name at any depth below the last, active or
    /// not. The empty path is this object. Null when there is none.
    GameObject* Find(std::string_view path);

    // Pose. Those without "Local" are in world space.

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const;
    Vec3 LocalScale() const { return _scale; }
    GameObject& SetLocalPosition(Vec3 position);
    GameObject& SetLocalRotation(Quat rotation);
    GameObject& SetLocalEuler(Vec3 degrees);
    GameObject& SetLocalScale(Vec3 scale);
    GameObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const;
    /// The product of the scales down to here; exact unless a turned child sits under an uneven scale.
    Vec3 WorldScale() const;
    GameObject& SetPosition(Vec3 position);
    GameObject& SetRotation(Quat rotation);
    GameObject& SetEuler(Vec3 degrees);
    GameObject& LookAt(Vec3 point, Vec3 up = Math::Up);
    /// Turns about its own axes.
    GameObject& Rotate(Vec3 degrees);

    Vec3 Right() const { return Rotation() * Math::Right; }
    Vec3 Up() const { return Rotation() * Math::Up; }
    Vec3 Forward() const { return Rotation() * Math::Forward; }
    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis of scale zero gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Scene;
    friend class Component;

    GameObject() = default;
    void Attach(std::unique_ptr<Component> component);
    /// Depth first, until `visit` returns true; then so does this.
    bool VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkMoved();
    std::vector<GameObject*>& Siblings() const;

    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _position{0}, _scale{1};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _euler{0};  // As last set, so that angles read back exactly.
    mutable Mat4 _world{1};
    mutable bool _moved = true;
    bool _eulerKnown = true, _activeSelf = true, _active = true, _dormant = false, _dying = false;
    int _layer = Layers::Default;
};
