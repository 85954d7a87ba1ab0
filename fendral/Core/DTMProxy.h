// A child DTM for the length of one operation. The proxy gets it from the frame on first use and
// hands it back in the end.
#pragma once

#include "fendral/Interfaces/ContainerServices.h"

class CBusInformation;
class CDTMParameterDocumentImpl;

class CDTMProxy {
 public:
  CDTMProxy(IContainerServices* services, const _bstr_t& systemTag)
      : systemTag_(systemTag), services_(services) {}
  CDTMProxy(const CDTMProxy&) = delete;
  CDTMProxy& operator=(const CDTMProxy&) = delete;
  ~CDTMProxy() { ReleaseDTM(); }

  // Raises DtmNotInTopology.
  com::Ptr<IDtm> LoadDTM();
  void ReleaseDTM();

  // Loads the child's whole parameter document.
  void GetBusInformation(CDTMParameterDocumentImpl& document);
  // Both raise ParameterDocumentNotAccepted; the second also when the child reports other bus
  // information afterwards.
  void SetParameterDocument(const CDTMParameterDocumentImpl& document);
  void SetBusInformation(const CBusInformation& information);

 private:
  const _bstr_t systemTag_;
  IContainerServices* const services_;
  com::Ptr<IDtm> child_;
};
