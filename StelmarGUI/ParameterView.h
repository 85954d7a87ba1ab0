// The library's one creatable class: the ActiveX control that a frame places in a window of its own
// and binds to a DTM. It is apartment threaded.
#pragma once

#include "StelmarGUI/Controller/EditModel.h"
#include "StelmarGUI/FdtActiveXImpl.h"
#include "StelmarGUI/StelmarDTMGUI.h"
#include "platform/com/Dual.h"
#include "platform/com/Object.h"
#include "platform/idl/Fdt.h"
#include "platform/ui/ActiveXControl.h"

class CParameterView final
    : public com::Object<com::Dual<IParameterView>, com::Dual<IDtmActiveXControl>,
                         com::Dual<IUpdateUI>>,
      private CFdtActiveXImpl {
 public:
  CParameterView();

  // IDtmActiveXControl. A failure shows in the result only.
  STDMETHODIMP Init(BSTR invokeId, BSTR functionCall, IDtm* dtm,
                    VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP PrepareToRelease(VARIANT_BOOL* result) noexcept override;

  // IUpdateUI
  STDMETHODIMP OnUpdateUI(LONG updateType, VARIANT data) noexcept override;

 private:
  IUnknown* FindInterface(REFIID id) override;
  HRESULT FinalConstruct() override;
  void FinalRelease() override;

  IUnknown* GetDtmActiveXControl() override { return GetUnknown(); }
  ui::Result OnMessage(const ui::Message& message) override;

  template <class Work>
  bool Run(Work work) noexcept;
  template <class Work>
  HRESULT AnswerFlag(VARIANT_BOOL* result, Work work) noexcept;

  ui::ActiveXControl control_;
  CEditModel editModel_;
};
