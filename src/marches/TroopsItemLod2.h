#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class MapBiology;
class ProceduralBase;
class Tilod2item;

// The manager of the far-zoom symbols, a component singleton: makes a creature's symbol record
// and its symbol object (a flag tinted by relation, with the own player's portrait on its head
// part), finds records by id and destroys them. A record joins `tilod2Items` once its object has
// arrived from the asset cache; until then the manager keeps the load pending, and a Destroy of
// the id in between cancels it so that no symbol outlives its creature. Main thread only.
class TroopsItemLod2 : public ComponentSingleton<TroopsItemLod2> {
  ENGINE_COMPONENT(TroopsItemLod2)

 public:
  using CreateCallback = std::function<void(const std::shared_ptr<Tilod2item>& item)>;
  using ObjectCallback = std::function<void(engine::SceneObject* obj)>;

  // Fills the flag tints by relation, once.
  void Init();

  // A new record for the creature (its data's id and speed, its unit type and path points, and
  // its remaining points against server time while it moves), handed to `callback` at once;
  // its symbol object is requested and the record joins the list when that arrives. No
  // creature: `callback` gets none and an error line follows; a creature without data: an
  // error line and no call; a listed record of the id, or no manager: `callback` gets none.
  static void Create(MapBiology* mapBiology, const CreateCallback& callback);
  // An instance of the symbol template from the asset cache, placed at local zero under
  // `troopsItemLod2Root`, shown and handed to `a`; a load that yields no scene object is
  // ignored.
  void CreateTroopsItemLod2Obj(ObjectCallback a);

  // A listed record of the id; the first listed one, or none.
  bool IsExist(int64_t id) const;
  std::shared_ptr<Tilod2item> Get(int64_t id) const;
  // Get on the manager; none without one.
  static std::shared_ptr<Tilod2item> GetTroopsItemLod2(int64_t id);
  // The symbol object of the id's listed record; none without record or object.
  static engine::SceneObject* GetTroopsItemLod2Obj(int64_t id);

  // For an id above 0: cancels the id's pending symbol loads, then the last listed record of
  // the id gives its symbol object back to the asset cache, is reset and leaves the list.
  static void Destroy(int64_t id);
  // Every pending load is cancelled and every listed record treated as Destroy treats one.
  static void DestroyAll();
  // Gives a symbol object back to the asset cache; nothing for none.
  void DestroyTroopsItemLod2Obj(engine::SceneObject* obj);

  // The march manager's zoom-level relay: `currLod` takes the new level.
  void OnLodChanged(int32_t oldLv, int32_t newLv);

  // The records whose symbol object has arrived, oldest first.
  std::vector<std::shared_ptr<Tilod2item>> tilod2Items;
  // The template of a symbol object.
  std::string troopsItemLod2Path = "Prefabs/MapFlag/SymTroop.prefab";
  // The parent of every symbol object.
  engine::Ref<engine::Transform> troopsItemLod2Root;
  // Flag tint by relation; other relations tint white.
  std::map<int32_t, engine::Color> colorDict;
  // Init has run.
  bool isInit = false;
  // The current zoom level, set by the march manager on every zoom-level change.
  int32_t currLod = 0;

 private:
  // A record whose symbol object is on its way.
  struct PendingSymbol {
    std::shared_ptr<Tilod2item> item;
    std::weak_ptr<ProceduralBase> creature;
    engine::Vector3 startPosition;
    // Destroy or DestroyAll came first: the object goes back as it arrives.
    bool cancelled = false;
  };

  // An instance of the symbol template placed under the root and shown, or none, to `done`.
  void InstantiateSymbol(ObjectCallback done);

  // Step by step, what the arrival of a record's symbol object does.
  void OnSymbolArrived(const std::shared_ptr<PendingSymbol>& pending, engine::SceneObject* obj);
  // Takes the pending load out of the pending list; false when it was cancelled meanwhile.
  bool TakePending(const std::shared_ptr<PendingSymbol>& pending);
  // Cancels every pending load of the id (every one for an id of 0).
  void CancelPending(int64_t id);
  // Gives the record's object back, resets it; the caller removes it from the list.
  void DestroyRecord(Tilod2item& item);

  std::vector<std::shared_ptr<PendingSymbol>> m_pendingSymbols;
};

}  // namespace orvessa
