#include <algorithm>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownloadTask.h"
#include "resources/update/HandlerUpdate.h"
#include "resources/update/LargeMD5Task.h"

namespace orvessa {

namespace {

bool Present(const std::shared_ptr<TaskBase>& task, const char* operation) {
  if (task) return true;
  engine::Debug::LogWarning(std::string("DownLoadHelper.") + operation + ": no task given");
  return false;
}

}  // namespace

void DownLoadHelper::SetMaxDownloadTaskNum(int32_t maximum) {
  maxDownloadTask = std::clamp(maximum, 1, 256);
}

void DownLoadHelper::Start() {
  downLoadAction->Start(maxDownloadTask);
}

void DownLoadHelper::Stop() {
  downLoadAction->Stop();
}

void DownLoadHelper::AddTask(std::shared_ptr<TaskBase> task) {
  downLoadAction->AddTask(std::move(task));
}

void DownLoadHelper::AddTaskList(const std::vector<std::shared_ptr<TaskBase>>& tasks) {
  for (const std::shared_ptr<TaskBase>& task : tasks) AddTask(task);
}

std::shared_ptr<DownloadTask> DownLoadHelper::GenerateDownloadTask(const std::string& url,
                                                                   const std::string& path,
                                                                   int64_t len) {
  return std::make_shared<DownloadTask>(url, path, len);
}

std::shared_ptr<LargeMD5Task> DownLoadHelper::GenerateMD5Task(const std::string& path,
                                                              int32_t len) {
  return std::make_shared<LargeMD5Task>(path, len);
}

void DownLoadHelper::SetTaskUpdateFunc(const std::shared_ptr<TaskBase>& task,
                                       lua::LuaFunction func) {
  if (Present(task, "SetTaskUpdateFunc")) task->SetUpdateAction(std::move(func));
}

void DownLoadHelper::SetTaskFinishedFunc(const std::shared_ptr<TaskBase>& task,
                                         lua::LuaFunction func) {
  if (Present(task, "SetTaskFinishedFunc")) task->SetFinishedAction(std::move(func));
}

void DownLoadHelper::SetTaskCallBack(const std::shared_ptr<TaskBase>& task, lua::LuaFunction func) {
  if (auto* download = dynamic_cast<DownloadTask*>(task.get())) {
    download->SetCallback(std::make_shared<HandlerUpdate>(std::move(func)));
  }
}

}  // namespace orvessa
