#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

class ValueList;
struct ValueMap;

// Any other object a mixed list carries (a callback, a record), held by shared handle and
// compared by identity. It hands its object back only as the type it was stored as.
class ORVESSA_INTERNAL ObjectValue {
 public:
  ObjectValue() = default;

  template <class T>
  static ObjectValue Of(std::shared_ptr<T> object) {
    ObjectValue value;
    value.type_ = std::type_index(typeid(T));
    value.object_ = std::move(object);
    return value;
  }

  // The object, or null when there is none or it was stored as another type.
  template <class T>
  std::shared_ptr<T> As() const {
    if (!object_ || type_ != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(object_);
  }

  explicit operator bool() const { return object_ != nullptr; }
  friend bool operator==(const ObjectValue& a, const ObjectValue& b) {
    return a.object_ == b.object_;
  }

 private:
  std::shared_ptr<void> object_;
  std::type_index type_ = std::type_index(typeid(void));
};

// One element of a mixed list: none, a number of one of the usual widths, a text, a list, a
// table or another object. Two values are equal when they hold the same kind and the same
// value; lists, tables and objects are equal only to themselves (identity).
using MixedValue =
    std::variant<std::monostate, bool, uint8_t, int32_t, int64_t, float, double, std::string,
                 std::shared_ptr<ValueList>, std::shared_ptr<ValueMap>, ObjectValue>;

// True for none, and for a list, table or object handle that holds nothing.
bool IsNone(const MixedValue& value);

// A table of mixed values by text key.
struct ORVESSA_INTERNAL ValueMap {
  std::map<std::string, MixedValue> entries;
};

// An untyped, growable list of mixed values, shared by handle. Indexes outside the list throw
// std::out_of_range.
class ORVESSA_INTERNAL ValueList {
 public:
  ValueList() = default;
  explicit ValueList(std::vector<MixedValue> items) : items_(std::move(items)) {}
  virtual ~ValueList() = default;
  ValueList(const ValueList&) = delete;
  ValueList& operator=(const ValueList&) = delete;

  virtual int Count() const;
  virtual MixedValue At(int index) const;
  virtual void Set(int index, MixedValue value);
  virtual void Add(MixedValue value);
  virtual void RemoveAt(int index);
  virtual void Clear();
  // A copy of every element, in order.
  virtual std::vector<MixedValue> Items() const;
  // The name of the list's kind, its text form.
  virtual const char* KindName() const { return "ValueList"; }

 protected:
  void CheckIndex(int index) const;

  std::vector<MixedValue> items_;
};

// A value that cannot be converted to the kind asked for: a text that is no number of that
// kind, a number outside the kind's range, or a list, table or object where a number was
// expected.
class ORVESSA_INTERNAL ValueConversionError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The general conversion of a mixed value to one kind: numbers of other widths (fractions
// rounded half to even, range checked), texts holding numbers or "True"/"False" (letter case
// and surrounding white space ignored), booleans as 1 and 0. None converts to false, 0 or the
// empty text. Failures throw ValueConversionError.
class ORVESSA_INTERNAL ValueConvert {
 public:
  ValueConvert() = delete;

  static bool ToBool(const MixedValue& value);
  static uint8_t ToByte(const MixedValue& value);
  static int32_t ToInt32(const MixedValue& value);
  static int64_t ToInt64(const MixedValue& value);
  static float ToFloat(const MixedValue& value);
  static double ToDouble(const MixedValue& value);
  // Numbers in the fixed culture, booleans as "True"/"False", lists, tables and objects by
  // the name of their kind.
  static std::string ToText(const MixedValue& value);

  // The same by target type: bool, uint8_t, int32_t, int64_t, float, double or std::string.
  template <class T>
  static T To(const MixedValue& value);
};

template <>
inline bool ValueConvert::To<bool>(const MixedValue& value) {
  return ToBool(value);
}
template <>
inline uint8_t ValueConvert::To<uint8_t>(const MixedValue& value) {
  return ToByte(value);
}
template <>
inline int32_t ValueConvert::To<int32_t>(const MixedValue& value) {
  return ToInt32(value);
}
template <>
inline int64_t ValueConvert::To<int64_t>(const MixedValue& value) {
  return ToInt64(value);
}
template <>
inline float ValueConvert::To<float>(const MixedValue& value) {
  return ToFloat(value);
}
template <>
inline double ValueConvert::To<double>(const MixedValue& value) {
  return ToDouble(value);
}
template <>
inline std::string ValueConvert::To<std::string>(const MixedValue& value) {
  return ToText(value);
}

}  // namespace orvessa
