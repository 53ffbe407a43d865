#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvessa {

class BuildEntity;

// The buildings of one city, in the order they were added and by building id, and whether the
// city's buildings are shown. A hidden group remembers the real time (seconds since start) it
// was hidden at, so that the building manager can free it once it has been unused long enough.
// Main thread only.
class BuildsGroup {
 public:
  // Shown, never hidden.
  explicit BuildsGroup(int64_t cityId);

  // The buildings in the order they were added.
  std::vector<std::shared_ptr<BuildEntity>> Children;
  // The same buildings by id.
  std::map<int64_t, std::shared_ptr<BuildEntity>> dict;
  int64_t cityID = 0;
  // Real time since start when the group stopped being shown; -1 while shown.
  float unusedTime = -1.0f;
  bool isUsing = true;

  // The building with that id, or none.
  std::shared_ptr<BuildEntity> Get(int64_t id) const;
  // Adds the building; an id already present keeps its entity.
  void Add(const std::shared_ptr<BuildEntity>& entity);
  // Drops the building from the list and the map.
  void Remove(int64_t id);
  // Empties the list and the map.
  void RemoveAll();
  // Destroys every building's scene object, in list order.
  void HideAll();
  // The freeing test: true when the group has been hidden for at least 60 s of real time;
  // such a group has then destroyed its buildings' scene objects and forgotten them.
  bool Check();
  // Whether the group is shown; setting it stamps (false) or clears (true) the unused time.
  bool IsUsing() const { return isUsing; }
  void SetIsUsing(bool value);
  // Hidden as of now.
  void Unload();
  // Empties the list (an object pool's hook).
  void OnEnterPool();
};

}  // namespace orvessa
