#include "core/settings/KTool.h"

#include <fcntl.h>
#include <unistd.h>

#include <nettle/md5.h>

#include <filesystem>
#include <random>

#include "core/helper/TextUnits.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/time/Clock.h"

namespace orvessa {

namespace {

using engine::Clock;

// The code points that count as white space when a piece is trimmed: Unicode White_Space, a
// wider set than the ASCII one (engine::ascii) that the file formats trim.
bool IsUnicodeWhiteSpace(char32_t c) {
  if (c < 0x80) return engine::ascii::IsSpace(static_cast<char>(c));
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point of the well-formed UTF-8 sequence at text[at] and its length in bytes; a
// length of 0 when the bytes there are no such sequence.
std::pair<char32_t, size_t> DecodeAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return {0, 0};
  char32_t c = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  return {c, length};
}

std::string_view TrimUnicodeWhiteSpace(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    const auto [c, length] = DecodeAt(text, start);
    if (length == 0 || !IsUnicodeWhiteSpace(c)) break;
    start += length;
  }
  // From the end: step back over continuation bytes to the start of the last sequence.
  size_t end = text.size();
  while (end > start) {
    size_t lead = end - 1;
    while (lead > start && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    const auto [c, length] = DecodeAt(text, lead);
    if (length != end - lead || !IsUnicodeWhiteSpace(c)) break;
    end = lead;
  }
  return text.substr(start, end - start);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t found = text.find(separator, start);
    if (found == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, found - start));
    start = found + 1;
  }
}

// Eight letters or digits, a dot and three more: a name no one would have chosen.
std::string RandomFileName() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kAlphabet)) - 2);
  std::string name;
  for (int i = 0; i < 12; ++i) name += i == 8 ? '.' : kAlphabet[pick(device)];
  return name;
}

}  // namespace

KTool::Type KTool::FindType(const std::string& qualifiedName) {
  Type type;
  type.engineType = engine::TypeRegistry::Find(qualifiedName);
  if (!type.engineType) type.programType = KToolTypes::Find(qualifiedName);
  return type;
}

void KTool::DestroySceneObjectChildren(engine::SceneObject* object) {
  if (!object) {
    Log::Error("KTool.DestroySceneObjectChildren: no scene object");
    return;
  }
  engine::Transform* transform = object->GetTransform();
  const bool atOnce = engine::Application::IsEditor() && !engine::Application::IsPlaying();
  while (transform->ChildCount() > 0) {
    const int before = transform->ChildCount();
    engine::Transform* child = transform->GetChild(0);
    child->SetParent(nullptr);
    if (atOnce) {
      engine::DestroyImmediate(child->GetSceneObject());
    } else {
      engine::Destroy(child->GetSceneObject());
    }
    // A child that would not leave would keep this loop going for ever.
    if (transform->ChildCount() >= before) {
      Log::Error("KTool.DestroySceneObjectChildren: a child of {0} could not be detached",
                 object->GetName());
      return;
    }
  }
}

std::array<uint8_t, 16> KTool::MD5_bytes(std::string_view text) {
  const std::u16string units = TextUnits::ToUtf16(text);
  std::vector<uint8_t> bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t unit : units) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, bytes.size(), bytes.data());
  std::array<uint8_t, 16> digest{};
  md5_digest(&context, digest.size(), digest.data());
  return digest;
}

std::string KTool::MD5_16bit(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::array<uint8_t, 16> digest = MD5_bytes(text);
  std::string hex;
  for (size_t i = 4; i < 12; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0x0F];
  }
  return hex;
}

bool KTool::HasWriteAccessToFolder(const std::string& folder) {
  if (folder.empty()) return false;
  const std::filesystem::path path = std::filesystem::path(folder) / RandomFileName();
  const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
  if (file < 0) return false;
  bool ok = ::write(file, "1", 1) == 1;
  ok = (::close(file) == 0) && ok;
  std::error_code error;
  ok = std::filesystem::remove(path, error) && ok;
  return ok;
}

engine::Shader* KTool::FindShader(const std::string& name) {
  if (auto cached = CacheShaders.find(name); cached != CacheShaders.end()) {
    // A miss stays a miss; a shader stays cached only while it lives.
    if (!cached->second.LifeToken() || cached->second) return cached->second.Get();
  }
  engine::Shader* shader = engine::Shader::Find(name);
  CacheShaders[name] = engine::Ref<engine::Shader>(shader);
  if (!shader) Log::Error("缺少Shader：{0}  ， 检查Graphics Settings的预置shader", name);
  return shader;
}

void KTool::SetChild(engine::SceneObject* child, engine::SceneObject* parent, bool keepRotation,
                     bool keepScale) {
  if (!child) {
    Log::Error("KTool.SetChild: no child");
    return;
  }
  SetChild(child->GetTransform(), parent ? parent->GetTransform() : nullptr, keepRotation,
           keepScale);
}

void KTool::SetChild(engine::Transform* child, engine::Transform* parent, bool keepRotation,
                     bool keepScale) {
  if (!child) {
    Log::Error("KTool.SetChild: no child");
    return;
  }
  child->SetParent(parent);
  ResetTransform(child, keepRotation, keepScale);
}

void KTool::ResetTransform(engine::Transform* transform, bool keepRotation, bool keepScale) {
  if (!transform) {
    Log::Error("KTool.ResetTransform: no transform");
    return;
  }
  transform->SetLocalPosition(engine::Vector3::Zero());
  if (!keepRotation) transform->SetLocalRotation(engine::Quaternion::Identity());
  if (!keepScale) transform->SetLocalScale(engine::Vector3::One());
}

std::vector<std::pair<std::string, std::string>> KTool::SplitPairs(std::string_view text,
                                                                   char outer, char inner) {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (text.empty()) return pairs;
  for (std::string_view piece : Split(text, outer)) {
    piece = TrimUnicodeWhiteSpace(piece);
    if (piece.empty()) continue;
    const std::vector<std::string_view> parts = Split(piece, inner);
    if (parts.size() != 2) continue;
    pairs.emplace_back(std::string(parts[0]), std::string(parts[1]));
  }
  return pairs;
}

std::optional<Date> KTool::GetDateTimeByUtcMilliseconds(int64_t milliseconds,
                                                        int64_t offsetSeconds) {
  // Each part is bounded before it is scaled, so the sum cannot overflow.
  constexpr int64_t kSpan = engine::CivilTime::MaxTicks;
  const bool partsFit = milliseconds >= -kSpan / Clock::TicksPerMillisecond &&
                        milliseconds <= kSpan / Clock::TicksPerMillisecond &&
                        offsetSeconds >= -kSpan / Clock::TicksPerSecond &&
                        offsetSeconds <= kSpan / Clock::TicksPerSecond;
  const int64_t ticks = partsFit
                            ? Clock::UnixEpochTicks + milliseconds * Clock::TicksPerMillisecond +
                                  offsetSeconds * Clock::TicksPerSecond
                            : -1;
  if (ticks < 0 || ticks > engine::CivilTime::MaxTicks) {
    Log::Error(
        "KTool.GetDateTimeByUtcMilliseconds: {0} ms and {1} s after 1970-01-01 lie "
        "outside the calendar",
        milliseconds, offsetSeconds);
    return std::nullopt;
  }
  return Date{ticks, DateKind::Unspecified};
}

}  // namespace orvessa
