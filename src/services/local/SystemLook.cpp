/*
 * Builds the system layer's widgets from white sprites that are painted once, on first use, and
 * tinted for each widget. The rounded sprites have stretchable borders, so one picture serves many
 * sizes. The functions return the new object for the caller to place and fill.
 */
#include "services/local/SystemLook.h"

#include "engine/render/Painter.h"
#include "engine/ui/Text.h"

namespace Services::Local::Look {
namespace {

constexpr float SpriteRadius = 64;

const SpritePtr& RoundSprite() {
    static const SpritePtr sprite =
        Painter(132, 132).RoundedRect({0, 0, 132, 132}, SpriteRadius, Colors::White).ToSprite(SpriteBorder::All(64));
    return sprite;
}

const SpritePtr& ShadowSprite() {
    static const SpritePtr sprite =
        Painter(200, 200).RoundedRect({36, 36, 128, 128}, 56, Colors::White).Blur(16).ToSprite(SpriteBorder::All(96));
    return sprite;
}

}  // namespace

Canvas& Layer(std::string name, Depth depth) {
    return Canvas::AddTo(GameObject::Create(std::move(name)), int(depth)).AsSystemLayer();
}

void Remove(const Ref<GameObject>& object) {
    // Deactivating is what hides the object at once. An empty reference is ignored.
    if (object) object->SetActive(false).Destroy();
}

Image& Slab(GameObject& parent, std::string name, Color color, float radius) {
    Image& slab = Image::Create(parent, std::move(name), RoundSprite(), color);
    // Scales the corners from the sprite's radius to the one asked for: a radius of 32 gives 32 /
    // 64 = 0.5.
    slab.BorderScale = radius / SpriteRadius;
    return slab;
}

RectTransform& Card(GameObject& parent, Vec2 size) {
    RectTransform& card = RectTransform::Create(parent, "Card").Sized(size);
    // Created from back to front. The lip is offset by 16 units, so a strip of it stays visible
    // beyond the face.
    Image::Create(card, "Shadow", ShadowSprite(), Ink.WithAlpha(0.4f)).Stretched({-40, -20, -40, -68}).Untouchable();
    Slab(card, "Lip", Color::Hex(0xd5cbee), 64).Stretched({0, 16, 0, -16}).Untouchable();
    Slab(card, "Face", Colors::White, 64).Stretched();
    return card;
}

Button& LipButton(GameObject& parent, std::string name, std::string label, Color color) {
    // The button's own image serves as the lip, in the colour darkened by 35% towards `Ink`; the
    // face leaves 14 units of it uncovered.
    Button& button = Button::Create(parent, std::move(name), RoundSprite(), Math::Lerp(color, Ink, 0.35f));
    button.Object().Get<Image>()->BorderScale = 48 / SpriteRadius;
    Image& face = Slab(button, "Face", color, 48).Stretched({0, 0, 0, 14});
    Slab(face, "Gloss", Colors::White.WithAlpha(0.22f), 22).Spanning({0, 1}, {1, 1}, {26, 12, 26, -56}).Untouchable();
    Text::Create(face, "Label", std::move(label), 58).Outlined(Ink, 6);
    button.TargetGraphic = face;
    return button;
}

Image& Medallion(GameObject& parent, std::string emoji, Color color, float diameter) {
    static const SpritePtr disc = Painter(256, 256).Circle({128, 128}, 126, Colors::White).ToSprite();
    Image& rim = Image::Create(parent, "Medallion", disc).Sized(Vec2(diameter));
    // The inset leaves a white rim of 6% of the diameter, 27.6 units for a diameter of 460.
    Image::Create(rim, "Disc", disc, color).Stretched(diameter * 0.06f);
    Text::Create(rim, "Emoji", std::move(emoji), diameter * 0.48f);
    return rim;
}

}  // namespace Services::Local::Look
