#include "resources/update/HandlerQueryContent.h"

#include <string>

namespace orvessa {

bool HandlerQueryContent::Handle(int32_t rltCode, TaskBase& task) {
  if (callback.IsEmpty()) return false;
  const TaskData data = task.GetData();
  const std::string text = data ? std::string(data->begin(), data->end()) : std::string();
  // A script error is reported by the call and goes no further.
  callback.Call({lua::Value(static_cast<int64_t>(rltCode)), lua::Value(text)});
  return false;
}

bool HandlerQueryContent::HandleDirect(const TaskData& bytes) {
  if (callback.IsEmpty()) return false;
  callback.Call({bytes ? lua::Value(*bytes) : lua::Value()});
  return false;
}

}  // namespace orvessa
