#include "core/lua/LuaTools.h"

#include <cmath>

#include "core/helper/Log.h"

namespace orvessa {

bool LuaTools::IsWhole(double number) {
  // Within the 64-bit range, so the conversion is defined.
  return std::isfinite(number) && std::floor(number) == number &&
         number >= -9.2233720368547758e18 && number < 9.2233720368547758e18;
}

void LuaTools::ReportKind(const std::string& name, const lua::Value& value) {
  Log::Error("GetTablePropty: '{0}' holds a {1}, not the kind asked for", name, value.TypeName());
}

}  // namespace orvessa
