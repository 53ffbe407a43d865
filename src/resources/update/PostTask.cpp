#include "resources/update/PostTask.h"

#include <span>
#include <string_view>
#include <utility>

#include "core/codecs/Base64.h"
#include "core/helper/TextFormat.h"
#include "core/net/NetworkHttp.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "platform/http/Request.h"
#include "resources/update/AnswerLimits.h"
#include "resources/update/EntryRoutines.h"

namespace orvessa {

namespace {

// The time limit of one short request, in seconds.
constexpr double kRequestTimeoutSeconds = 8.0;

// Base64 that survives a query unescaped: '+' and '/' become '-' and '_'; '=' stays.
std::string QueryBase64(std::span<const uint8_t> bytes) {
  std::string text = Base64Encode(bytes);
  for (char& c : text) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return text;
}

// The reply body without its first and last character, decoded as Base64; null (with a
// warning naming the address) when it is too short or the rest is not Base64.
TaskData DecodeReply(const std::string& body, const std::string& url) {
  if (body.size() < 2) {
    engine::Debug::LogWarning(
        Format("PostTask: the reply from {0} has {1} characters, too few to hold a wrapped text",
               NetworkHttp::AddressForLog(url), static_cast<int64_t>(body.size())));
    return nullptr;
  }
  std::optional<Bytes> decoded = Base64Decode(std::string_view(body).substr(1, body.size() - 2));
  if (!decoded) {
    engine::Debug::LogWarning(
        Format("PostTask: the reply from {0} is not Base64 text", NetworkHttp::AddressForLog(url)));
    return nullptr;
  }
  return std::make_shared<const Bytes>(std::move(*decoded));
}

}  // namespace

PostTask::PostTask(std::string url, std::optional<Bytes> postData, int32_t len)
    : url_(std::move(url)), postData_(std::move(postData)), len_(len) {}

void PostTask::Start() {
  if (url_.empty()) {
    ended_ = true;
    return;
  }
  // Counted before the routine starts: a request that fails at once answers inside the start.
  ++inFlight_;
  ended_ = false;
  if (!StartOnEntry("PostTask", Exchange(shared_from_this()))) ended_ = --inFlight_ == 0;
}

TaskData PostTask::GetData() const {
  return std::make_shared<const Bytes>();
}

void PostTask::SetUpdateAction(lua::LuaFunction action) {
  (void)action;
}

void PostTask::SetFinishedAction(lua::LuaFunction action) {
  finishedAction_ = std::move(action);
}

void PostTask::SetCallback(std::shared_ptr<Handler> handler) {
  handler_ = std::move(handler);
}

std::string PostTask::Address() const {
  // An address that already has a query still gets "?pb=": the server expects it so.
  if (!postData_) return url_;
  return url_ + "?pb=" + QueryBase64(*postData_);
}

engine::Routine PostTask::Exchange(std::shared_ptr<PostTask> self) {
  const std::shared_ptr<engine::http::Request> request = engine::http::Request::Get(
      self->Address(), kRequestTimeoutSeconds, answer_limits::MaxBytes());
  auto untilDone = engine::Yield::Until(request);
  co_yield std::move(untilDone);
  // A failure's error text goes nowhere: the handler learns of it as null. Only an answer
  // refused for its length is logged, since no server error explains it.
  if (request->IsTooLarge()) answer_limits::WarnTooLong("PostTask", self->url_);
  if (!request->Succeeded()) {
    self->Reply(nullptr);
    co_return;
  }
  self->Reply(DecodeReply(request->Text(), self->url_));
}

void PostTask::Reply(const TaskData& bytes) {
  ended_ = --inFlight_ == 0;
  // Held for the call: the handler's script may give the task another handler meanwhile.
  const std::shared_ptr<Handler> handler = handler_;
  if (handler) handler->HandleDirect(bytes);
}

}  // namespace orvessa
