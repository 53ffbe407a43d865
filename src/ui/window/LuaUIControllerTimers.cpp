// The window-script timers of LuaUIController.

#include <algorithm>
#include <utility>

#include "core/settings/AppDefine.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Time.h"
#include "ui/window/LuaUIController.h"

namespace orvessa {

// listsClaimed_ pairs each claim with one ReturnLists; after that return, a later schedule claims
// a new set.
void LuaUIController::EnsureLists() {
  if (listsClaimed_) return;
  ListOfInvokeOnUpdate = NewInvokeOpList();
  InsertOfInvokeOnUpdate = NewInvokeOpList();
  ListOfInvokeOnFixedUpdate = NewInvokeOpList();
  InsertOfInvokeOnFixedUpdate = NewInvokeOpList();
  listsClaimed_ = true;
}

void LuaUIController::ReturnLists() {
  if (!listsClaimed_) return;
  ReturnInvokeOpList(ListOfInvokeOnUpdate);
  ReturnInvokeOpList(InsertOfInvokeOnUpdate);
  ReturnInvokeOpList(ListOfInvokeOnFixedUpdate);
  ReturnInvokeOpList(InsertOfInvokeOnFixedUpdate);
  listsClaimed_ = false;
}

// Everything is queued in the pending list and never put straight into the active one, which a
// pass may be walking; the next ServeTimers merges it.
void LuaUIController::Insert(bool fixedList, lua::Value callback,
                             std::shared_ptr<ReturnBoolFunc> predicate, const lua::Value& args,
                             double dueTime, float interval, int flag) {
  if (callback.IsNil() && !predicate) return;
  std::unique_ptr<InvokeOpData> entry = InvokeOpData::NewByPool();
  entry->flag = flag;
  entry->args = args;
  entry->startTime = dueTime;
  // One-shot timers pass -1, which becomes 0: if the callback asks to stay, the due time does not
  // move and it is called again in the next pass.
  entry->loopInterval = std::max(interval, 0.0F);
  if (predicate) {
    entry->boolfunc = std::move(predicate);
  } else if (callback.GetKind() == lua::Value::Kind::String) {
    // Looked up now: a function the table gains later is not seen.
    if (_luaTable.IsValid()) entry->luafunc = _luaTable.Get(callback.AsString()).AsFunction();
  } else if (callback.GetKind() == lua::Value::Kind::Function) {
    entry->luafunc = callback.AsFunction();
  }
  // A name that finds no function is queued all the same; RunPass drops it when due, uncalled.
  entry->isLuaFunc = !entry->luafunc.IsEmpty();
  // Kept as given, so a timer made by name is cancelled by that name.
  entry->callbakFunc = std::move(callback);
  EnsureLists();
  (fixedList ? InsertOfInvokeOnFixedUpdate : InsertOfInvokeOnUpdate).push_back(std::move(entry));
}

void LuaUIController::InvokeOnUpdate(const lua::Value& callback, float seconds) {
  InvokeOnUpdate(callback, lua::Value(), seconds);
}

void LuaUIController::InvokeOnUpdate(const lua::Value& callback, const lua::Value& args,
                                     float seconds) {
  Insert(false, callback, nullptr, args, engine::Time::RealtimeSinceStartupAsDouble() + seconds,
         -1.0F, OpFlagInsert);
}

void LuaUIController::InvokeOnUpdate(std::shared_ptr<ReturnBoolFunc> predicate,
                                     const lua::Value& args, float seconds) {
  if (!predicate) return;
  Insert(false, lua::Value(), std::move(predicate), args,
         engine::Time::RealtimeSinceStartupAsDouble() + seconds, -1.0F, OpFlagInsert);
}

void LuaUIController::InvokeOnLoop(const lua::Value& callback, const lua::Value& args,
                                   float seconds) {
  Insert(false, callback, nullptr, args, engine::Time::RealtimeSinceStartupAsDouble() + seconds,
         seconds, OpFlagInsert);
}

void LuaUIController::CancelInvokeOnUpdate(const lua::Value& callback) {
  if (!callback.IsNil()) {
    // Merge looks only at the flag and the callback of a removal, so the due time and interval
    // here are fillers.
    Insert(false, callback, nullptr, lua::Value(), 0.0, 0.0F, OpFlagRemove);
    return;
  }
  EnsureLists();
  InvokeOpList pending = std::move(InsertOfInvokeOnUpdate);
  InsertOfInvokeOnUpdate = NewInvokeOpList();
  // Timers not yet merged are dropped on the spot, while removals asked for earlier stay queued.
  for (auto& entry : pending) {
    if (entry->flag == OpFlagInsert) {
      InvokeOpData::ReturnPool(std::move(entry));
    } else {
      InsertOfInvokeOnUpdate.push_back(std::move(entry));
    }
  }
  ReturnInvokeOpList(pending);
  const InvokeOpList& active = updatePass_ ? *updatePass_ : ListOfInvokeOnUpdate;
  // Active timers are not erased here, since this may be called from a callback in the middle of a
  // pass. Each gets a removal request instead, and a timer scheduled after this call stands behind
  // those requests in the queue and survives.
  for (const auto& timer : active) {
    if (!timer) continue;
    std::unique_ptr<InvokeOpData> cancel = InvokeOpData::NewByPool();
    cancel->flag = OpFlagRemove;
    cancel->callbakFunc = timer->callbakFunc;
    cancel->boolfunc = timer->boolfunc;
    cancel->loopInterval = 0.0F;
    InsertOfInvokeOnUpdate.push_back(std::move(cancel));
  }
}

void LuaUIController::InvokeOnFixedUpdate(const lua::Value& callback, float seconds) {
  InvokeOnFixeUpdate(callback, lua::Value(), seconds);
}

void LuaUIController::InvokeOnFixeUpdate(const lua::Value& callback, const lua::Value& args,
                                         float seconds) {
  Insert(false, callback, nullptr, args, engine::Time::TimeAsDouble() + seconds, -1.0F,
         OpFlagInsert);
}

void LuaUIController::InvokeOnFixedLoop(const lua::Value& callback, const lua::Value& args,
                                        float seconds) {
  Insert(true, callback, nullptr, args, engine::Time::TimeAsDouble() + seconds, seconds,
         OpFlagInsert);
}

void LuaUIController::CancelInvokeOnFixedUpdate(const lua::Value& callback) {
  if (callback.IsNil()) return;
  Insert(true, callback, nullptr, lua::Value(), 0.0, 0.0F, OpFlagRemove);
}

// Requests are applied in the order they were made: insert A, remove A, insert A leaves only the
// last A. A removal takes out every active timer of its callback, and one that matches nothing is
// simply dropped.
void LuaUIController::Merge(InvokeOpList& active, InvokeOpList& pending) {
  for (auto& request : pending) {
    if (request->flag == OpFlagInsert) {
      active.push_back(std::move(request));
      continue;
    }
    for (auto at = active.begin(); at != active.end();) {
      if ((*at)->SameCallback(*request)) {
        InvokeOpData::ReturnPool(std::move(*at));
        at = active.erase(at);
      } else {
        ++at;
      }
    }
    InvokeOpData::ReturnPool(std::move(request));
  }
  pending.clear();
}

bool LuaUIController::RunPass(InvokeOpList& active, double now,
                              const engine::Ref<LuaUIController>& owner) {
  // Each timer is called at most once per pass. A loop of 2 seconds due at 12 and first served at
  // 17 moves to 14, 16 and then 18 in three successive passes, so missed calls are caught up one
  // by one.
  for (size_t i = 0; i < active.size();) {
    InvokeOpData& entry = *active[i];
    if (entry.startTime > now) {
      ++i;
      continue;
    }
    bool stays = false;
    if (entry.isLuaFunc) {
      stays = entry.luafunc.Call1(entry.args);
    } else if (entry.boolfunc) {
      stays = (*entry.boolfunc)(entry.args);
    }
    // The callback may have destroyed the window (DestroyImmediate from a script): its other
    // timers are not called.
    if (!owner) return false;
    AppDefine::PrefileUpdateRefresh(2);
    if (stays) {
      entry.startTime += entry.loopInterval;
      ++i;
    } else {
      InvokeOpData::ReturnPool(std::move(active[i]));
      // The next entry slides into slot i, so the index stays.
      active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return true;
}

// A pass runs on a list taken out of the controller, so that a callback that destroys the
// window at once (returning the lists) cannot pull the list from under the pass. The pass
// watches the controller through a handle: once a callback has destroyed it, nothing of the
// controller is touched again and the pass's timers go back to the pool uncalled.
void LuaUIController::ServeTimers(bool fixedList) {
  EnsureLists();
  InvokeOpList& active = fixedList ? ListOfInvokeOnFixedUpdate : ListOfInvokeOnUpdate;
  Merge(active, fixedList ? InsertOfInvokeOnFixedUpdate : InsertOfInvokeOnUpdate);
  if (active.empty()) return;
  InvokeOpList pass = std::move(active);
  active = InvokeOpList();
  // The list in the controller is empty during the pass, so CancelInvokeOnUpdate(nil) needs this
  // pointer to reach the running timers. It is cleared before the local list goes out of scope.
  if (!fixedList) updatePass_ = &pass;
  const engine::Ref<LuaUIController> owner(this);
  const bool alive = RunPass(pass, engine::Time::RealtimeSinceStartupAsDouble(), owner);
  if (!alive) {
    ReturnInvokeOpList(pass);
    return;
  }
  updatePass_ = nullptr;
  AppDefine::PrefileUpdateRefresh(1);
  // A callback may have led to ReturnLists while the controller itself lived on; the timers then
  // go to the pool instead of into an unclaimed list.
  if (listsClaimed_) {
    (fixedList ? ListOfInvokeOnFixedUpdate : ListOfInvokeOnUpdate) = std::move(pass);
  } else {
    ReturnInvokeOpList(pass);
  }
}

void LuaUIController::OnTick() {
  ServeTimers(false);
}

// A fixed-rate pass does not set updatePass_, so a CancelInvokeOnUpdate(nil) made from one of its
// callbacks reads the controller's own per-frame list.
void LuaUIController::OnFixedStep() {
  ServeTimers(true);
}

}  // namespace orvessa
