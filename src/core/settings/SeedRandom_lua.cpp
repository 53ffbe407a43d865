#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/settings/SeedRandom.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A generator is an object the script holds: SeedRandom.New(seed), then rnd:Value(0, 100).
void RegisterSeedRandom(lua::LuaState& state) {
  lua::SharedClassBinder<SeedRandom>(state, "SeedRandom")
      .StaticField("IA", [] { return SeedRandom::IA; })
      .StaticField("IM", [] { return SeedRandom::IM; })
      .StaticField("IQ", [] { return SeedRandom::IQ; })
      .StaticField("IR", [] { return SeedRandom::IR; })
      .Static("New", [](int64_t seed) { return std::make_shared<SeedRandom>(seed); })
      .Static("RightMove", &SeedRandom::RightMove)
      .Method("Reset", &SeedRandom::Reset)
      // Lua has one integer kind, so the two bounded forms are told apart by the upper bound:
      // one that fits 32 bits is the int32 form, a larger one the 64-bit form.
      .Method(
          "Value", [](SeedRandom& random) { return random.Value(); },
          [](SeedRandom& random, int32_t iMin, int64_t iMax) {
            const bool fits = iMax >= std::numeric_limits<int32_t>::min() &&
                              iMax <= std::numeric_limits<int32_t>::max();
            return fits ? random.Value(iMin, static_cast<int32_t>(iMax)) : random.Value(iMin, iMax);
          })
      .Method("ValueFloat", &SeedRandom::ValueFloat)
      // The four state words as an array of integers; assigning takes an array of four.
      .Property(
          "m_z",
          [](const SeedRandom& random) {
            return std::vector<lua::Value>(random.m_z.begin(), random.m_z.end());
          },
          [](SeedRandom& random, const lua::LuaTable& words) {
            if (words.IsEmpty() || words.Length() != 4) {
              throw std::invalid_argument("SeedRandom.m_z takes an array of 4 integers");
            }
            for (int64_t i = 0; i < 4; ++i) {
              const lua::Value word = words.Get(i + 1);
              if (word.GetKind() != lua::Value::Kind::Integer) {
                throw std::invalid_argument("SeedRandom.m_z takes an array of 4 integers");
              }
              random.m_z[static_cast<size_t>(i)] = static_cast<uint32_t>(word.AsInteger());
            }
          });
}

}  // namespace orvessa
