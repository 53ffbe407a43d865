#pragma once

// The monster fixtures' script table that records the calls a monster makes into it.

#include <string>

namespace monster_test_support {

// A chunk that makes the global script table `name` (from the Lua constructor `tableText`) and
// the global list `calls`, in which the table's "Init" records "Init <id> <object name>
// <level>" and its "Destroy" "Destroy <id> <object name or nil> <level>". "Init" is always
// given its object: one called without fails with a script error.
inline std::string MonsterCallRecorderChunk(const std::string& name,
                                            const std::string& tableText = "{}") {
  return "calls = {}\n" + name + " = " + tableText + "\n" + "function " + name +
         R"(.Init(self, id, object, level)
      calls[#calls + 1] = 'Init ' .. id .. ' ' .. object.Name .. ' ' .. level
    end
    function )" +
         name + R"(.Destroy(self, id, object, level)
      calls[#calls + 1] = 'Destroy ' .. id .. ' ' .. (object and object.Name or 'nil') .. ' ' .. level
    end
  )";
}

}  // namespace monster_test_support
