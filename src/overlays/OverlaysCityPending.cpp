// Placeholders until the city's overlay components land (helper "city" replaces this file).
#include <memory>

#include "overlays/LodAutoVisible.h"
#include "overlays/LodElement.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"

namespace orvessa {

// The type has a working factory although its methods are empty, so the component can be created
// and then has no effect of its own.
const engine::TypeInfo& TileCollideItem::StaticType() {
  static const engine::TypeInfo type("TileCollideItem", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TileCollideItem>(); });
  return type;
}
// These empty bodies let callers link against the item; a call changes no position or scale and
// enters the item nowhere.
void TileCollideItem::ResetInitLocalPos() {}
void TileCollideItem::SetScale(float /*scale*/) {}
void TileCollideItem::AddSelf() {}
void TileCollideItem::RemoveSelf() {}

const engine::TypeInfo& LodAutoVisible::StaticType() {
  // The parent named here is LodBase, not Behaviour, and has to agree with the C++ base class.
  static const engine::TypeInfo type("LodAutoVisible", &LodBase::StaticType(),
                                     [] { return std::make_unique<LodAutoVisible>(); });
  return type;
}
void LodAutoVisible::UpdateLod() {}
void LodAutoVisible::SetShowObjectVisible(bool /*visible*/) {}

const engine::TypeInfo& LodElement::StaticType() {
  static const engine::TypeInfo type("LodElement", &LodBase::StaticType(),
                                     [] { return std::make_unique<LodElement>(); });
  return type;
}

// The item is dropped, so the manager keeps no pointer to it.
void TileCollideManager::Add(TileCollideItem* /*item*/) {}

}  // namespace orvessa
