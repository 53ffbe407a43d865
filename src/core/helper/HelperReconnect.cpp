#include "core/entry/FlowHook.h"
#include "core/helper/Helper.h"
#include "core/helper/Log.h"

namespace orvessa {

namespace {

// Reports a request the flows could not take because there is no entry to run it on.
void ReportNoEntry(bool started, const char* who) {
  if (!started) Log::Error("{0}: no entry component to run the flow on", who);
}

}  // namespace

void Helper::StartReconnect() {
  const char* who = "Helper.StartReconnect";
  if (FlowHook* flows = FlowHook::For(who)) ReportNoEntry(flows->StartReconnect(), who);
}

void Helper::StartReconnectGate() {
  const char* who = "Helper.StartReconnectGate";
  if (FlowHook* flows = FlowHook::For(who)) ReportNoEntry(flows->StartReconnectGate(), who);
}

}  // namespace orvessa
