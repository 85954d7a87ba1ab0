// What the frame and the child DTM share: they record the calls that they get, under the method's
// name, and misbehave on request. Both live in one apartment, so nothing here needs a lock.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/com/Object.h"
#include "platform/com/Text.h"

namespace testbed {

struct Call {
  std::string method;
  // The in-parameters in their order. Numbers are decimal, and flags are "true" or "false".
  std::vector<std::wstring> arguments;
};

class Recorder {
 public:
  const std::vector<Call>& GetCalls() const { return calls_; }
  std::vector<Call> GetCalls(const std::string& method) const;
  std::size_t Count(const std::string& method) const;
  void ForgetCalls();

  // Pumps messages until the method has been called so many times, and answers that call. Raises
  // std::runtime_error when the time is up.
  Call WaitFor(const std::string& method, std::size_t count = 1) const;

  // The action runs inside every later call of the method, before it is answered.
  void On(const std::string& method, std::function<void(const Call&)> action);

  // From now on the method does nothing, and answers the HRESULT with FALSE or an empty result.
  void Refuse(const std::string& method, HRESULT answer = S_OK) { refusals_[method] = answer; }
  void Accept(const std::string& method) { refusals_.erase(method); }

  // From now on the object does not offer the interface.
  void Withhold(REFIID id) { withheld_.push_back(id); }

 protected:
  using Arguments = std::initializer_list<com::TextView>;

  bool IsWithheld(REFIID id) const;

  // The body of a COM method, for each kind of result. The work runs unless the method is refused.
  // A null result pointer gets E_POINTER, and the call is not recorded.
  HRESULT Receive(const char* method, Arguments arguments,
                  const std::function<void()>& work = {}) noexcept;
  HRESULT Receive(const char* method, Arguments arguments, VARIANT_BOOL* result,
                  const std::function<bool()>& work = {}) noexcept;
  HRESULT Receive(const char* method, Arguments arguments, BSTR* result,
                  const std::function<_bstr_t()>& work) noexcept;

 private:
  std::vector<Call> calls_;
  std::map<std::string, std::vector<std::size_t>> positions_;
  std::map<std::string, std::function<void(const Call&)>> actions_;
  std::map<std::string, HRESULT> refusals_;
  std::vector<IID> withheld_;
};

template <class... Bases>
class RecordingObject : public com::Object<Bases...>, public Recorder {
 protected:
  IUnknown* FindInterface(REFIID id) override {
    return IsWithheld(id) ? nullptr : com::Object<Bases...>::FindInterface(id);
  }
};

}  // namespace testbed
