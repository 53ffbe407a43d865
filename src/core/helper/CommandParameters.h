#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

// Reads the parameter table of one script command. Each read leaves its output untouched when
// the key or item is absent, and answers false when it is present with the wrong kind: that
// has already been reported as one warning naming the command and the parameter (never the
// value, which may be anything a script built), and the command does nothing. Parameters that
// are neither a table nor nil fail every read, reported once at the first; a command that reads
// no parameter runs whatever was passed.
class ORVESSA_INTERNAL CommandParameters {
 public:
  CommandParameters(std::string command, const lua::Value& parameters);

  // False when the parameters are neither a table nor nil: reported once, at the first ask.
  bool IsUsable() const;

  // Named entries.
  bool Text(const std::string& key, std::string& out) const;
  bool Number(const std::string& key, float& out) const;
  bool Flag(const std::string& key, bool& out) const;
  bool Function(const std::string& key, lua::LuaFunction& out) const;

  // The array items 1, 2, ... up to the table's length, each of the kind named; a wrong item
  // leaves `out` empty. Texts take strings and whole numbers (as Lua's own text coercion
  // does for identifiers); vectors are {x = , y = , z = } or {x, y, z}.
  bool Texts(std::vector<std::string>& out) const;
  bool Integers(std::vector<int32_t>& out) const;
  bool Vectors(std::vector<engine::Vector3>& out) const;
  // The raw items, for the callers that judge them themselves.
  std::vector<lua::Value> Items() const;

  // The warning for a wrong-kind parameter: "Helper.DoCmd <command>: parameter <what> is a
  // <kind>, not <expected>; nothing is done".
  void ReportKind(const std::string& what, const lua::Value& value, const char* expected) const;

  const std::string& Command() const { return command_; }

 private:
  std::string command_;
  lua::LuaTable table_;
  lua::Value stray_;  // the parameters when they are neither a table nor nil
  bool usable_ = true;
  mutable bool reported_ = false;
};

}  // namespace orvessa
