// A small device on the framework, and a fixture in which the testbed's frame drives it.
#pragma once

#include <functional>

#include "fendral/DataSet/StringObject.h"
#include "fendral/Face/DTMComObject.h"
#include "fendral/Interfaces/ChannelMode.h"
#include "testbed/Ask.h"
#include "testbed/ChildDtm.h"
#include "testbed/DtmDriver.h"
#include "testbed/MessagePump.h"
#include "tests/fendral/LogCapture.h"
#include "tests/support/Testing.h"

using testbed::AskFlag;
using testbed::AskText;
using testbed::FdtEdition;
using testbed::PumpUntil;
using testbed::Tell;
using Texts = std::vector<std::wstring>;

// It stores its tag, which is also its one item, and has one channel, a view and a command.
class TestDevice : public CDTMBase {
 public:
  // Two functions must not share an id, since the function manager refuses to add an id that it
  // already knows.
  static constexpr long kView = 1;
  static constexpr long kCommand = 2;

  // Sees the name of every hook that is called. False refuses, where the hook can.
  static inline std::function<bool(std::string_view)> onHook;

  _bstr_t Callback_GetTag() override { return tag_.WriteToXML(); }

 private:
  // Cuts the name after its first underscore, so Callback_SetItem reaches onHook as SetItem. With
  // no onHook set it answers true, and the hooks that have a result then accept.
  static bool Hook(std::string_view name) {
    return !onHook || onHook(name.substr(name.find('_') + 1));
  }

  void Callback_InitializeLogging() override { Hook(__func__); }
  void Callback_SetLanguage(const _bstr_t&) override { Hook(__func__); }
  bool Callback_SetCommunication() override { return Hook(__func__); }
  bool Callback_ReleaseCommunication() override { return Hook(__func__); }
  bool Callback_PrepareToReleaseCommunication(bool&) override { return Hook(__func__); }
  bool Callback_PrepareToRelease() override { return Hook(__func__); }
  bool Callback_PrepareToDelete() override { return Hook(__func__); }
  void Callback_OnChildParameterChanged(const _bstr_t&) override { Hook(__func__); }
  bool Callback_ExecuteFunction(long, const _bstr_t&, _bstr_t&, bool&) override {
    return Hook(__func__);
  }

  _bstr_t Callback_GetVersionInfo() override {
    Hook(__func__);
    return L"1.0";
  }

  _bstr_t Callback_GetDTMInformationXML() override {
    return LR"(<FDT xmlns='x-schema:DTMInformationSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>
      <DtmInfo><FDTVersion major='1' minor='2' release='1'/><DtmDeviceTypes>
        <fdt:DtmDeviceType dtmDevTypeID='2'>
          <fdt:VersionInformation name='Test device'/>
          <fdt:BusCategories><fdt:BusCategory busCategory='Bus'/></fdt:BusCategories>
        </fdt:DtmDeviceType>
      </DtmDeviceTypes></DtmInfo></FDT>)";
  }

  _bstr_t Callback_GetDeviceIdentification(CDeviceType&, const _bstr_t&) override {
    return L"<Ident/>";
  }

  bool Callback_AcceptDeviceType(CDeviceType& type) override {
    // The hook is asked first, but its consent is not enough: the name must equal the one that
    // Callback_GetDTMInformationXML gives in its VersionInformation element.
    return Hook(__func__) && type.GetVerInfo_Name() == L"Test device";
  }

  void Callback_InitNew(CDeviceType&) override {
    tag_.SetValue(L"Default");
    // Registers the member itself by its address, so tag_ must stay in place as long as the
    // manager uses it.
    GetPersistenceManager().AddPersistentObject(&tag_);
    GetFunctionManager().AddStandardFunction(kView, FunctionCategory::Identify, L"Test.View",
                                             OnlineMode::Always, false);
    GetFunctionManager().AddFunction(kCommand, L"Command", OnlineMode::Always, false);
    AddChannel(L"Port", CreateChannel(ChannelMode::kCommunication, nullptr, nullptr, nullptr));
  }

  bool Callback_SetParameterDocument(CDTMParameterDocumentImpl& document) override {
    if (!Hook(__func__)) {
      // A refusal leaves before the tag is touched, so the old one stays.
      return false;
    }
    tag_.SetValue(document.GetTag());
    return true;
  }

  // The item's id is ignored: any id yields the tag in its XML form.
  void Callback_GetItem(const _bstr_t&, _variant_t& value) override {
    Hook(__func__);
    value = Callback_GetTag();
  }

  bool Callback_SetItem(const _bstr_t&, const _variant_t& value) override {
    // The tag is stored before the hook is asked, so a refusal changes the answer while the new
    // value stays.
    tag_.SetValue(_bstr_t(value));
    return Hook(__func__);
  }

  CStringObject tag_;
};

class TestDtm : public CDTMComObject<TestDevice> {
 public:
  TestDevice& Device() { return dtm_; }
};

// The operation state in which the frame asks for the functions.
inline constexpr wchar_t kServicePhase[] =
    L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml' operationPhase='service'/>";

// A device that overrides no hook.
class BareDtm : public CDTMComObject<CDTMBase> {
 public:
  CDTMBase& Device() { return dtm_; }
};

// Puts the id in place of the percent sign, so 2 gives func:functionId='2'. The text must hold no
// earlier percent sign, as just the first is replaced.
inline _bstr_t FunctionCall(long id) {
  return com::ReplaceFirst(
      L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml' "
      L"xmlns:func='x-schema:DTMFunctionsSchema.xml'>"
      L"<FDTFunctionCall func:functionId='%'/></FDT>",
      L"%", std::to_wstring(id));
}

class DtmTest : public testing::Test {
 protected:
  // onHook is static and would otherwise carry one test's refusal into the next.
  ~DtmTest() override { TestDevice::onHook = nullptr; }

  void Configure(FdtEdition edition = FdtEdition::Fdt121, const _bstr_t& user = L"maintenance") {
    driver_.InitNew(edition);
    driver_.Config(user);
    // Drops the calls made during start-up, so that FrameCalls and ErrorMessages show just what a
    // test causes afterwards.
    frame_->ForgetCalls();
  }

  DtmState State() { return dtm_->Device().GetState(); }

  // Takes the name without its Callback_ prefix, as in SetItem. The lambda keeps a view and no
  // copy, so the characters must outlive it, as those of a literal do.
  void RefuseHook(std::string_view refused) {
    TestDevice::onHook = [refused](std::string_view hook) { return hook != refused; };
  }

  // The calls that the frame has had, in their order and separated by blanks.
  std::string FrameCalls() const {
    std::string names;
    for (const testbed::Call& call : frame_->GetCalls()) {
      names += (names.empty() ? "" : " ") + call.method;
    }
    return names;
  }

  Texts ErrorMessages() const {
    Texts messages;
    for (const testbed::Call& call : frame_->GetCalls("OnErrorMessage")) {
      // The message is the second argument of OnErrorMessage; the first is left out.
      messages.push_back(call.arguments[1]);
    }
    return messages;
  }

  const LogCapture log_;
  const com::Ptr<testbed::Frame> frame_ = com::Make<testbed::Frame>();
  com::Ptr<TestDtm> dtm_ = com::Make<TestDtm>();
  // Built from the two pointers above, so it must be declared after them. Members are destroyed in
  // reverse, which ends the driver first and the log last.
  testbed::DtmDriver driver_{frame_, dtm_};
};
