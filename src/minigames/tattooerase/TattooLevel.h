#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::TattooErase {

/// One level: where the old tattoo can be erased, where the new one can be drawn, and the new one's outline.
class TattooLevel : public Component {
public:
    TexturePtr FirstTex;
    TexturePtr SecondTex;
    SpritePtr Outliner;
};

}  // namespace GameMechBehaviours::MiniGames::TattooErase
