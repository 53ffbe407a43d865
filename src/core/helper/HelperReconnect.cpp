#include "core/entry/Game.h"
#include "core/helper/Helper.h"
#include "core/helper/Log.h"

namespace orvessa {

namespace {

Game* Entry(const char* who) {
  auto* entry = dynamic_cast<Game*>(KSGame::Instance());
  if (!entry) Log::Error("{0}: no entry component to run the flow on", who);
  return entry;
}

}  // namespace

void Helper::StartReconnect() {
  if (Game* entry = Entry("Helper.StartReconnect")) entry->StartReconnect();
}

void Helper::StartReconnectGate() {
  if (Game* entry = Entry("Helper.StartReconnectGate")) {
    entry->StartRoutine(entry->OnEnterReconnectGate());
  }
}

}  // namespace orvessa
