/*
 * Loads one url into memory by one of two routes that meet in Conclude. A web url is handed to a
 * Request whose completion handler passes on the result; any other url is queued for a later
 * frame, where FilePathOf decides whether there is a file to read. An empty error text means
 * success throughout, and Dispose or Conclude, whichever comes first, finishes the operation.
 */
#include "platform/http/Download.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include "platform/engine/assets/AssetRequest.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/http/Request.h"

namespace engine::http {

namespace {

constexpr std::string_view kFileProtocol = "file://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         ascii::EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Lowering the case first lets one range cover both cases.
bool IsLetter(char c) {
  return ascii::ToLower(c) >= 'a' && ascii::ToLower(c) <= 'z';
}

// The whole regular file, or the reason it cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::error_code failure;
  // The error_code overload reports trouble as false instead of throwing; a folder is refused here
  // too.
  if (!std::filesystem::is_regular_file(path, failure)) {
    error = "Cannot read file: " + path + " (no such file)";
    return false;
  }
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    error = "Cannot read file: " + path;
    return false;
  }
  // Stream buffer iterators copy the raw bytes, blanks and line ends included.
  bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  if (stream.bad()) {
    bytes.clear();
    error = "Cannot read file: " + path;
    return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<Download> Download::Start(const std::string& url, double timeoutSeconds,
                                          int64_t maxBytes) {
  auto download = std::make_shared<Download>(Private{}, url);
  // The download owns the request, and the request's handler refers back to the download; a strong
  // reference there would form a cycle.
  const std::weak_ptr<Download> weak = download;
  if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
    download->request_ = Request::Get(url, timeoutSeconds, maxBytes);
    download->request_->OnCompleted([weak, maxBytes](AsyncOperation&) {
      const std::shared_ptr<Download> self = weak.lock();
      // Dispose aborts the request after setting disposed_, so a handler run by that abort stops
      // here.
      if (!self || self->disposed_) return;
      const Request& request = *self->request_;
      if (request.Succeeded()) {
        self->Conclude(request.Bytes(), {});
      } else if (request.IsTooLarge()) {
        self->Conclude(
            {}, "the answer is longer than the limit of " + std::to_string(maxBytes) + " bytes");
      } else {
        // Conclude takes an empty error for success, so a failure without a text is given one.
        self->Conclude({}, request.Error().empty() ? "download failed" : request.Error());
      }
    });
    return download;
  }
  // The work holds the download only weakly: a download nobody holds is not read.
  auto operation = std::make_shared<AsyncOperation>();
  RunOnLaterFrame(operation, [weak] {
    const std::shared_ptr<Download> self = weak.lock();
    if (!self || self->disposed_) return;
    const std::string path = FilePathOf(self->url_);
    std::vector<uint8_t> bytes;
    std::string error;
    if (path.empty()) {
      error = "Unsupported url: " + self->url_;
    } else {
      // The returned flag is not needed, as a failure always fills error.
      ReadWholeFile(path, bytes, error);
    }
    self->Conclude(std::move(bytes), std::move(error));
  });
  return download;
}

Download::Download(Private, std::string url) : url_(std::move(url)) {}

Download::~Download() {
  // The client keeps its own reference to an active request, so letting go of ours would not stop
  // the transfer.
  if (request_ && !request_->IsDone()) request_->Abort();
}

std::string Download::FilePathOf(const std::string& url) {
  if (!StartsWithNoCase(url, kFileProtocol)) return {};
  std::string path = url.substr(kFileProtocol.size());
  // "file:///C:/x" names "C:/x"; a run of leading slashes stands for the one root slash.
  size_t slashes = 0;
  while (slashes < path.size() && path[slashes] == '/') ++slashes;
  if (slashes == 1 && path.size() >= 3 && IsLetter(path[1]) && path[2] == ':') {
    return path.substr(1);
  }
  if (slashes > 1) path.erase(0, slashes - 1);
  return path;
}

size_t Download::BytesDownloaded() const {
  if (IsDone()) return bytes_.size();
  return request_ ? request_->Bytes().size() : 0;
}

void Download::Conclude(std::vector<uint8_t> bytes, std::string error) {
  // Keeps the first outcome: a result arriving after the operation is done changes nothing.
  if (IsDone()) return;
  bytes_ = std::move(bytes);
  error_ = std::move(error);
  if (!error_.empty()) bytes_.clear();
  Finish();
}

void Download::Dispose() {
  if (disposed_) return;
  // Set before Finish and Abort, since both can run handlers that call back into this object.
  disposed_ = true;
  if (!IsDone()) {
    error_ = "disposed";
    Finish();
  }
  bytes_.clear();
  // clear alone would keep the vector's capacity allocated.
  bytes_.shrink_to_fit();
  if (request_) {
    if (!request_->IsDone()) request_->Abort();
    request_.reset();
  }
}

}  // namespace engine::http
