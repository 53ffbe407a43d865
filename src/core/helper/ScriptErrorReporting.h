#pragma once

namespace orvessa {

// Routes every script error that the binding layer catches (failed LuaFunction calls, table
// reads, delegates, routines) to Helper::HandleException with an empty tag: one error line
// and the on-screen warning. Replaces whatever reporter was installed before; idempotent.
// The Lua host calls it once, before the first script runs.
void InstallScriptErrorReporting();

}  // namespace orvessa
