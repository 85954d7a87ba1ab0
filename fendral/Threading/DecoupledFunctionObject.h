// A piece of work for another thread. It carries all that it needs, because it may outlive whoever
// made it.
#pragma once

class IDecoupledFunctionObject {
 public:
  virtual ~IDecoupledFunctionObject() = default;

  virtual void Execute() = 0;
};
