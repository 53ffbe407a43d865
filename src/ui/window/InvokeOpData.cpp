/*
 * Recycles timer entries and the lists that hold them through two shared pools. Entries are wiped
 * on their way in, so taking one out needs no reset, and giving a list back first sends its
 * entries to the entry pool. The pools take no lock, so callers stay on one thread.
 */
#include "ui/window/InvokeOpData.h"

#include <utility>

namespace orvessa {

namespace {

constexpr size_t kListRoom = 8;

std::vector<std::unique_ptr<InvokeOpData>>& EntryPool() {
  static std::vector<std::unique_ptr<InvokeOpData>> pool;
  return pool;
}

std::vector<InvokeOpList>& ListPool() {
  static std::vector<InvokeOpList> pool;
  return pool;
}

}  // namespace

bool InvokeOpData::SameCallback(const InvokeOpData& other) const {
  // With a predicate on either side only the pointers count, so a predicate entry never equals a
  // script one.
  if (boolfunc || other.boolfunc) return boolfunc == other.boolfunc;
  return !callbakFunc.IsNil() && callbakFunc == other.callbakFunc;
}

void InvokeOpData::OnEnterPool() {
  callbakFunc = lua::Value();
  boolfunc.reset();
  args = lua::Value();
  startTime = 0.0;
  loopInterval = 1.0F;
  flag = 0;
  luafunc = lua::LuaFunction();
  isLuaFunc = false;
}

std::unique_ptr<InvokeOpData> InvokeOpData::NewByPool() {
  auto& pool = EntryPool();
  if (pool.empty()) return std::make_unique<InvokeOpData>();
  std::unique_ptr<InvokeOpData> entry = std::move(pool.back());
  pool.pop_back();
  return entry;
}

void InvokeOpData::ReturnPool(std::unique_ptr<InvokeOpData> entry) {
  if (!entry) return;
  // Wiped before pooling, which also drops the entry's hold on script values and the predicate.
  entry->OnEnterPool();
  EntryPool().push_back(std::move(entry));
}

int InvokeOpData::PoolCount() {
  return static_cast<int>(EntryPool().size());
}

InvokeOpList NewInvokeOpList() {
  auto& pool = ListPool();
  if (pool.empty()) {
    InvokeOpList list;
    list.reserve(kListRoom);
    return list;
  }
  InvokeOpList list = std::move(pool.back());
  pool.pop_back();
  return list;
}

void ReturnInvokeOpList(InvokeOpList& list) {
  for (auto& entry : list) InvokeOpData::ReturnPool(std::move(entry));
  list.clear();
  ListPool().push_back(std::move(list));
  list = InvokeOpList();
}

}  // namespace orvessa
