#pragma once

#include "engine/scene/GameObject.h"

/// Builds a tree while it is dormant, then wakes it unless `build` switched the root off.
GameObject& InstantiateTree(std::string name, GameObject* parent, const std::function<void(GameObject&)>& build);

/// A recipe for an object tree. The function gets a fresh, dormant root: it adds children and components, sets their
/// authored fields, binds authored events and returns the T by which callers know the tree. No hook runs before it
/// has returned. T is a component or `GameObject`.
template <class T>
class Template {
public:
    using Builder = std::function<T&(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return bool(_build); }

    /// The root's authored pose is local to the parent.
    T& Instantiate(GameObject* parent = nullptr) const {
        T* made = nullptr;
        InstantiateTree(_name, parent, [&](GameObject& root) { made = &_build(root); });
        return *made;
    }
    T& Instantiate(GameObject& parent) const { return Instantiate(&parent); }
    /// Builds into a dormant root of the caller's, as inside another template or `InstantiateTree`.
    T& Build(GameObject& root) const { return _build(root); }

private:
    std::string _name;
    Builder _build;
};
