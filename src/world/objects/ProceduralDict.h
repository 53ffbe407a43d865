#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "world/objects/ProceduralBase.h"

namespace orvessa {

// A named group of streamed objects by id (the world keeps one per creature group: "Effect",
// "Creature"). Main thread only.
class ProceduralDict {
 public:
  using Entries = std::map<int64_t, std::shared_ptr<ProceduralBase>>;

  ProceduralDict() = default;

  ORVESSA_PROPERTY const Entries& Children() const { return _dict; }

  // Stores `p` under its id; an id already present is overwritten after a warning. Null is
  // refused with an error line.
  void Add(const std::shared_ptr<ProceduralBase>& p);
  // Removes the entry under `p`'s id, whatever object is stored there.
  void Remove(const std::shared_ptr<ProceduralBase>& p);
  void RemoveByID(int64_t id);
  // The object stored under `id`, or none.
  std::shared_ptr<ProceduralBase> Get(int64_t id) const;
  void ClearAll();

 private:
  Entries _dict;
};

}  // namespace orvessa
