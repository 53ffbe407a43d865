#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "world/grid/TapGridHelper.h"

namespace orvessa_testing {

// Placement grids made the way the game makes them: a template whose root carries a mesh filter,
// a mesh renderer and the grid (its line template a child "Line"), instantiated into the scene,
// where enabling builds it. The scripts reach each grid copy as a global.
class TapGridHelperFixture : public ScriptFixture {
 protected:
  // The template's grid fields besides "_lineTemplate", as JSON members ("_width": 2, ...).
  // `rootMembers` go on the template's root object ("active": false, ...).
  engine::SceneObject* MakeGrid(const std::string& global, const std::string& gridFields = {},
                                const std::string& rootMembers = {}) {
    const std::string fields = R"("_lineTemplate": {"ref": "Line", "component": "LineRenderer"})" +
                               (gridFields.empty() ? std::string() : ", " + gridFields);
    return MakeFromTemplate(global, R"({"format": 1, "root": {"name": "Grid", )" +
                                        (rootMembers.empty() ? "" : rootMembers + ", ") +
                                        R"("components": [
          {"type": "MeshFilter"}, {"type": "MeshRenderer"},
          {"type": "TapGridHelper", "fields": {)" +
                                        fields + R"(}}],
        "children": [{"name": "Line", "components": [{"type": "LineRenderer"}]}]}})");
  }

  // A copy of the template in `text`, known to the scripts as `global`.
  engine::SceneObject* MakeFromTemplate(const std::string& global, const std::string& text) {
    engine::SceneObject* original =
        engine::TemplateAsset::Load("grid", "template 'grid'", text, resolver_);
    if (!original) {
      ADD_FAILURE() << "the grid template did not load";
      return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(original);
    state_.SetGlobal(global, lua::Value(copy->GetComponent<orvessa::TapGridHelper>()));
    return copy;
  }

  // The grid lines shown: line renderers below the grid whose objects are active themselves
  // (the template's own line is put away once the grid is built; pooled lines are inactive).
  static std::vector<engine::LineRenderer*> ShownLines(const engine::SceneObject& grid) {
    std::vector<engine::LineRenderer*> shown;
    for (engine::LineRenderer* line : grid.GetComponentsInChildren<engine::LineRenderer>(true)) {
      if (line->GetSceneObject()->ActiveSelf() && line->GetSceneObject() != &grid) {
        shown.push_back(line);
      }
    }
    return shown;
  }

  // Every line object below the grid, shown or not, the template's own included.
  static size_t LineObjects(const engine::SceneObject& grid) {
    return grid.GetComponentsInChildren<engine::LineRenderer>(true).size();
  }

  static engine::Mesh* QuadOf(const engine::SceneObject& grid) {
    const auto* filter = grid.GetComponent<engine::MeshFilter>();
    return filter ? filter->GetMesh() : nullptr;
  }

  // How many live objects of the type (by type name) the store holds.
  static size_t StoreCount(const char* typeName) {
    size_t count = 0;
    for (engine::Object* object : engine::ObjectStore::Current()->All()) {
      if (std::string(object->TypeName()) == typeName) ++count;
    }
    return count;
  }

  // Assets the templates may name ({"asset": path}).
  engine::AssetResolver resolver_ = [this](const std::string& path) -> engine::Object* {
    for (const auto& [name, asset] : assets_) {
      if (name == path) return asset;
    }
    return nullptr;
  };
  std::vector<std::pair<std::string, engine::Object*>> assets_;
};

}  // namespace orvessa_testing
