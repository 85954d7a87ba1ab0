// Loads damaged data sets, each into a new DTM. Such a DTM may hold any address, so communication
// is never set on it.
#pragma once

#include "testbed/ControllerDtm.h"
#include "testbed/fuzz/Target.h"

namespace testbed {

class StreamTarget final : public Target {
 public:
  StreamTarget();

  bool Feed(Random& random) override;
  void CheckHealth() override;

 private:
  void CheckAccepted(ControllerDtm& dtm, FdtEdition edition);
  void CheckLoadsSoundDataSet(ControllerDtm& dtm);

  const com::Ptr<Frame> frame_ = com::Make<Frame>();
  DataSet sound_;
  _bstr_t soundValues_;
};

}  // namespace testbed
