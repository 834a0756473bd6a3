/*
 * Holds a mesh with its materials by slot, and hands the draw list one entry per slot of the mesh.
 */
#include "engine/render/MeshRenderer.h"

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr material)
    : Shape(std::move(shape)), Materials{std::move(material)} {}

MaterialPtr MeshRenderer::GetMaterial(int slot) const {
    // The cast turns a negative slot into a huge number, so it also gives null.
    return size_t(slot) < Materials.size() ? Materials[slot] : nullptr;
}

void MeshRenderer::SetMaterial(MaterialPtr material, int slot) {
    // Slots skipped over stay null and are drawn with the plain material.
    if (size_t(slot) >= Materials.size()) Materials.resize(slot + 1);
    Materials[slot] = std::move(material);
}

Material& MeshRenderer::OwnMaterial(int slot) {
    if (!GetMaterial(slot)) SetMaterial(Material{}.Share(), slot);
    // The copy still shares its textures, because only their pointers are copied.
    if (Materials[slot].use_count() > 1) Materials[slot] = Materials[slot]->Share();
    return *Materials[slot];
}

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh the box is a single point at the object.
    return (Shape ? Shape->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list, const Camera&) {
    // Static because the list is given its bare address, which must outlast this call.
    static const Material plain;
    for (int slot = 0; Shape && slot < int(Shape->Slots().size()); ++slot) {
        const MaterialPtr material = GetMaterial(slot);
        list.AddMesh(
            {Shape.get(), slot, material ? material.get() : &plain, Object().WorldMatrix(), _tint, CastsShadow});
    }
}
