#include <string>

#include <gtest/gtest.h>

#include "core/helper/ConfigRegistry.h"
#include "platform/lua/LuaTable.h"
#include "support/LogCapture.h"

namespace {

using orvessa::ConfigKey;
using orvessa::ConfigRegistrar;
using orvessa::ConfigRegistry;
using orvessa::ConfigTable;
using orvessa::ConfigValueKind;

// A registry of its own, so the shared one keeps only the subsystems' names.
TEST(ConfigRegistry, ANameIsKeptByItsFirstRegistrantAndASecondOneIsAnError) {
  testing_support::LogCapture log;
  ConfigRegistry registry;
  std::string ran;
  const auto handler = [&ran](const char* who) {
    return ConfigKey{ConfigValueKind::Integer,
                     [&ran, who](const std::string&, const lua::LuaTable&) { ran = who; }};
  };

  ConfigRegistrar("first", registry).Game("Probe_Log", handler("first"));
  // The same registrant again (its subsystem registered twice) changes nothing, quietly.
  ConfigRegistrar("first", registry).Game("Probe_Log", handler("again"));
  EXPECT_EQ(registry.KeyRegistrations("Probe_Log"), 1u);
  EXPECT_EQ(log.Count(), 0u);

  ConfigRegistrar("second", registry).Show("Probe_Log", handler("second"));
  EXPECT_EQ(registry.KeyRegistrations("Probe_Log"), 2u);
  EXPECT_TRUE(
      log.Contains("Helper configuration key 'Probe_Log' of second is already "
                   "registered by first; the first registration stays."));
  EXPECT_EQ(registry.KeyKind("Probe_Log"), ConfigValueKind::Integer);

  orvessa::ConfigHandlers game;
  orvessa::ConfigHandlers show;
  registry.CopyKeys(ConfigTable::Game, game);
  registry.CopyKeys(ConfigTable::Show, show);
  ASSERT_EQ(game.count("Probe_Log"), 1u);
  EXPECT_TRUE(show.empty());
  game["Probe_Log"]("Probe_Log", lua::LuaTable());
  EXPECT_EQ(ran, "first");

  // Commands follow the same rule; a key and a command may share a name.
  ConfigRegistrar("first", registry).Command("Probe_Log", {});
  ConfigRegistrar("second", registry).Command("Probe_Log", {});
  EXPECT_EQ(registry.CommandRegistrations("Probe_Log"), 2u);
  EXPECT_TRUE(
      log.Contains("Helper command 'Probe_Log' of second is already registered by "
                   "first; the first registration stays."));
  EXPECT_EQ(registry.CommandRegistrations("NoSuchCommand"), 0u);
}

}  // namespace
