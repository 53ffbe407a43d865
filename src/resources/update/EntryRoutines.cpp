#include "resources/update/EntryRoutines.h"

#include <string>
#include <utility>

#include "core/entry/KSGame.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

engine::RoutineHandle StartOnEntry(std::string_view who, engine::Routine routine) {
  KSGame* entry = KSGame::Instance();
  if (!entry) {
    engine::Debug::LogError(std::string(who) + ": there is no entry component to run on");
    return {};
  }
  return entry->StartRoutine(std::move(routine));
}

}  // namespace orvessa
