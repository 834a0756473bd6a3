/*
 * Places a text in the world by painting its cached layout through the object's world matrix,
 * centred on the object's origin.
 */
#include "engine/ui/TextLabel.h"

#include "engine/ui/QuadSink.h"
#include "engine/ui/TextLayout.h"

TextLabel& TextLabel::Create(GameObject& parent, std::string name, std::string text, float size, Color color) {
    auto& label = parent.Child(std::move(name)).Add<TextLabel>();
    label.Style.Size = size;
    label.SetText(std::move(text));
    label.SetColor(color);
    return label;
}

void TextLabel::Draw(DrawList& list, const Camera& camera) {
    QuadSink sink(list, Object().WorldMatrix(), &camera);
    LayoutIn(Box).Paint(sink, {}, _color);
}
