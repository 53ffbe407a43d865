#include "world/objects/SightRecord.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "world/objects/ProceduralBase.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

namespace sight_record_detail {

// The hook classes the walk knows. A class named here must keep the hooks it is filed under:
// the checks below fail to compile when one of them declares its own ChangeInSight or
// IsNeedGenerate.
template <class T>
constexpr bool kRunsBaseChangeInSight =
    std::is_same_v<decltype(&T::ChangeInSight), void (ProceduralBase::*)(bool)>;
template <class T>
constexpr bool kRunsElementChangeInSight =
    std::is_same_v<decltype(&T::ChangeInSight), void (ProceduralElememt::*)(bool)>;
template <class T>
constexpr bool kRunsBaseIsNeedGenerate =
    std::is_same_v<decltype(&T::IsNeedGenerate), bool (ProceduralBase::*)() const>;

static_assert(kRunsBaseChangeInSight<ProceduralLua> && kRunsBaseIsNeedGenerate<ProceduralLua>);
static_assert(kRunsElementChangeInSight<ProceduralElememt> &&
              kRunsBaseIsNeedGenerate<ProceduralElememt>);

// Records per block: a block of 32-byte records fills a few pages.
constexpr std::size_t kRecordsPerBlock = 512;

struct Table {
  std::vector<std::unique_ptr<SightRecord[]>> blocks;
  // Freed and never used records; the last one is handed out next.
  std::vector<SightRecord*> free;
};

// Never destroyed: objects that static storage holds may go after every other static.
Table& TheTable() {
  static Table* const table = new Table();
  return *table;
}

}  // namespace sight_record_detail

SightRecord::Hooks SightRecord::HooksOf(const ProceduralBase& object) {
  const std::type_info& type = typeid(object);
  if (type == typeid(ProceduralElememt)) return Hooks::Element;
  if (type == typeid(ProceduralBase) || type == typeid(ProceduralLua)) return Hooks::Base;
  return Hooks::Own;
}

SightRecord* SightRecordTable::Take() {
  sight_record_detail::Table& table = sight_record_detail::TheTable();
  if (table.free.empty()) {
    auto block = std::make_unique<SightRecord[]>(sight_record_detail::kRecordsPerBlock);
    // Handed out in address order, so that objects made one after another read in order.
    for (std::size_t i = sight_record_detail::kRecordsPerBlock; i-- > 0;) {
      table.free.push_back(&block[i]);
    }
    table.blocks.push_back(std::move(block));
  }
  SightRecord* const record = table.free.back();
  table.free.pop_back();
  return record;
}

void SightRecordTable::Give(SightRecord* record) {
  if (!record) return;
  *record = SightRecord();
  sight_record_detail::TheTable().free.push_back(record);
}

}  // namespace orvessa
