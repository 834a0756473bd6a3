#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "services/InGameAdUnit.h"

/// Gives the ad surfaces of a mini-game their placeholder pictures.
class AdUnitTextureManager : public Component {
public:
    struct AdTexture {
        AdUnitRatio adUnitRatio{};
        TexturePtr texture;
    };

    /// At most one for each aspect class.
    std::vector<AdTexture> _textures;

    /// Covers every active ad unit on or below the object.
    static void CheckForAdUnits(const GameObject& object);
    /// Throws `NullReference` for a class without a texture.
    TexturePtr GetTexture(AdUnitRatio ratio) const;

protected:
    void OnCreate() override;

private:
    static inline Ref<AdUnitTextureManager> _instance;
    std::map<AdUnitRatio, TexturePtr> _texturesByRatio;
};
