#pragma once
// MeshRenderer: draws a mesh with one material per sub-mesh (the last material covers any
// sub-mesh beyond the list). Copies share the mesh and the materials.
#include <memory>
#include <vector>

#include "engine/systems/render/Material.h"
#include "engine/base/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)) {
        materials_.push_back(std::move(mat));
    }

    std::shared_ptr<Mesh> mesh;
    bool castShadows = true;

    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }
    // Sets entry `index` (0 by default), growing the list as needed.
    void SetMaterial(std::shared_ptr<Material> m, int index = 0);
    // The material of entry `index` (the last one past the end), or nullptr.
    Material* GetMaterial(int index = 0) const;
    // Gives this renderer its own copy of entry `index` and returns it, for per-object changes.
    Material* MaterialInstance(int index = 0);

    static void Describe(ClassInfo<MeshRenderer>& c);

private:
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace eng
