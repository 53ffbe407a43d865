#include "core/lua/ScriptBindingList.h"

#include <gtest/gtest.h>

#include "platform/lua/LuaState.h"

namespace {

// Each installer leaves its mark in the state it installs into, so the marks tell which ran,
// how often and in what order.
void InstallA(lua::LuaState& state) {
  state.DoString("trace = (trace or '') .. 'A'");
}
void InstallB(lua::LuaState& state) {
  state.DoString("trace = (trace or '') .. 'B'");
}
void InstallC(lua::LuaState& state) {
  state.DoString("trace = (trace or '') .. 'C'");
}

std::string TraceAfterInstalling(const orvessa::ScriptBindingList& list) {
  lua::LuaState state;
  list.InstallInto(state);
  const lua::Value trace = state.GetGlobal("trace");
  return trace.IsNil() ? "" : trace.AsString();
}

TEST(ScriptBindingList, InstallsInTheOrderAdded) {
  orvessa::ScriptBindingList list;
  list.Add(InstallC);
  list.Add(InstallA);
  list.Add(InstallB);
  EXPECT_EQ(TraceAfterInstalling(list), "CAB");
}

// A subsystem registered twice must not bind its classes twice: a class bound again would get
// its functions a second time as overloads.
TEST(ScriptBindingList, AnInstallerAddedAgainKeepsItsFirstPlaceAndRunsOnce) {
  orvessa::ScriptBindingList list;
  list.Add(InstallA);
  list.Add(InstallB);
  list.Add(InstallA);
  list.Add(InstallC);
  list.Add(InstallB);
  EXPECT_EQ(TraceAfterInstalling(list), "ABC");
}

TEST(ScriptBindingList, EveryStateGetsTheWholeList) {
  orvessa::ScriptBindingList list;
  EXPECT_EQ(TraceAfterInstalling(list), "");
  list.Add(InstallA);
  list.Add(InstallB);
  EXPECT_EQ(TraceAfterInstalling(list), "AB");
  EXPECT_EQ(TraceAfterInstalling(list), "AB");
}

}  // namespace
