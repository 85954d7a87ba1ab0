#include "platform/ui/ActiveXControl.h"

#include <utility>

#include "platform/com/Scoped.h"
#include "platform/ui/CallScope.h"
#include "platform/ui/WindowFunctions.h"

namespace ui {
namespace {

// Where the container wants the control. The frame and the document may each be missing.
struct WindowContext {
  explicit WindowContext(IOleInPlaceSite* site) {
    OLEINPLACEFRAMEINFO information = {};
    information.cb = sizeof information;
    site->GetWindowContext(frame.Put(), document.Put(), &position, &clip, &information);
  }

  void SetActiveObject(IOleInPlaceActiveObject* object) const {
    for (IOleInPlaceUIWindow* window : {static_cast<IOleInPlaceUIWindow*>(frame), document.Get()}) {
      if (window) {
        window->SetActiveObject(object, nullptr);
      }
      if (window && object) {
        window->SetBorderSpace(nullptr);  // The container may keep its toolbars.
      }
    }
  }

  com::Ptr<IOleInPlaceFrame> frame;
  com::Ptr<IOleInPlaceUIWindow> document;
  RECT position = {};
  RECT clip = {};
};

}  // namespace

ActiveXControl::ActiveXControl(com::ObjectBase& owner, Dialog& dialog,
                               const Description& description)
    : ControlFacet(owner),
      dialog_(dialog),
      description_(description),
      class_(owner, description.classId, description.defaultInterface),
      picture_(owner, description.dialogUnits) {}

IUnknown* ActiveXControl::FindInterface(REFIID id) {
  return FirstOf({Offer<IOleObject>(id), Offer<IOleControl>(id),
                  Offer<IOleInPlaceObject, IOleWindow>(id), Offer<IOleInPlaceActiveObject>(id),
                  Offer<IQuickActivate>(id), class_.FindInterface(id), picture_.FindInterface(id)});
}

Result ActiveXControl::OnMessage(const Message& message) {
  if (message.id == WM_MOUSEACTIVATE) {
    CallScope::KeepReference(GetOwner());
    ActivateUI();
  }
  return {};
}

HRESULT ActiveXControl::SetClientSite(IOleClientSite* site) noexcept {
  clientSite_ = site;
  return S_OK;
}

HRESULT ActiveXControl::Close(DWORD) noexcept {
  const com::Ptr<IUnknown> self = GetOwner();
  const HRESULT status = InPlaceDeactivate();
  if (adviseHolder_) {
    adviseHolder_->SendOnClose();
  }
  return status;
}

HRESULT ActiveXControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, LPCRECT) noexcept {
  const com::Ptr<IUnknown> self = GetOwner();
  return com::Guard([&]() -> HRESULT {
    if (verb == OLEIVERB_HIDE) {
      Show(dialog_.Handle(), false);
      return UIDeactivate();
    }
    if (verb == OLEIVERB_OPEN || verb < OLEIVERB_INPLACEACTIVATE) {
      return E_NOTIMPL;
    }
    ActivateInPlace();
    if (verb != OLEIVERB_INPLACEACTIVATE) {
      ActivateUI();
      if (dialog_.Handle() && !Contains(dialog_.Handle(), GetFocus())) {
        SetFocus(dialog_.Handle());
      }
    }
    return verb > OLEIVERB_PRIMARY ? OLEOBJ_S_INVALIDVERB : S_OK;
  });
}

HRESULT ActiveXControl::Advise(IAdviseSink* sink, DWORD* cookie) noexcept {
  return com::Guard([&] { return GetAdviseHolder()->Advise(sink, cookie); });
}

HRESULT ActiveXControl::Unadvise(DWORD cookie) noexcept {
  return com::Guard([&] { return GetAdviseHolder()->Unadvise(cookie); });
}

HRESULT ActiveXControl::EnumAdvise(IEnumSTATDATA** connections) noexcept {
  return com::Guard([&] { return GetAdviseHolder()->EnumAdvise(connections); });
}

HRESULT ActiveXControl::InPlaceDeactivate() noexcept {
  return com::Guard([&] {
    // The container may close and release the control from inside one of the control's messages.
    const CallScope scope;
    CallScope::KeepReference(GetOwner());
    UIDeactivate();
    const com::Ptr<IOleInPlaceSite> site = std::move(inPlaceSite_);
    dialog_.DestroyHandle();
    if (site) {
      site->OnInPlaceDeactivate();
    }
  });
}

HRESULT ActiveXControl::UIDeactivate() noexcept {
  const com::Ptr<IOleInPlaceSite> site = inPlaceSite_;
  if (std::exchange(uiActive_, false) && site) {
    WindowContext(site).SetActiveObject(nullptr);
    site->OnUIDeactivate(FALSE);
  }
  return S_OK;
}

HRESULT ActiveXControl::SetObjectRects(LPCRECT position, LPCRECT clip) noexcept {
  if (!position) {
    return E_POINTER;
  }
  if (const HWND window = dialog_.Handle()) {
    RECT visible = {};
    const bool clipped =
        clip && IntersectRect(&visible, position, clip) && !EqualRect(&visible, position);
    OffsetRect(&visible, -position->left, -position->top);
    // The window takes over the region.
    SetWindowRgn(window, clipped ? CreateRectRgnIndirect(&visible) : nullptr, TRUE);
    SetBounds(window, *position);
  }
  return S_OK;
}

HRESULT ActiveXControl::QuickActivate(QACONTAINER* container, QACONTROL* control) noexcept {
  return com::Guard([&] {
    *com::Require(control) = {sizeof(QACONTROL), kMiscStatus, 0, 0, 0, 0};
    SetClientSite(com::Require(container)->pClientSite);
    picture_.SetAdvise(DVASPECT_CONTENT, 0, container->pAdviseSink);
  });
}

void ActiveXControl::ActivateInPlace() {
  const com::Ptr<IOleClientSite> clientSite = clientSite_;
  const auto site = com::Query<IOleInPlaceSite>(clientSite);
  com::Check(site ? S_OK : E_UNEXPECTED);
  if (!inPlaceSite_) {
    com::Check(site->CanInPlaceActivate() == S_OK ? S_OK : E_FAIL);
    com::Check(site->OnInPlaceActivate());
    inPlaceSite_ = site;
  }
  com::ScopeExit undo([&] { InPlaceDeactivate(); });
  if (!dialog_.Handle()) {
    HWND parent = nullptr;
    com::Check(site->GetWindow(&parent));
    dialog_.CreateFromTemplate(description_.dialogTemplate, parent);
  }
  undo.Dismiss();

  const WindowContext context(site);
  SetObjectRects(&context.position, &context.clip);
  Show(dialog_.Handle(), true);
  clientSite->ShowObject();
}

void ActiveXControl::ActivateUI() {
  const com::Ptr<IOleInPlaceSite> site = inPlaceSite_;
  if (site && !std::exchange(uiActive_, true)) {
    site->OnUIActivate();
    WindowContext(site).SetActiveObject(this);
  }
}

IOleAdviseHolder* ActiveXControl::GetAdviseHolder() {
  if (!adviseHolder_) {
    com::Check(CreateOleAdviseHolder(adviseHolder_.Put()));
  }
  return adviseHolder_;
}

}  // namespace ui
