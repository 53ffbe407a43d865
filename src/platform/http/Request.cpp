/*
 * Carries one HTTP exchange from its options to a final error kind, text and status. The factory
 * methods fill in a request and pass it to Start, which prepares the curl handle and gives it to
 * HttpClient. During polls curl calls OnHeader and OnBody, which collect the status line and the
 * body, in memory or in the sink. Conclude then turns curl's result into the outcome, while Fail
 * serves requests that end without one. Neither calls Finish; that is left to the caller.
 */
#include "platform/http/Request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/http/FileSink.h"
#include "platform/http/HttpClient.h"

namespace engine::http {

namespace {

// A longer chain makes curl end the transfer with an error, which Conclude reports as a network
// error.
constexpr long kMaxRedirects = 10;

CURL* AsCurl(void* handle) {
  return static_cast<CURL*>(handle);
}

// The code and reason of a status line: "HTTP/1.1 404 Not Found\r\n" -> "404 Not Found".
std::string StatusText(const std::string& statusLine, long status) {
  std::string line = statusLine;
  // A line without a reason, such as "HTTP/2 404 \r\n", is trimmed to "HTTP/2 404" and yields
  // "404".
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
    line.pop_back();
  }
  const size_t blank = line.find(' ');
  // With no line or no text after the blank, the number alone serves as the text.
  if (blank == std::string::npos || blank + 1 >= line.size()) return std::to_string(status);
  return line.substr(blank + 1);
}

constexpr const char* kTooLarge = "too large";

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  // The form of std::equal with both ends also compares lengths. tolower needs the unsigned casts,
  // as a negative char is outside its domain.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// A header that cannot end its line early or start another one.
bool IsSafeHeader(const Header& header) {
  // The explicit length keeps the NUL in the set; without it the view would end before that
  // character.
  constexpr std::string_view kBreaking("\r\n\0", 3);
  if (header.name.empty() || header.name.find_first_of(kBreaking) != std::string::npos ||
      header.name.find_first_of(": \t") != std::string::npos) {
    return false;
  }
  return header.value.find_first_of(kBreaking) == std::string::npos;
}

long TimeoutMilliseconds(double seconds) {
  // Zero tells curl to use no time-out; NaN lands here as well.
  if (!(seconds > 0.0)) return 0;
  // Rounded up so that a tiny limit does not turn into none: 0.0004 seconds become 1 millisecond,
  // not 0.
  const double milliseconds = std::ceil(seconds * 1000.0);
  constexpr double kLongest = 24.0 * 3600.0 * 1000.0 * 365.0;  // beyond that: none
  return milliseconds >= kLongest ? 0 : static_cast<long>(milliseconds);
}

}  // namespace

std::shared_ptr<Request> Request::Get(const std::string& url, double timeoutSeconds,
                                      int64_t maxBytes) {
  auto request =
      std::make_shared<Request>(Private{}, url, "GET", std::vector<uint8_t>{}, timeoutSeconds);
  // Must be set before Start, since Prepare hands the cap to curl.
  request->limits_.maxBytes = maxBytes;
  return Start(std::move(request));
}

std::shared_ptr<Request> Request::GetToFile(const std::string& url, const std::string& filePath,
                                            const FileLimits& limits) {
  auto request = std::make_shared<Request>(Private{}, url, "GET", std::vector<uint8_t>{},
                                           limits.timeoutSeconds);
  request->filePath_ = filePath;
  request->limits_ = limits;
  // Only chooses the names; the temporary file is created when Prepare opens the sink.
  request->sink_ = std::make_unique<FileSink>(filePath);
  return Start(std::move(request));
}

std::shared_ptr<Request> Request::Post(const std::string& url, std::vector<uint8_t> body,
                                       double timeoutSeconds) {
  return Start(std::make_shared<Request>(Private{}, url, "POST", std::move(body), timeoutSeconds));
}

std::shared_ptr<Request> Request::PostForm(const std::string& url, const Form& form,
                                           double timeoutSeconds) {
  return Post(url, form.Data(), timeoutSeconds);
}

std::shared_ptr<Request> Request::PostForm(const std::string& url, const Form& form,
                                           Headers headers, double timeoutSeconds) {
  auto request = std::make_shared<Request>(Private{}, url, "POST", form.Data(), timeoutSeconds);
  // Set before Start for the same reason as the limits: Prepare builds the header list from them.
  request->headers_ = std::move(headers);
  return Start(std::move(request));
}

// errorBuffer_ starts as all NULs, which lets Conclude see whether curl wrote a message. curl
// keeps its address, so it must not be resized during a transfer.
Request::Request(Private, std::string url, std::string method, std::vector<uint8_t> body,
                 double timeoutSeconds)
    : url_(std::move(url)),
      method_(std::move(method)),
      body_(std::move(body)),
      timeoutSeconds_(timeoutSeconds),
      errorBuffer_(CURL_ERROR_SIZE + 1, '\0') {}

Request::~Request() {
  ReleaseHandle();
}

std::shared_ptr<Request> Request::Start(std::shared_ptr<Request> request) {
  // Each failing path of Prepare has already recorded its error through Fail, so the request only
  // needs finishing. It is then done before the caller receives it.
  if (!request->Prepare()) {
    request->Finish();
    return request;
  }
  HttpClient::Instance().Start(request);
  return request;
}

bool Request::Prepare() {
  CURL* curl = curl_easy_init();
  if (!curl) {
    Fail("the transfer could not be set up");
    return false;
  }
  // Stored before any option is set, so that Fail and the destructor can free the handle whatever
  // happens next.
  handle_ = curl;
  bool ok = true;
  // Remembers whether any option failed; the later ones are still applied, and the result is
  // tested once at the end.
  auto set = [&](CURLcode result) { ok = ok && result == CURLE_OK; };
  set(curl_easy_setopt(curl, CURLOPT_URL, url_.c_str()));
  set(curl_easy_setopt(curl, CURLOPT_PRIVATE, this));
  set(curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer_.data()));
  // Transfers run inside the main thread's poll: no signals, and nothing but web addresses.
  set(curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L));
  set(curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects));
  set(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Request::OnBody));
  set(curl_easy_setopt(curl, CURLOPT_WRITEDATA, this));
  set(curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Request::OnHeader));
  set(curl_easy_setopt(curl, CURLOPT_HEADERDATA, this));
  set(curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(timeoutSeconds_)));
  // A length announced beyond the cap is refused before any byte arrives; OnBody holds the
  // cap for bodies without an announced length.
  if (limits_.maxBytes > 0) {
    set(curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(limits_.maxBytes)));
  }
  // No file is created once an option has failed. PrepareFile frees the handle when it fails;
  // GetToFile, which makes the sink, uses GET, so the POST options below do not then touch a freed
  // handle.
  if (sink_) ok = ok && PrepareFile(curl);
  if (method_ == "POST") {
    if (!PrepareHeaders()) return false;
    // The body stays in this request for the whole transfer.
    set(curl_easy_setopt(curl, CURLOPT_POST, 1L));
    set(curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size())));
    set(curl_easy_setopt(curl, CURLOPT_POSTFIELDS,
                         body_.empty() ? "" : reinterpret_cast<const char*>(body_.data())));
    set(curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList_));
  }
  if (!ok) {
    // A reason already given by PrepareFile is more exact and is kept.
    if (error_.empty()) Fail("the transfer could not be set up");
    return false;
  }
  return true;
}

bool Request::PrepareHeaders() {
  bool namesType = false;
  for (const Header& header : headers_) {
    // Checked before any list is built, so one bad header refuses the whole request with nothing
    // to free but the handle.
    if (!IsSafeHeader(header)) {
      Fail("a request header holds a line break, a NUL or a bad name");
      return false;
    }
    namesType = namesType || SameNameIgnoringCase(header.name, "Content-Type");
  }
  // No "Expect: 100-continue" round trip: small posts go out at once.
  std::vector<std::string> lines{"Expect:"};
  // A content type named by the caller, in whatever case, replaces this default instead of being
  // sent beside it.
  if (!namesType) lines.emplace_back("Content-Type: application/x-www-form-urlencoded");
  for (const Header& header : headers_) {
    // curl drops a header written "Name:" with nothing after it; "Name;" sends it empty.
    lines.push_back(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
  }
  curl_slist* list = nullptr;
  for (const std::string& line : lines) {
    // On failure curl returns null and leaves the old list as it was, so the old pointer must be
    // kept until the result is checked.
    curl_slist* longer = curl_slist_append(list, line.c_str());
    if (!longer) {
      curl_slist_free_all(list);
      Fail("the transfer could not be set up");
      return false;
    }
    list = longer;
  }
  // curl does not copy the list, so it has to live until ReleaseHandle.
  headerList_ = list;
  return true;
}

bool Request::PrepareFile(void* handle) {
  CURL* curl = AsCurl(handle);
  bool ok = true;
  auto set = [&](CURLcode result) { ok = ok && result == CURLE_OK; };
  if (limits_.stallSeconds > 0.0) {
    // Less than one byte a second for the whole stall time ends the transfer.
    set(curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L));
    set(curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                         static_cast<long>(std::ceil(limits_.stallSeconds))));
  }
  if (!ok) {
    Fail("the transfer could not be set up");
    return false;
  }
  // Opened last, so a failed option leaves no file behind.
  if (!sink_->Open()) {
    Fail(sink_->Error());
    // Set after Fail, which marks every failure as a network error.
    errorKind_ = RequestError::Storage;
    return false;
  }
  return true;
}

// curl takes any return value other than the length offered as a write error and ends the
// transfer.
size_t Request::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<Request*>(self);
  const size_t length = size * count;
  const int64_t cap = request->limits_.maxBytes;
  // The chunk that would cross the cap is refused whole: with a cap of 1000 and 900 bytes
  // received, 200 more are rejected, while 100 more just fit. The flag lets Conclude tell this
  // from other write errors.
  if (cap > 0 && request->bytesReceived_ + static_cast<int64_t>(length) > cap) {
    request->tooLarge_ = true;
    return 0;  // ends the transfer with a write error
  }
  if (request->sink_) {
    // The sink keeps its error text, by which Conclude recognises a storage failure.
    if (!request->sink_->Write(data, length)) return 0;
  } else {
    // No exception may cross curl's frames: a body that does not fit ends the transfer with a
    // write error instead.
    try {
      request->response_.insert(request->response_.end(), data, data + length);
    } catch (...) {
      return 0;
    }
  }
  request->bytesReceived_ += static_cast<int64_t>(length);
  // Without an announced length this stays at or below 0, and the progress is left alone rather
  // than divided by it. With 250 of 1000 bytes received it becomes 0.25.
  curl_off_t announced = -1;
  if (request->handle_ &&
      curl_easy_getinfo(AsCurl(request->handle_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) ==
          CURLE_OK &&
      announced > 0) {
    request->expectedLength_ = static_cast<int64_t>(announced);
    request->SetProgress(static_cast<float>(static_cast<double>(request->bytesReceived_) /
                                            static_cast<double>(announced)));
  }
  return length;
}

size_t Request::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<Request*>(self);
  const size_t length = size * count;
  // Each response (a redirect, an interim 100, the final one) starts with its status line.
  try {
    // The data is not NUL-terminated, so the length is checked before five characters are viewed.
    // Each later status line replaces the earlier one, which leaves that of the final response.
    if (length >= 5 && std::string_view(data, 5) == "HTTP/") {
      request->statusLine_.assign(data, length);
    }
  } catch (...) {
    return 0;
  }
  return length;
}

void Request::Conclude(int curlResult) {
  CURL* curl = AsCurl(handle_);
  long status = 0;
  // Read while the handle still exists; it is released further down. Without a response the status
  // stays 0.
  if (curl) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  status_ = status;
  const auto result = static_cast<CURLcode>(curlResult);
  // Covers both ways of exceeding the cap: OnBody refusing a chunk, and curl refusing the
  // announced length. This test comes first because the former also arrives as a write error.
  if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
    tooLarge_ = true;
    errorKind_ = RequestError::Network;
    error_ = kTooLarge;
  } else if (sink_ && result == CURLE_WRITE_ERROR && !sink_->Error().empty()) {
    // Only a write error with a text from the sink counts as storage trouble; any other goes on to
    // the network branch.
    errorKind_ = RequestError::Storage;
    error_ = sink_->Error();
  } else if (result != CURLE_OK) {
    errorKind_ = RequestError::Network;
    // curl's own message is usually more specific than the general text for the code, but it may
    // be empty.
    error_ = errorBuffer_[0] != '\0' ? std::string(errorBuffer_.data())
                                     : std::string(curl_easy_strerror(result));
  } else if (status >= 400) {
    // curl counts a 404 as a completed transfer, so the status must be tested separately. The text
    // becomes, for example, "404 Not Found".
    errorKind_ = RequestError::HttpStatus;
    error_ = StatusText(statusLine_, status);
  }
  ReleaseHandle();
  // Comes last because it needs the final error kind to choose between committing and discarding.
  ConcludeFile();
}

void Request::ConcludeFile() {
  if (!sink_) return;
  // Checked only when nothing has failed yet, so an earlier reason is not overwritten. An expected
  // size of 0 or less turns the check off; otherwise 900 bytes where 1000 were expected become an
  // error and the file is discarded.
  if (errorKind_ == RequestError::None && limits_.expectedBytes > 0 &&
      bytesReceived_ != limits_.expectedBytes) {
    errorKind_ = RequestError::Network;
    error_ = "the body has " + std::to_string(bytesReceived_) + " bytes, " +
             std::to_string(limits_.expectedBytes) + " expected";
  }
  if (errorKind_ != RequestError::None) {
    sink_->Discard();
  } else if (!sink_->Commit()) {
    // A complete transfer still fails if its file cannot be moved into place.
    errorKind_ = RequestError::Storage;
    error_ = sink_->Error();
  }
}

void Request::Fail(std::string error) {
  errorKind_ = RequestError::Network;
  error_ = std::move(error);
  // The handle must already be out of the multi handle here; HttpClient detaches a request before
  // failing it.
  ReleaseHandle();
  if (sink_) sink_->Discard();
}

void Request::ReleaseHandle() {
  // Freed before the header list, which the handle still points to. Resetting both pointers lets
  // Conclude, Fail and the destructor each call this without a double free.
  if (handle_) curl_easy_cleanup(AsCurl(handle_));
  handle_ = nullptr;
  if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
  headerList_ = nullptr;
}

void Request::Abort() {
  // Once done there is nothing to stop, and the result stays as it is.
  if (IsDone()) return;
  HttpClient::Instance().Abort(*this);
}

}  // namespace engine::http
