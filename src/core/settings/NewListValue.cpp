/*
 * Converts mixed values between kinds and implements the plain, unlocked list. The integer
 * conversions share ToInteger and the real ones ToReal; both branch on the stored kind with
 * std::visit and report failure through Fail, which throws. IsNone lets a null list, map or object
 * count as no value, so it converts to zero, false or empty text just as an unset value does.
 */
#include "core/settings/NewListValue.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "core/helper/InvariantNumbers.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/core/AsciiText.h"

namespace orvessa {

namespace {

// Being noreturn, it can end a branch of a value-returning function without a return statement.
[[noreturn]] void Fail(const std::string& what, const char* kind) {
  throw ValueConversionError("cannot convert " + what + " to " + kind);
}

std::string Describe(const MixedValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return "the text '" + *text + "'";
  // A list, map or object shows up by its kind name, as in "the value NewList".
  return "the value " + ValueConvert::ToText(value);
}

// Half-way fractions go to the even neighbour, as the general conversion rounds.
double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction < 0.5) return floor;
  if (fraction > 0.5) return floor + 1.0;
  // Only exact halves, NaN and infinities get here. 2.5 has floor 2, which is even, and gives 2;
  // 3.5 gives 4; -2.5 has floor -3 and gives -2. NaN and infinities pass through unchanged for
  // FromReal to refuse.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <class T>
T FromInteger(int64_t value, const char* kind) {
  // The comparison is made in 64 bits, before narrowing could wrap the value: for a byte 255
  // passes and 256 fails.
  if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
      value > static_cast<int64_t>(std::numeric_limits<T>::max())) {
    Fail("the number " + std::to_string(value), kind);
  }
  return static_cast<T>(value);
}

template <class T>
T FromReal(double value, const char* kind) {
  const double rounded = RoundHalfEven(value);
  // Bounds as doubles: the minimum is exact, and max + 1 is a power of two, exact too.
  const double low = static_cast<double>(std::numeric_limits<T>::min());
  // The upper bound is exclusive because the 64-bit maximum has no exact double: it becomes 2^63,
  // which is itself out of range. For a byte the bound is 256, so 255.4 rounds to 255 and passes,
  // while 255.5 rounds to 256 and fails.
  const double highExclusive = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
  // NaN needs its own test since both comparisons are false for it. The cast below relies on this
  // check, as casting an out-of-range real to an integer is undefined.
  if (std::isnan(rounded) || rounded < low || rounded >= highExclusive) {
    Fail("the number " + Format("{0}", value), kind);
  }
  return static_cast<T>(rounded);
}

// Integer conversion of any value through a 64-bit integer, range checked for T.
template <class T>
T ToInteger(const MixedValue& value, const char* kind) {
  return std::visit(
      [&](const auto& v) -> T {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return T{0};
        } else if constexpr (std::is_same_v<V, bool>) {
          return static_cast<T>(v ? 1 : 0);
        } else if constexpr (std::is_integral_v<V>) {
          return FromInteger<T>(static_cast<int64_t>(v), kind);
        } else if constexpr (std::is_floating_point_v<V>) {
          return FromReal<T>(static_cast<double>(v), kind);
        } else if constexpr (std::is_same_v<V, std::string>) {
          int64_t parsed = 0;
          if (!TryParseInt64(v, parsed)) Fail(Describe(value), kind);
          // Text that parses can still be out of range: "300" as a byte fails here, and the
          // message then names the number, not the text.
          return FromInteger<T>(parsed, kind);
        } else {
          // Lists, maps and objects end up here: a null one counts as 0, a real one can't be
          // converted.
          if (IsNone(value)) return T{0};
          Fail(Describe(value), kind);
        }
      },
      value);
}

template <class T>
T ToReal(const MixedValue& value, const char* kind) {
  return std::visit(
      [&](const auto& v) -> T {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return T{0};
        } else if constexpr (std::is_same_v<V, bool>) {
          return v ? T{1} : T{0};
        } else if constexpr (std::is_arithmetic_v<V>) {
          // There is no range check or rounding to a whole number here, but precision can drop:
          // the integer 16777217 becomes 16777216 as a float.
          return static_cast<T>(v);
        } else if constexpr (std::is_same_v<V, std::string>) {
          T parsed{};
          bool ok = false;
          if constexpr (std::is_same_v<T, float>) {
            ok = TryParseFloat(v, parsed);
          } else {
            ok = TryParseDouble(v, parsed);
          }
          if (!ok) Fail(Describe(value), kind);
          return parsed;
        } else {
          if (IsNone(value)) return T{0};
          Fail(Describe(value), kind);
        }
      },
      value);
}

}  // namespace

bool IsNone(const MixedValue& value) {
  return std::visit(
      [](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return true;
        } else if constexpr (std::is_same_v<V, std::shared_ptr<ValueList>> ||
                             std::is_same_v<V, std::shared_ptr<ValueMap>> ||
                             std::is_same_v<V, ObjectValue>) {
          // Only a null pointer counts as none; an existing list without elements does not, and
          // neither does an empty text.
          return !v;
        } else {
          return false;
        }
      },
      value);
}

int ValueList::Count() const {
  return static_cast<int>(items_.size());
}

void ValueList::CheckIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    throw std::out_of_range("index " + std::to_string(index) + " is outside a list of " +
                            std::to_string(items_.size()));
  }
}

MixedValue ValueList::At(int index) const {
  // The subscript below does no checking itself, so this call must come first; it throws before
  // anything is read or changed.
  CheckIndex(index);
  return items_[index];
}

void ValueList::Set(int index, MixedValue value) {
  CheckIndex(index);
  items_[index] = std::move(value);
}

void ValueList::Add(MixedValue value) {
  items_.push_back(std::move(value));
}

void ValueList::RemoveAt(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
}

void ValueList::Clear() {
  items_.clear();
}

std::vector<MixedValue> ValueList::Items() const {
  // Returns a copy, so later changes to the list don't show in it, though nested lists and maps
  // are still the same objects.
  return items_;
}

bool ValueConvert::ToBool(const MixedValue& value) {
  return std::visit(
      [&](const auto& v) -> bool {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return false;
        } else if constexpr (std::is_arithmetic_v<V>) {
          // Any nonzero number is true, negative ones and NaN included.
          return v != V{0};
        } else if constexpr (std::is_same_v<V, std::string>) {
          const std::string_view trimmed = engine::ascii::Trim(v);
          if (engine::ascii::EqualsIgnoringCase(trimmed, "True")) return true;
          if (engine::ascii::EqualsIgnoringCase(trimmed, "False")) return false;
          // Only the two words are accepted, in any letter case and with blanks around them; the
          // text "1" throws, although the number 1 gives true.
          Fail(Describe(value), "bool");
        } else {
          if (IsNone(value)) return false;
          Fail(Describe(value), "bool");
        }
      },
      value);
}

uint8_t ValueConvert::ToByte(const MixedValue& value) {
  return ToInteger<uint8_t>(value, "byte");
}

int32_t ValueConvert::ToInt32(const MixedValue& value) {
  return ToInteger<int32_t>(value, "int");
}

int64_t ValueConvert::ToInt64(const MixedValue& value) {
  return ToInteger<int64_t>(value, "long");
}

float ValueConvert::ToFloat(const MixedValue& value) {
  return ToReal<float>(value, "float");
}

double ValueConvert::ToDouble(const MixedValue& value) {
  return ToReal<double>(value, "double");
}

std::string ValueConvert::ToText(const MixedValue& value) {
  // Each kind has a text form and no branch calls Fail, so Describe can use this while building an
  // error message.
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return std::string();
        } else if constexpr (std::is_same_v<V, bool>) {
          // bool is tested before the integers because it is an integral type too, and would
          // otherwise come out as "1" or "0".
          return v ? "True" : "False";
        } else if constexpr (std::is_integral_v<V>) {
          return std::to_string(v);
        } else if constexpr (std::is_floating_point_v<V>) {
          return Format("{0}", v);
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, std::shared_ptr<ValueList>>) {
          // Gives the kind name, not the elements, so this text can't be turned back into the
          // list.
          return v ? v->KindName() : std::string();
        } else if constexpr (std::is_same_v<V, std::shared_ptr<ValueMap>>) {
          return v ? "ValueMap" : std::string();
        } else {
          return v ? "Object" : std::string();
        }
      },
      value);
}

}  // namespace orvessa
