#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/codecs/Base64.h"
#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/helper/TextUnits.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool IsUtf8(const std::string& text) {
  // Invalid sequences come back as U+FFFD, so only valid text survives the round trip.
  return TextUnits::FromUtf16(TextUnits::ToUtf16(text)) == text;
}

// One decoding step: none when the text is no Base64 or its bytes are no UTF-8.
std::optional<std::string> DecodeOnce(std::string_view text) {
  const std::optional<Bytes> bytes = orvessa::Base64Decode(text);
  if (!bytes) return std::nullopt;
  std::string decoded(bytes->begin(), bytes->end());
  if (!IsUtf8(decoded)) return std::nullopt;
  return decoded;
}

}  // namespace

std::string Helper::CombineStr(std::string_view a, std::string_view b, std::string_view c) {
  sb_.clear();
  sb_ += a;
  sb_ += b;
  sb_ += c;
  return sb_;
}

std::string Helper::GetFixedPath(std::string_view path, std::string_view suffix,
                                 std::string_view extension) {
  const size_t separator = path.find_last_of("/\\");
  const size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  const std::string_view name = path.substr(nameStart);
  const size_t dot = name.rfind('.');
  const std::string_view bare = name.substr(0, dot);
  // A name ending in '.' loses the dot and has no extension.
  const std::string_view ownExtension = dot == std::string_view::npos || dot + 1 == name.size()
                                            ? std::string_view()
                                            : name.substr(dot);
  std::string fixed(path.substr(0, nameStart));
  fixed += bare;
  fixed += suffix;
  fixed += extension.empty() ? ownExtension : extension;
  std::replace(fixed.begin(), fixed.end(), '\\', '/');
  return fixed;
}

std::string Helper::Base64Encode(std::string_view text) {
  const std::string once = orvessa::Base64Encode(BytesOf(text));
  return orvessa::Base64Encode(BytesOf(once));
}

std::string Helper::Base64Decode(std::string_view text) {
  const std::optional<std::string> once = DecodeOnce(text);
  if (!once) return std::string(text);
  const std::optional<std::string> twice = DecodeOnce(*once);
  return twice ? *twice : std::string(text);
}

std::string Helper::ArrayToStr(const std::optional<std::vector<std::string>>& items,
                               std::string_view separator) {
  if (!items) return {};
  std::string text;
  for (const std::string& item : *items) {
    if (!text.empty()) text += separator;
    text += item;
  }
  text += Format(" cnt:{0}", static_cast<int64_t>(items->size()));
  return text;
}

void Helper::DebugPrintPoints(std::string_view tip, std::span<const engine::Vector3> points) {
  std::string text = "\n";
  for (size_t i = 0; i < points.size(); ++i) {
    text += Format(" {0},{1},{2} ", points[i].x, points[i].y, points[i].z);
    if (i >= 1 && i % 6 == 0) text += '\n';
  }
  Log::Info("{0}", Format("{0} GetPoints {1}:", tip, static_cast<int64_t>(points.size())) + text);
}

void Helper::DebugPrintPoints(std::string_view tip,
                              std::span<const std::pair<int32_t, int32_t>> points) {
  std::string text;
  for (size_t i = 0; i < points.size(); ++i) {
    text += Format(" {0},{1} ", points[i].first, points[i].second);
    if (i >= 1 && i % 6 == 0) text += '\n';
  }
  Log::Info("{0}", Format("{0} GetPoints {1}:", tip, static_cast<int64_t>(points.size())) + text);
}

void Helper::DebugLogBitArray(std::string_view tip, const std::vector<bool>& bits,
                              int32_t columns) {
  if (columns < 0) {
    engine::Debug::LogError(
        Format("Helper.DebugLogBitArray: refused the column count {0}", columns));
    return;
  }
  const int64_t count = static_cast<int64_t>(bits.size());
  if (columns == 0) columns = static_cast<int32_t>(std::sqrt(static_cast<double>(count)));
  std::string rows;
  for (int64_t r = 0; r < columns; ++r) {
    for (int64_t c = 0; c < columns; ++c) {
      const int64_t index = r * columns + c;
      rows += index < count && bits[static_cast<size_t>(index)] ? 'O' : 'X';
    }
    rows += '\n';
  }
  engine::Debug::LogWarning(Format("{0} count:{1} col={2}: \n{3}\n", tip, count, columns, rows));
}

}  // namespace orvessa
