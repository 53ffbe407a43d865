#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "battle/PlotItem.h"
#include "overlays/MapMarkMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

// The arena's and dungeon's slots and the path-end arrow, as the tests look at them.
struct BattleMgrTestAccess {
  static const std::vector<std::shared_ptr<PlotItem>>& Slots(const ArenaMgr& manager) {
    return manager.plots();
  }
  static const std::vector<std::shared_ptr<PlotItem>>& Slots(const DungeonMgr& manager) {
    return manager.plots();
  }
  // A slot of the index cloned from the template under the manager's root at the local
  // position, as the scene's slot creation makes one.
  template <class Manager>
  static std::shared_ptr<PlotItem> AddSlot(Manager& manager, engine::SceneObject* slotTemplate,
                                           int32_t idx, const engine::Vector3& localPosition) {
    return manager.registry_.AppendPlot(slotTemplate, manager.TroopsRoot.Get(),
                                        "plot_" + std::to_string(idx), idx,
                                        std::is_same_v<Manager, ArenaMgr> ? 0 : 1, localPosition,
                                        engine::Vector3(4.0f, 4.0f, 1.0f));
  }
  // Where the path-end arrow stands while it is shown; none while it is hidden.
  static std::optional<engine::Vector3> PathArrowPosition(const MapMarkMgr& manager) {
    const engine::SceneObject* arrow = manager.GetMarkObj(MapMarkMgr::EnumMarkType::PathArrow);
    if (!arrow || !arrow->ActiveSelf()) return std::nullopt;
    return arrow->GetTransform()->LocalPosition();
  }
};

}  // namespace orvessa

namespace battle_slot_test {

// A slot template as the scene's editor makes it: "selectPlot" (with a sprite), "add",
// "vfxReady", "bgL" and "bgR" under "plot". Inactive, as a template in a scene is.
inline engine::SceneObject* MakeSlotTemplate() {
  engine::SceneObject* plot = engine::SceneObject::Create("plot");
  for (const char* name : {"selectPlot", "add", "vfxReady", "bgL", "bgR"}) {
    engine::SceneObject* child = engine::SceneObject::Create(name);
    child->GetTransform()->SetParent(plot->GetTransform(), false);
    if (std::string(name) == "selectPlot") child->AddComponent<engine::SpriteRenderer>();
    // The editor leaves the add button hidden; the slot shows it.
    if (std::string(name) == "add") child->SetActive(false);
  }
  plot->SetActive(false);
  return plot;
}

inline engine::SceneObject* Child(const orvessa::PlotItem& plot, const char* name) {
  engine::Transform* child = plot.plotObjTran ? plot.plotObjTran->Find(name) : nullptr;
  return child ? child->GetSceneObject() : nullptr;
}

inline bool ChildShown(const orvessa::PlotItem& plot, const char* name) {
  const engine::SceneObject* child = Child(plot, name);
  return child && child->ActiveSelf();
}

// The select marker's world position and colour.
inline engine::Vector3 MarkerPosition(const orvessa::PlotItem& plot) {
  return plot.selectPlotTran ? plot.selectPlotTran->Position() : engine::Vector3();
}
inline engine::Color MarkerColor(const orvessa::PlotItem& plot) {
  const auto* sprite =
      plot.selectPlotTran
          ? plot.selectPlotTran->GetSceneObject()->GetComponent<engine::SpriteRenderer>()
          : nullptr;
  return sprite ? sprite->GetColor() : engine::Color();
}

}  // namespace battle_slot_test
