#include "testbed/Recorder.h"

#include <algorithm>
#include <stdexcept>

#include "testbed/MessagePump.h"

namespace testbed {

std::vector<Call> Recorder::GetCalls(const std::string& method) const {
  std::vector<Call> found;
  std::ranges::copy_if(calls_, std::back_inserter(found),
                       [&](const Call& call) { return call.method == method; });
  return found;
}

std::size_t Recorder::Count(const std::string& method) const {
  const auto found = positions_.find(method);
  return found == positions_.end() ? 0 : found->second.size();
}

void Recorder::ForgetCalls() {
  calls_.clear();
  positions_.clear();
}

Call Recorder::WaitFor(const std::string& method, std::size_t count) const {
  if (!PumpUntil([&] { return Count(method) >= count; })) {
    throw std::runtime_error("Waited in vain for call " + std::to_string(count) + " of " + method);
  }
  return calls_[positions_.at(method).at(count - 1)];
}

void Recorder::On(const std::string& method, std::function<void(const Call&)> action) {
  actions_[method] = std::move(action);
}

bool Recorder::IsWithheld(REFIID id) const {
  return std::ranges::find(withheld_, id) != withheld_.end();
}

HRESULT Recorder::Receive(const char* method, Arguments arguments,
                          const std::function<void()>& work) noexcept {
  return com::Guard([&] {
    const Call call{method, {arguments.begin(), arguments.end()}};
    positions_[method].push_back(calls_.size());
    calls_.push_back(call);
    // A copy, because an action may replace itself.
    if (const auto action = actions_[method]) {
      action(call);
    }
    if (const auto refusal = refusals_.find(method); refusal != refusals_.end()) {
      return refusal->second;
    }
    if (work) {
      work();
    }
    return S_OK;
  });
}

HRESULT Recorder::Receive(const char* method, Arguments arguments, VARIANT_BOOL* result,
                          const std::function<bool()>& work) noexcept {
  if (!result) {
    return E_POINTER;
  }
  *result = VARIANT_FALSE;
  return Receive(method, arguments,
                 [&] { *result = !work || work() ? VARIANT_TRUE : VARIANT_FALSE; });
}

HRESULT Recorder::Receive(const char* method, Arguments arguments, BSTR* result,
                          const std::function<_bstr_t()>& work) noexcept {
  if (!result) {
    return E_POINTER;
  }
  *result = nullptr;
  return Receive(method, arguments, [&] { *result = com::ToBstr(work()); });
}

}  // namespace testbed
