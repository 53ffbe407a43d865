#include "platform/http/Form.h"

#include <curl/curl.h>

#include <algorithm>
#include <new>
#include <utility>

namespace engine::http {

namespace {

// curl's escaping of one name or value. curl refuses inputs above a few megabytes, and the
// escaping goes byte by byte, so long texts are escaped in slices. (curl no longer uses its
// handle argument.)
void AppendEscaped(std::string& out, const std::string& text) {
  constexpr size_t kSlice = 1 << 20;
  for (size_t start = 0; start < text.size(); start += kSlice) {
    const size_t length = std::min(kSlice, text.size() - start);
    char* escaped = curl_easy_escape(nullptr, text.data() + start, static_cast<int>(length));
    if (!escaped) throw std::bad_alloc();
    out += escaped;
    curl_free(escaped);
  }
}

}  // namespace

void Form::AddField(std::string name, std::string value) {
  fields_.push_back({std::move(name), std::move(value)});
}

std::vector<uint8_t> Form::Data() const {
  std::string body;
  for (size_t i = 0; i < fields_.size(); ++i) {
    const Field& field = fields_[i];
    if (i > 0) body += '&';
    AppendEscaped(body, field.name);
    body += '=';
    AppendEscaped(body, field.value);
  }
  return std::vector<uint8_t>(body.begin(), body.end());
}

}  // namespace engine::http
