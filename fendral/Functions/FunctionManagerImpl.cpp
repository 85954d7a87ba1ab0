// The function manager's document and the functions that are entered into it.
#include "fendral/Functions/FunctionManagerImpl.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Xml/TemplateLoader.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

using CConversions::to_string;
using CXMLUtilities::GetNodeValue;
using CXMLUtilities::SetNodeValue;

constexpr wchar_t kFunctionsNamespace[] = L"x-schema:DTMFunctionsSchema.xml";

constexpr wchar_t kDefaultFunctions[] =
    L"<FDT xmlns='x-schema:DTMFunctionsSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml' "
    L"xmlns:appId='x-schema:FDTApplicationIdSchema.xml' >"
    L"\t<Functions label='---' fdt:name='' help=''>"
    L"\t</Functions></FDT>";

// Parsed, because Wine never frees the namespace of an attribute that is created.
constexpr wchar_t kEntry[] =
    L"<%KIND% xmlns='x-schema:DTMFunctionsSchema.xml' "
    L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml' fdt:name='' help=''/>";

using Attributes = std::initializer_list<std::pair<const wchar_t*, _bstr_t>>;

xml::Node AppendElement(const xml::Node& parent, const wchar_t* name) {
  const xml::Element element = xml::CreateElement(parent, name, kFunctionsNamespace);
  xml::AppendChild(parent, element);
  return element;
}

// The attributes that are particular to the kind of entry stand between those that all have.
xml::Node AppendEntry(const xml::Document& document, const wchar_t* kind, long id,
                      Attributes attributes) {
  const xml::Node entry =
      xml::Clone(xml::GetRoot(LoadXml(com::ReplaceFirst(kEntry, L"%KIND%", kind))));
  xml::AppendChild(xml::SelectNode(document, L"//Functions"), entry);
  xml::SetAttribute(entry, L"fdt:name", to_string(id));
  for (const auto& [name, value] : attributes) {
    xml::SetAttribute(entry, name, value);
  }
  xml::SetAttribute(entry, L"functionId", to_string(id));

  const xml::Node status = AppendElement(entry, L"Status");
  for (const wchar_t* flag : {L"toggle", L"checked", L"hidden", L"enabled", L"separator"}) {
    xml::SetAttribute(status, flag, L"0");
  }
  return entry;
}

_bstr_t EntriesOf(long id) { return L"//*[@functionId='" + to_string(id) + L"']"; }

}  // namespace

void CFunctionManagerImpl::Init(IDTMStatus* status, IDTMNotification* notification,
                                CUIManager* uiManager, IDTMBaseCallback* hooks) {
  status_ = status;
  notification_ = notification;
  uiManager_ = uiManager;
  hooks_ = hooks;
  document_ = LoadXml(kDefaultFunctions);
}

void CFunctionManagerImpl::LoadTemplate(const _bstr_t& functions) {
  Templates().Load("CFunctionManagerImpl::LoadTemplate", document_, functions);
}

void CFunctionManagerImpl::LoadTemplateFromFile(const _bstr_t& path) {
  Templates().LoadFromFile("CFunctionManagerImpl::LoadTemplateFromFile", document_, path);
}

CTemplateLoader CFunctionManagerImpl::Templates() {
  return {FdtNamespaces(), CTemplateLoader::Replacing::OnceLoaded,
          Location("CFunctionManagerImpl::Translate")};
}

void CFunctionManagerImpl::RegisterFunction(std::unique_ptr<IFunction> function) {
  const long id = com::Require(function.get())->GetId();
  if (functions_.contains(id)) {
    throw CBaseException("CFunctionManagerImpl::RegisterFunction", ErrorCode::InvalidKey);
  }
  if (auto* plain = dynamic_cast<CFunctionBase*>(function.get())) {
    plain->SetStateSource(status_);
  }
  functions_[id] = std::move(function);
}

// Comes before the entry is written, so that an id that is refused leaves no second entry.
template <class Function, class... Arguments>
Function& CFunctionManagerImpl::Register(OnlineMode mode, Arguments&&... arguments) {
  auto owned = std::make_unique<Function>(std::forward<Arguments>(arguments)...);
  Function& function = *owned;
  RegisterFunction(std::move(owned));
  function.SetOnlineMode(mode);
  return function;
}

// A function whose entry cannot be written is taken back, so that its id can be added again.
template <class Write>
void CFunctionManagerImpl::WriteEntry(long id, Write&& write) {
  try {
    write();
  } catch (...) {
    functions_.erase(id);
    throw;
  }
}

CFunctionBase& CFunctionManagerImpl::AddFunction(long id, const _bstr_t& label, OnlineMode mode,
                                                 bool printable) {
  auto& function = Register<CFunctionBase>(mode, id);
  function.SetLabel(label);
  WriteEntry(id, [&] {
    AppendEntry(document_, L"Function", id,
                {{L"printable", to_string(printable)}, {L"label", L""}, {L"hasGUI", L"0"}});
  });
  return function;
}

CFunctionActiveX& CFunctionManagerImpl::AddFunctionWithGUI(long id, const _bstr_t& label,
                                                           const _bstr_t& progId, OnlineMode mode,
                                                           bool printable) {
  auto& function = Register<CFunctionActiveX>(mode, id, progId, uiManager_);
  function.SetLabel(label);
  WriteEntry(id, [&] {
    AppendEntry(document_, L"Function", id,
                {{L"printable", to_string(printable)},
                 {L"label", L""},
                 {L"hasGUI", L"1"},
                 {L"resizable", L"1"}});
  });
  return function;
}

CFunctionActiveX& CFunctionManagerImpl::AddStandardFunction(long id, FunctionCategory application,
                                                            const _bstr_t& progId, OnlineMode mode,
                                                            bool printable) {
  auto& function = Register<CFunctionActiveX>(mode, id, progId, uiManager_);
  WriteEntry(id, [&] {
    const xml::Node entry = AppendEntry(document_, L"StandardFunction", id,
                                        {{L"printableStandardFunction", to_string(printable)}});
    AppendApplicationId(entry, application);
  });
  return function;
}

void CFunctionManagerImpl::AppendApplicationId(const xml::Node& parent,
                                               FunctionCategory application) {
  const xml::Element element =
      xml::CreateElement(parent, L"appId:ApplicationId", L"x-schema:FDTApplicationIdSchema.xml");
  xml::SetAttribute(element, L"applicationId", FunctionCategoryToString(application));
  xml::AppendChild(parent, element);
}

IFunction* CFunctionManagerImpl::FindFunction(long id) const {
  const auto found = functions_.find(id);
  return found != functions_.end() ? found->second.get() : nullptr;
}

_bstr_t CFunctionManagerImpl::GetXML(const _bstr_t& operationState) {
  const Location method = "CFunctionManagerImpl::GetXML";
  return RunWithContext(method, [&] {
    if (!document_) {
      throw CBaseException(method, ErrorCode::NotInitialized);
    }
    const ApplicationId phase = GetOperationPhase(operationState);
    SetFunctionStatus(phase);
    if (hooks_) {
      hooks_->Callback_AdjustFunctions(document_, phase);
    }
    return xml::GetXml(document_);
  });
}

ApplicationId CFunctionManagerImpl::GetOperationPhase(const _bstr_t& operationState) {
  return RunWithContext("CFunctionManagerImpl::GetOperationPhase", [&] {
    const xml::Document document = LoadXml(operationState, FdtNamespaces());
    GetXmlLoader()->CheckNamespace(document, L"x-schema:FDTOperationPhaseSchema.xml");
    return StringToApplicationId(GetNodeValue(document, L"//@operationPhase"));
  });
}

void CFunctionManagerImpl::SetFunctionStatus(ApplicationId phase) {
  for (const auto& [id, function] : functions_) {
    for (const xml::Node& entry : xml::SelectNodes(document_, EntriesOf(id))) {
      SetNodeValue(entry, L"Status/@enabled", to_string(function->IsAvailable(phase)));
      SetNodeValue(entry, L"Status/@visible", to_string(function->IsVisible(phase)));
      SetNodeValue(entry, L"Status/@checked", to_string(function->IsChecked(phase)));
      if (function->IsLabelModified()) {
        SetNodeValue(entry, L"./@label", function->GetLabel());
      }
      if (function->IsNameModified()) {
        SetNodeValue(entry, L"./@fdt:name", function->GetName());
      }
    }
  }
}

void CFunctionManagerImpl::CheckFunctionAvailable(long id, bool printable) {
  const bool available = RunLogged(status_, [&] {
    const xml::Node entry = xml::SelectNode(document_, EntriesOf(id));
    const auto isSet = [&](const wchar_t* flag) { return GetNodeValue(entry, flag) == L"1"; };
    return entry && (printable ? isSet(L"./@printable") || isSet(L"./@printableStandardFunction")
                               : isSet(L"./Status/@enabled"));
  });
  if (!available) {
    throw CBaseException("CFunctionManagerImpl::CheckFunctionAvailable",
                         ErrorCode::FunctionNotFound, to_string(id));
  }
}
