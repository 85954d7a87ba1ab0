// A DTM's parameter view in a window of its own, opened and closed as a frame does it.
#pragma once

#include <optional>

#include "testbed/ControlHost.h"
#include "testbed/Frame.h"

namespace testbed {

// The document with which a frame starts the DTM's offline parameterization.
_bstr_t MakeParameterViewCall(IDtm* dtm);

class OpenView {
 public:
  static constexpr SIZE kUsualSize = {640, 400};

  // Creates the control that the DTM announces, shows it and binds it. Raises std::runtime_error
  // or a COM error on failure.
  OpenView(com::Ptr<Frame> frame, IDtm* dtm, SIZE clientSize = kUsualSize);
  OpenView(const OpenView&) = delete;
  ~OpenView() { Close(); }

  // Also runs when the user closes the window, and inside the DTM's request to the frame to close
  // the view. Does nothing the second time.
  void Close() noexcept;
  bool IsOpen() const { return host_->Handle() != nullptr; }

  const _bstr_t& GetInvokeId() const { return invokeId_; }
  // Its window is null once the view is closed.
  ControlHost& GetHost() { return *host_; }

 private:
  const com::Ptr<Frame> frame_;
  const _bstr_t invokeId_;
  com::Ptr<IDtmActiveXControl> control_;
  std::optional<ControlHost> host_;
};

}  // namespace testbed
