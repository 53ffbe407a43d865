#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "platform/http/Request.h"
#include "resources/update/AnswerLimits.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/EntryRoutines.h"
#include "resources/update/UpdateRequestSettings.h"

namespace orvessa {

namespace {

// The answer is bounded by the deployment's cap and time-out, so a server that sends without
// end cannot hold the routine or fill the memory; either failure answers as any other.
engine::Routine FetchText(std::string url, lua::LuaFunction callback) {
  const std::shared_ptr<engine::http::Request> request =
      engine::http::Request::Get(url, answer_limits::TimeoutSeconds(), answer_limits::MaxBytes());
  auto untilDone = engine::Yield::Until(request);
  co_yield std::move(untilDone);
  if (request->IsTooLarge()) answer_limits::WarnTooLong("GetStringFromUrl", url);
  if (callback.IsEmpty()) co_return;
  if (!request->Succeeded()) {
    callback.Call({lua::Value(int64_t{2}), lua::Value(std::string())});
    co_return;
  }
  callback.Call({lua::Value(int64_t{1}), lua::Value(request->Text())});
}

}  // namespace

std::string DownLoadHelper::GetSignMD5(const std::string& parameters) {
  const std::string text = UpdateRequestSettings::Current().requestSignSalt + parameters;
  return GetMD5(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void DownLoadHelper::GetStringFromUrl(const std::string& url, lua::LuaFunction callback) {
  StartOnEntry("DownLoadHelper.GetStringFromUrl", FetchText(url, std::move(callback)));
}

}  // namespace orvessa
