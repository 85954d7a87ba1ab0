// What stands behind an entry of the functions document and answers for its status.
#pragma once

#include "fendral/Base/Enumerations.h"
#include "fendral/Interfaces/DTMNotification.h"

class IFunction {
 public:
  virtual ~IFunction() = default;

  virtual long GetId() const = 0;
  virtual bool IsAvailable(ApplicationId phase) const = 0;
  virtual bool IsVisible(ApplicationId phase) const = 0;
  virtual bool IsChecked(ApplicationId phase) const = 0;

  // A label or name that has been set replaces the one in the document.
  virtual bool IsLabelModified() const = 0;
  virtual _bstr_t GetLabel() const = 0;
  virtual bool IsNameModified() const = 0;
  virtual _bstr_t GetName() const = 0;
};

// A function that has a user interface.
class IFunctionActiveXInfo {
 public:
  virtual ~IFunctionActiveXInfo() = default;

  virtual _bstr_t GetProgId() const = 0;
};

// A function that executes itself and reports its end, if there is somebody to tell.
class IFunctionCommand {
 public:
  virtual ~IFunctionCommand() = default;

  virtual void Execute(const _bstr_t& invokeId, IDTMNotification* notification) = 0;
};
