/*
 * Manages the material list, where reading past the end falls back to the last entry and writing
 * past it grows the list.
 */
#include "engine/systems/render/MeshRenderer.h"

#include "engine/scene/FieldCodec.h"

namespace eng {

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m, int index) {
    if (index < 0) return;
    // New slots are filled with the same material, so no gap is left null by the growth.
    if (int(materials_.size()) <= index) materials_.resize(index + 1, m);
    materials_[index] = std::move(m);
}

Material* MeshRenderer::GetMaterial(int index) const {
    if (materials_.empty() || index < 0) return nullptr;
    return materials_[std::min<size_t>(index, materials_.size() - 1)].get();
}

Material* MeshRenderer::MaterialInstance(int index) {
    if (materials_.empty() || index < 0) return nullptr;
    size_t i = std::min<size_t>(index, materials_.size() - 1);
    // Each call clones again and replaces the entry, so keep the returned pointer instead of
    // calling repeatedly.
    if (materials_[i]) materials_[i] = materials_[i]->Clone();
    return materials_[i].get();
}

void MeshRenderer::Describe(ClassInfo<MeshRenderer>& c) {
    c.Field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace eng
