/*
 * Keeps the tree of objects, with their components, activity and poses. Position, rotation and
 * scale are stored relative to the parent, and world values are derived by walking up the parents;
 * only the world matrix is cached, with `_moved` marking it stale. Activity is cached too and
 * spreads downwards before components are refreshed. Whatever changes a local pose or the parent
 * must mark the object as moved, or its subtree keeps old matrices.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/SceneState.h"

namespace {

// An axis scaled to zero cannot be undone, so it gives 0 rather than infinity or NaN.
Vec3 DivideOrZero(Vec3 a, Vec3 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

// Searches level by level, so a child wins over a grandchild of the same name, and earlier
// siblings win within a level.
GameObject* NearestBelow(const GameObject& top, std::string_view name) {
    std::vector<GameObject*> queue = top.Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        GameObject* object = queue[i];
        if (object->Name == name) return object;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    auto* object = new GameObject;
    object->Name = std::move(name);
    object->_parent = parent;
    if (parent) {
        // Takes over the parent's activity directly; there are no components yet to be told.
        object->_active = parent->_active;
        object->_layer = parent->_layer;
    }
    // `Siblings` picks its list by `_parent`, so the parent has to be set first.
    object->Siblings().push_back(object);
    ++Scene::Data().objectCount;
    return *object;
}

GameObject& GameObject::Child(std::string name, Vec3 localPosition) {
    return Create(std::move(name), this).SetLocalPosition(localPosition);
}

void GameObject::Destroy() {
    // Only queues the object; it stays in the tree when this returns.
    if (!_dying) Scene::Data().doomedObjects.emplace_back(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // `Refresh` reads the object's activity, so the link must come first.
    component->_object = this;
    _components.emplace_back(std::move(component))->Refresh();
}

// Visits its own components, then each child's subtree in order, and stops everywhere once `visit`
// returns true. This object's own switch is not checked, only those of its descendants.
bool GameObject::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : _components) {
        if (visit(*component)) return true;
    }
    for (const GameObject* child : _children) {
        if ((includeInactive || child->_activeSelf) && child->VisitComponents(includeInactive, visit)) return true;
    }
    return false;
}

GameObject& GameObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
    return *this;
}

/// The whole tree changes state before the first hook runs, so hooks see one consistent picture.
void GameObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Routines on objects that just went inactive stop before any `OnDisable` runs.
    if (!_active && !affected.empty()) Routines::StopOnInactiveHosts();
    for (Component* component : affected) component->Refresh();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    // The parent has stored its new state before its children are visited, so its `_active` is
    // current here.
    const bool active = _activeSelf && !_dormant && (!_parent || _parent->_active);
    // Descendants depend on this object only through `_active`; if that stays the same, the
    // subtree needs no visit.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (GameObject* child : _children) child->SpreadActivity(affected);
}

GameObject& GameObject::SetLayer(int layer) {
    _layer = layer;
    return *this;
}

GameObject& GameObject::SetLayerRecursively(int layer) {
    for (GameObject* child : _children) child->SetLayerRecursively(layer);
    return SetLayer(layer);
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return _parent ? _parent->_children : Scene::Data().roots;
}

GameObject& GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == _parent) return *this;
    // Without this the tree would gain a loop, and every walk up the parents would never end.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error("\"" + Name + "\" cannot become its own child");
    // The world pose has to be read while the old parent is still linked.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    // Must run before `_parent` changes, since `Siblings` would then return the new list.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    MarkMoved();
    if (keepWorldPose) {
        // A world scale of 6 under a parent scaled by 2 becomes a local 3.
        SetPosition(position).SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
        // `SetRotation` forgets the Euler angles that were set, so it is skipped when the rotation
        // already matches.
        if (Rotation() != rotation) SetRotation(rotation);
    }
    RefreshActivity();
    return *this;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int GameObject::SiblingIndex() const {
    return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places with this object taken out: moving A to 2 in A, B, C gives B, C, A.
    // Clamping after the removal also makes the full size mean last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(int(Siblings().size()));
}

GameObject* GameObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    // Each name may lie at any depth below the one before. Only the nearest match is followed: for
    // "a/b", if the nearest a has no b beneath it, the result is null even if another a has one.
    GameObject* first = NearestBelow(*this, path.substr(0, slash));
    return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

/// A moved object's descendants are all marked already, so the walk stops there.
void GameObject::MarkMoved() {
    if (std::exchange(_moved, true)) return;
    for (GameObject* child : _children) child->MarkMoved();
}

const Mat4& GameObject::WorldMatrix() const {
    // Asking the parent refreshes stale ancestors first. An object is therefore never fresh below
    // a stale one, which is what lets `MarkMoved` stop early.
    if (std::exchange(_moved, false)) {
        _world = Math::Compose(_position, _rotation, _scale);
        if (_parent) _world = _parent->WorldMatrix() * _world;
    }
    return _world;
}

Vec3 GameObject::LocalEuler() const {
    // Angles that were set are given back, wrapped to 0 to 360, so -90 reads as 270. Converting
    // from the quaternion could give a different triple for the same rotation.
    if (!_eulerKnown) return Math::ToEuler(_rotation);
    return {Math::Repeat(_euler.x, 360), Math::Repeat(_euler.y, 360), Math::Repeat(_euler.z, 360)};
}

GameObject& GameObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) MarkMoved();
    return *this;
}

GameObject& GameObject::SetLocalRotation(Quat rotation) {
    // Normalizing keeps rounding errors from building up over repeated `Rotate` calls.
    _rotation = glm::normalize(rotation);
    _eulerKnown = false;
    MarkMoved();
    return *this;
}

GameObject& GameObject::SetLocalEuler(Vec3 degrees) {
    if (_eulerKnown && _euler == degrees) return *this;
    _rotation = Math::Euler(degrees);
    _euler = degrees;
    _eulerKnown = true;
    MarkMoved();
    return *this;
}

GameObject& GameObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
    return *this;
}

Quat GameObject::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 GameObject::Euler() const {
    // Under an unrotated parent, local and world rotation agree, so the remembered angles can be
    // used.
    return !_parent || _parent->Rotation() == Quat() ? LocalEuler() : Math::ToEuler(Rotation());
}

Vec3 GameObject::WorldScale() const {
    // Multiplied axis by axis; rotations between the levels are not taken into account.
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

GameObject& GameObject::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

GameObject& GameObject::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    return SetLocalRotation(_parent ? Math::Inverse(_parent->Rotation()) * rotation : rotation);
}

GameObject& GameObject::SetEuler(Vec3 degrees) {
    return !_parent || _parent->Rotation() == Quat() ? SetLocalEuler(degrees) : SetRotation(Math::Euler(degrees));
}

GameObject& GameObject::LookAt(Vec3 point, Vec3 up) {
    // A point at the object's own position gives no direction to look in.
    return point == Position() ? *this : SetRotation(Math::LookRotation(point - Position(), up));
}

GameObject& GameObject::Rotate(Vec3 degrees) {
    // Multiplying on the right turns the object about its own axes, not the parent's.
    return SetLocalRotation(_rotation * Math::Euler(degrees));
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    // Undoes the outermost ancestor first, then at each level the move, the turn and the scale,
    // the reverse of how `WorldMatrix` applies them. With position 1 and scale 2 along an axis, 5
    // comes back as 2.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(Math::Inverse(_rotation) * (inParent - _position), _scale);
}
