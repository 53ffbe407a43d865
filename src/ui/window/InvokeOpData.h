#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Internal.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/Value.h"

namespace orvessa {

// An engine-side timer callback: one value in, whether the timer stays out.
using ReturnBoolFunc = std::function<bool(const lua::Value& args)>;

// One window-script timer, or a request to cancel the timers of a callback. Entries come from
// and go back to one shared pool, so scheduling allocates nothing once the pool is warm.
struct ORVESSA_INTERNAL InvokeOpData {
  // What to call as the script gave it: a Lua function or the name of a function of the
  // window table (nil when an engine predicate is called instead).
  lua::Value callbakFunc;
  // The engine predicate, compared by identity.
  std::shared_ptr<ReturnBoolFunc> boolfunc;
  lua::Value args;
  // Due time, seconds of the clock the timer was scheduled on.
  double startTime = 0.0;
  // Added to startTime each time the callback asks to stay; never below 0.
  float loopInterval = 1.0F;
  int flag = 0;
  // The function resolved when the entry was made.
  lua::LuaFunction luafunc;
  bool isLuaFunc = false;

  // Same callback: the same Lua function or name, or the same predicate.
  bool SameCallback(const InvokeOpData& other) const;
  // Clears every field to a fresh entry's values.
  void OnEnterPool();

  // A pooled entry, else a fresh one.
  static std::unique_ptr<InvokeOpData> NewByPool();
  static void ReturnPool(std::unique_ptr<InvokeOpData> entry);
  // Entries waiting in the pool.
  static int PoolCount();
};

using InvokeOpList = std::vector<std::unique_ptr<InvokeOpData>>;

// Timer lists, claimed from a shared pool with room for 8 entries and given back empty.
InvokeOpList NewInvokeOpList();
void ReturnInvokeOpList(InvokeOpList& list);

}  // namespace orvessa
