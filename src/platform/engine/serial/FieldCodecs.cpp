/*
 * Converts the plain field kinds between engine values and JSON. A reader checks the JSON's shape,
 * gathers compound values in a local, and assigns the target only once every part has been read.
 * Failures go into the context as messages and come back as false, so a compound reader can stop
 * at its first bad part. Lists of floats share one checking helper, while whole-number pairs and
 * bounds are built from the codecs of their parts. Nothing is kept between calls except what the
 * context records.
 */
#include "platform/engine/serial/FieldCodecs.h"

#include <array>

#include "platform/engine/core/AsciiText.h"
#include "platform/engine/serial/JsonValues.h"

namespace engine {

using nlohmann::json;

namespace {

// Always returns false, so a reader can record the error and fail in a single return statement.
bool WrongKind(const char* expected, const json& value, SerializationContext& context) {
  context.Error(std::string("expected ") + expected + ", got " + json_values::KindName(value));
  return false;
}

// False (recorded) for a number too large for a float.
bool FitsFloat(const json& number, SerializationContext& context) {
  if (json_values::FitsFloat(number)) return true;
  context.Error("the number " + number.dump() + " does not fit a 32-bit float");
  return false;
}

// Exactly N numbers (or between `minimum` and N, the rest kept from `out`).
template <size_t N>
bool ReadNumbers(const json& value, std::array<float, N>& out, SerializationContext& context,
                 size_t minimum = N) {
  // The upper bound on the size also protects the loops below, which index `out` by the position
  // in the JSON list.
  const bool sized = value.is_array() && value.size() >= minimum && value.size() <= N;
  bool numbers = sized;
  for (size_t i = 0; numbers && i < value.size(); ++i) numbers = value[i].is_number();
  if (!numbers) {
    // With N = 4 and a minimum of 3 this reads "3 or 4". The wording names only the two ends, so
    // it suits a minimum of N or N - 1.
    const std::string count =
        minimum == N ? std::to_string(N) : std::to_string(minimum) + " or " + std::to_string(N);
    context.Error("expected a list of " + count + " numbers, got " +
                  (value.is_array() ? value.dump() : json_values::KindName(value)));
    return false;
  }
  // Kinds and count are settled by now, but a number too large for a float can still stop the loop
  // with `out` partly filled. Callers therefore pass a local array and build the field's value
  // only on success.
  for (size_t i = 0; i < value.size(); ++i) {
    if (!FitsFloat(value[i], context)) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

// Writes the values in argument order, which has to match the index order the matching reader
// uses.
template <class... Floats>
json FloatList(Floats... values) {
  return json::array({json_values::Float(values)...});
}

// Gives 0 to 15 for a digit of either case, so 'b' and 'B' are both 11, and -1 for any other
// character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = ascii::ToLower(c);
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// Each pair of digits becomes one channel, high digit times 16 plus low digit, divided by 255. For
// "#FF8000" the pairs start at i = 0, 2 and 4 and give 1, 128 / 255 (about 0.502) and 0; alpha has
// no pair and keeps its 1. A ninth character adds a fourth pair at i = 6.
bool ReadHexColor(const std::string& text, Color& out, SerializationContext& context) {
  const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
  bool ok = shaped;
  for (size_t i = 0; ok && i + 1 < text.size(); i += 2) {
    const int high = HexDigit(text[i + 1]);
    const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    // One bad digit ends the loop, and the single error below covers wrong length, missing '#' and
    // bad digits alike.
    ok = high >= 0 && low >= 0;
    if (ok) channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  if (!ok) {
    context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + text + "\"");
    return false;
  }
  out = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace

// For the field "speeds" and index 2 this gives "speeds[2]". It builds on the current location, so
// it has to be called before the element's own name is entered.
std::string field_codec::ElementName(const SerializationContext& context, size_t index) {
  return context.CurrentLocation().field + "[" + std::to_string(index) + "]";
}

bool FieldCodec<bool>::Read(const json& value, bool& out, SerializationContext& context) {
  // Numbers are not taken as truth values: 0 and 1 are errors here.
  if (!value.is_boolean()) return WrongKind("true or false", value, context);
  out = value.get<bool>();
  return true;
}
json FieldCodec<bool>::Write(const bool& value, SerializationContext&) {
  return value;
}

bool FieldCodec<int>::Read(const json& value, int& out, SerializationContext& context) {
  // Two failures are told apart: 3000000000 is an integer to the JSON library but exceeds an int,
  // so it gets the range message, while a string or a list gets the wrong-kind message. Enum
  // fields read their number through here too.
  if (!json_values::IsInt(value)) {
    if (value.is_number_integer()) {
      context.Error("the number " + value.dump() + " does not fit a 32-bit whole number");
      return false;
    }
    return WrongKind("a whole number", value, context);
  }
  out = value.get<int>();
  return true;
}
json FieldCodec<int>::Write(const int& value, SerializationContext&) {
  return value;
}

bool FieldCodec<float>::Read(const json& value, float& out, SerializationContext& context) {
  if (!value.is_number()) return WrongKind("a number", value, context);
  // The kind is checked first because the range check is meant for numbers; its own error is
  // already recorded when it returns false.
  if (!FitsFloat(value, context)) return false;
  out = value.get<float>();
  return true;
}
json FieldCodec<float>::Write(const float& value, SerializationContext&) {
  return json_values::Float(value);
}

bool FieldCodec<double>::Read(const json& value, double& out, SerializationContext& context) {
  if (!value.is_number()) return WrongKind("a number", value, context);
  // No range check is needed as for float, though integers beyond 2^53 may be rounded.
  out = value.get<double>();
  return true;
}
json FieldCodec<double>::Write(const double& value, SerializationContext&) {
  return value;
}

bool FieldCodec<std::string>::Read(const json& value, std::string& out,
                                   SerializationContext& context) {
  if (!value.is_string()) return WrongKind("a string", value, context);
  out = value.get<std::string>();
  return true;
}
json FieldCodec<std::string>::Write(const std::string& value, SerializationContext&) {
  return value;
}

bool FieldCodec<Vector2>::Read(const json& value, Vector2& out, SerializationContext& context) {
  std::array<float, 2> v{};
  if (!ReadNumbers(value, v, context)) return false;
  out = Vector2(v[0], v[1]);
  return true;
}
json FieldCodec<Vector2>::Write(const Vector2& value, SerializationContext&) {
  return FloatList(value.x, value.y);
}

bool FieldCodec<Vector2Int>::Read(const json& value, Vector2Int& out,
                                  SerializationContext& context) {
  if (!value.is_array() || value.size() != 2) {
    return WrongKind("a list of 2 whole numbers", value, context);
  }
  // Both parts go into a local, so a bad second number cannot leave the field with a new x and an
  // old y.
  Vector2Int read;
  if (!FieldCodec<int>::Read(value[0], read.x, context) ||
      !FieldCodec<int>::Read(value[1], read.y, context)) {
    return false;
  }
  out = read;
  return true;
}
json FieldCodec<Vector2Int>::Write(const Vector2Int& value, SerializationContext&) {
  return json::array({value.x, value.y});
}

bool FieldCodec<Vector3>::Read(const json& value, Vector3& out, SerializationContext& context) {
  std::array<float, 3> v{};
  if (!ReadNumbers(value, v, context)) return false;
  out = Vector3(v[0], v[1], v[2]);
  return true;
}
json FieldCodec<Vector3>::Write(const Vector3& value, SerializationContext&) {
  return FloatList(value.x, value.y, value.z);
}

bool FieldCodec<Vector4>::Read(const json& value, Vector4& out, SerializationContext& context) {
  std::array<float, 4> v{};
  if (!ReadNumbers(value, v, context)) return false;
  out = Vector4(v[0], v[1], v[2], v[3]);
  return true;
}
json FieldCodec<Vector4>::Write(const Vector4& value, SerializationContext&) {
  return FloatList(value.x, value.y, value.z, value.w);
}

bool FieldCodec<Quaternion>::Read(const json& value, Quaternion& out,
                                  SerializationContext& context) {
  if (value.is_object()) {
    auto euler = value.find("euler");
    // "euler" must be the only key, so a misspelt or extra key is reported instead of being
    // ignored.
    if (euler == value.end() || value.size() != 1) {
      context.Error("a rotation object must be {\"euler\": [x, y, z]}");
      return false;
    }
    Vector3 degrees;
    if (!FieldCodec<Vector3>::Read(*euler, degrees, context)) return false;
    out = Quaternion::Euler(degrees);
    return true;
  }
  // Anything that is not an object is treated as the four-number form, so the error for a string,
  // say, asks for a list of 4 numbers.
  std::array<float, 4> q{};
  if (!ReadNumbers(value, q, context)) return false;
  out = Quaternion(q[0], q[1], q[2], q[3]);
  return true;
}
json FieldCodec<Quaternion>::Write(const Quaternion& value, SerializationContext&) {
  return FloatList(value.x, value.y, value.z, value.w);
}

bool FieldCodec<Color>::Read(const json& value, Color& out, SerializationContext& context) {
  if (value.is_string()) return ReadHexColor(value.get<std::string>(), out, context);
  // Alpha starts at 1 and is overwritten only when a fourth number is given: [1, 0.5, 0] reads as
  // an opaque colour.
  std::array<float, 4> c{0.0f, 0.0f, 0.0f, 1.0f};
  if (!ReadNumbers(value, c, context, 3)) return false;
  out = Color(c[0], c[1], c[2], c[3]);
  return true;
}
json FieldCodec<Color>::Write(const Color& value, SerializationContext&) {
  return FloatList(value.r, value.g, value.b, value.a);
}

bool FieldCodec<Rect>::Read(const json& value, Rect& out, SerializationContext& context) {
  std::array<float, 4> r{};
  if (!ReadNumbers(value, r, context)) return false;
  out = Rect(r[0], r[1], r[2], r[3]);
  return true;
}
json FieldCodec<Rect>::Write(const Rect& value, SerializationContext&) {
  return FloatList(value.x, value.y, value.width, value.height);
}

bool FieldCodec<Bounds>::Read(const json& value, Bounds& out, SerializationContext& context) {
  // Two entries with both names present leave no room for another key. The names must be checked
  // before the lookups below, since indexing a const JSON object with a missing key is not
  // allowed.
  if (!value.is_object() || value.size() != 2 || !value.contains("center") ||
      !value.contains("extents")) {
    return WrongKind("{\"center\": [x, y, z], \"extents\": [x, y, z]}", value, context);
  }
  Bounds read;
  if (!FieldCodec<Vector3>::Read(value["center"], read.center, context) ||
      !FieldCodec<Vector3>::Read(value["extents"], read.extents, context)) {
    return false;
  }
  out = read;
  return true;
}
json FieldCodec<Bounds>::Write(const Bounds& value, SerializationContext& context) {
  // The keys must stay the ones the reader demands, and no third may be added without changing its
  // size check.
  return json{{"center", FieldCodec<Vector3>::Write(value.center, context)},
              {"extents", FieldCodec<Vector3>::Write(value.extents, context)}};
}

}  // namespace engine
