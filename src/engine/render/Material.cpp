/*
 * Makes shared materials and keeps their textures by name.
 */
#include "engine/render/Material.h"

MaterialPtr Material::Sky(Color top, Color horizon, Color ground) {
    return Material{.SkyTop = top, .SkyHorizon = horizon, .SkyGround = ground}.Share();
}

MaterialPtr Material::Textured(TexturePtr texture, bool unlit) {
    const MaterialPtr material = Material{.Unlit = unlit}.Share();
    material->SetMainTexture(std::move(texture));
    return material;
}

TexturePtr Material::GetTexture(std::string_view name) const {
    const auto found = Textures.find(name);
    // A name that was set to null and a name that was never set look the same to the caller.
    return found == Textures.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    // Replaces an earlier texture of that name.
    Textures[std::string(name)] = std::move(texture);
}
