// One channel of a DTM, as the frame and the child DTMs see it, on the frame's thread. It hands
// requests to the job handler and keeps its own values in the data set. A method that fails logs
// the reason and, unless it says otherwise, answers S_OK with FALSE or an empty text.
#pragma once

#include <memory>
#include <optional>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Channels/ChannelCallbackBase.h"
#include "fendral/Channels/ChannelContext.h"
#include "fendral/Channels/SupportedProtocols.h"
#include "fendral/Interfaces/ChannelMode.h"
#include "fendral/Jobs/JobHandler.h"
#include "fendral/Xml/XMLLoader.h"
#include "platform/com/Dual.h"
#include "platform/com/Object.h"
#include "platform/idl/Satellite.h"

class CChannel final
    : public com::Object<com::Dual<IChannelConfiguration>, com::Dual<IFdtChannel>,
                         com::Dual<IFdtChannelSubTopology>, com::Dual<IFdtChannelSubTopology2>,
                         com::Dual<IFdtCommunication>, com::Dual<IFdtFunctionBlockData>,
                         com::Dual<IFdtChannelScan>> {
 public:
  // Called once, before anybody else gets the channel. The last three may be null.
  void Init(long flags, std::shared_ptr<CChannelContext> context, IJobHandlerBase* jobHandler,
            CChannelCallbackBase* callback, void* channelData);

  // The source of the channel's log entries; empty without a DTM.
  _bstr_t GetDeviceTag() const;

  // IChannelConfiguration
  STDMETHODIMP SetParameterXML(BSTR parameters) noexcept override;
  STDMETHODIMP GetParameterXML(BSTR* parameters) noexcept override;
  STDMETHODIMP IsChannelProtected(VARIANT_BOOL* isProtected) noexcept override;
  STDMETHODIMP GetInterfaceFlags(long* flags) noexcept override;
  STDMETHODIMP GetChannelId(BSTR* channelId) noexcept override;
  STDMETHODIMP SetChannelId(BSTR channelId) noexcept override;
  STDMETHODIMP GetChannelTag(BSTR* tag) noexcept override;
  STDMETHODIMP SetChannelTag(BSTR tag) noexcept override;
  STDMETHODIMP GetSupportedProtocolsXML(BSTR* protocols) noexcept override;
  STDMETHODIMP AddSupportedProtocol(BSTR protocolId, BSTR protocolName) noexcept override;
  STDMETHODIMP Reserved1(BSTR, BSTR, BSTR, BSTR, BSTR) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP Reserved2(BSTR, BSTR) noexcept override { return E_NOTIMPL; }

  // IFdtChannel
  STDMETHODIMP GetChannelPath(BSTR* channelPath) noexcept override;
  STDMETHODIMP GetChannelParameters(BSTR parameterPath, BSTR protocolId,
                                    BSTR* parameters) noexcept override;
  STDMETHODIMP SetChannelParameters(BSTR parameterPath, BSTR protocolId, BSTR parameters,
                                    VARIANT_BOOL* result) noexcept override;

  // IFdtChannelSubTopology and IFdtChannelSubTopology2
  STDMETHODIMP ScanRequest(BSTR invokeId, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP ValidateAddChild(BSTR childSystemTag, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP ValidateRemoveChild(BSTR childSystemTag, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP OnAddChild(BSTR childSystemTag) noexcept override;
  STDMETHODIMP OnRemoveChild(BSTR childSystemTag) noexcept override;
  STDMETHODIMP SetChildrenAddresses(BSTR deviceList, BSTR* resultList) noexcept override;

  // IFdtCommunication
  STDMETHODIMP Abort(BSTR request) noexcept override;
  STDMETHODIMP ConnectRequest(IFdtCommunicationEvents* events, BSTR invokeId, BSTR protocolId,
                              BSTR request, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP DisconnectRequest(BSTR invokeId, BSTR request,
                                 VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP TransactionRequest(BSTR invokeId, BSTR request,
                                  VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP GetSupportedProtocols(BSTR* protocols) noexcept override;
  STDMETHODIMP SequenceBegin(BSTR sequence, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP SequenceStart(BSTR sequence, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP SequenceEnd(BSTR sequence, VARIANT_BOOL* result) noexcept override;

  // IFdtFunctionBlockData
  STDMETHODIMP SetFailSafeData(BSTR request, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP GetFailSafeData(BSTR request, BSTR* failSafeData) noexcept override;

  // IFdtChannelScan
  STDMETHODIMP ScanRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP CancelAction(BSTR invokeId, VARIANT_BOOL* result) noexcept override;

 private:
  // What the DTM's state must allow. The configuration is open in every state.
  using Operation = std::optional<DtmOperation>;
  static constexpr Operation kAnyState = std::nullopt;

  IUnknown* FindInterface(REFIID id) override;
  bool QueryInterfaceByFlags(REFIID id) const;
  bool HasMode(long modes) const { return (flags_ & modes) != 0; }

  // The frame of every method: RunLogged, once the DTM is known to be there and to allow it.
  template <class Work>
  auto Run(const Location& method, Operation operation, Work&& work) noexcept {
    const com::Ptr<CChannel> self = this;
    return RunLogged(
        this,
        [&] {
          const std::shared_ptr<void> dtm = BeginCall(operation);
          return work();
        },
        method);
  }

  template <class Work>
  HRESULT AnswerFlag(const Location& method, Operation operation, VARIANT_BOOL* result,
                     Work&& work) noexcept {
    if (!result) {
      return E_POINTER;
    }
    *result = CConversions::to_variant_bool(Run(method, operation, work));
    return S_OK;
  }

  template <class Work>
  HRESULT AnswerText(const Location& method, Operation operation, BSTR* result,
                     Work&& work) noexcept {
    if (!result) {
      return E_POINTER;
    }
    *result = nullptr;
    return com::Guard([&] { *result = com::ToBstr(Run(method, operation, work)); });
  }

  static HRESULT AnswerNotInitialized(BSTR* result) noexcept;

  std::shared_ptr<void> BeginCall(Operation operation) const;
  IChannelOwner* FindOwner() const { return context_ ? context_->GetOwner() : nullptr; }
  // These raise NotInitialized once the DTM has terminated, which any call to the frame may bring
  // about. So ask again each time.
  IChannelOwner* GetOwner() const;
  CChannelCallbackBase* GetCallback() const;
  IJobHandlerBase* GetJobHandler(const Location& method) const;

  bool IsProtected();
  bool IsProtocolSupported(const _bstr_t& protocolId);
  void RequireProtocol(const Location& method, const _bstr_t& protocolId);
  _bstr_t GetProtocolsText();
  bool RequiresSupportedProtocol(CDTMProxy& child);
  HRESULT ReportChild(const Location& method, DtmOperation operation, BSTR childSystemTag,
                      bool added) noexcept;

  static xml::Document CreateParameterTemplate();
  static xml::Document ValidateChannelParameters(const _bstr_t& parameters, Validation validation);
  void AcceptChannelParameters(const Location& method, const _bstr_t& protocolId,
                               const _bstr_t& parameters);
  void RefreshParameterDocument();
  void FillIn(const xml::Document& document) const;
  void StoreChannelProperties(const xml::Document& document) const;
  void LoadChannelProperties(const xml::Document& document) const;

  _bstr_t MakePropertyKey(const wchar_t* name) const;
  _bstr_t GetProperty(const wchar_t* name) const;
  void SetProperty(const wchar_t* name, const _bstr_t& value) const;

  long flags_ = ChannelMode::kCommunication;
  _bstr_t id_;
  std::shared_ptr<CChannelContext> context_;
  IJobHandlerBase* jobHandler_ = nullptr;
  CChannelCallbackBase* callback_ = nullptr;
  void* channelData_ = nullptr;
  xml::Document parameters_;  // null stands for the template, which is parsed when first read
  CSupportedProtocols protocols_;
};
