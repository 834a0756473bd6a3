/*
 * Indexes the configured textures by aspect class on creation, then puts the matching one on the
 * material of each ad unit that `CheckForAdUnits` finds. That call goes through the static
 * instance, so the manager must be created first.
 */
#include "core/hooks/AdUnitTextureManager.h"

#include "engine/render/MeshRenderer.h"

void AdUnitTextureManager::OnCreate() {
    _instance = this;
    for (const auto& [ratio, texture] : _textures) {
        // `emplace` keeps the first entry and reports a second, which would otherwise be ignored
        // silently.
        if (!_texturesByRatio.emplace(ratio, texture).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + EnumName(ratio));
        }
    }
}

void AdUnitTextureManager::CheckForAdUnits(const GameObject& object) {
    for (const InGameAdUnit* unit : object.GetAllInChildren<InGameAdUnit>()) {
        const Ref surface(unit->Object().Get<MeshRenderer>());
        surface->OwnMaterial().SetMainTexture(_instance->GetTexture(unit->ratio));
    }
}

TexturePtr AdUnitTextureManager::GetTexture(AdUnitRatio ratio) const {
    const auto found = _texturesByRatio.find(ratio);
    if (found == _texturesByRatio.end()) {
        throw NullReference("The unit type " + EnumName(ratio) + " was not found in the texture map.");
    }
    return found->second;
}
