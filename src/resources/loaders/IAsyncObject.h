#pragma once

#include <string>

#include "resources/loaders/LoaderResult.h"

namespace orvessa {

// Something that finishes later with a result: loaders, and what waits on them.
class IAsyncObject {
 public:
  virtual ~IAsyncObject() = default;
  virtual LoaderResult AsyncResult() const = 0;
  virtual bool IsCompleted() const = 0;
  virtual bool IsError() const = 0;
  virtual std::string AsyncMessage() const = 0;
  virtual bool IsSuccess() const = 0;
};

}  // namespace orvessa
