// The stream form of a VARIANT.

#include <ocidl.h>

#include <string>

#include "fendral/DataSet/StreamBytes.h"
#include "fendral/DataSet/StreamWrapper.h"

namespace {

// The size of a value that is stored as its own bytes; 0 for any other.
ULONG GetNumberSize(VARTYPE type) {
  // These sizes are part of the stored format, and reading and writing share them. Changing one
  // would shift everything behind such a value in data that is already saved.
  switch (type) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
      return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
      return 8;
    default:
      return 0;
  }
}

bool IsObject(VARTYPE type) { return type == VT_DISPATCH || type == VT_UNKNOWN; }

void CheckSuccess(const Location& method, HRESULT result) {
  // Success codes other than S_OK pass here, while CheckStream would raise an error for them.
  CheckStream(method, FAILED(result) ? result : S_OK);
}

void Convert(const Location& method, _variant_t& value, VARTYPE type) {
  if (V_VT(&value) != type) {
    // The conversion happens in place. VARIANT_NOVALUEPROP keeps it from asking an object for its
    // Value property.
    CheckSuccess(method, VariantChangeType(&value, &value, VARIANT_NOVALUEPROP, type));
  }
}

void WriteText(const Location& method, IStream* stream, BSTR text) {
  // The text "abc" gets the count 8: 6 bytes and 2 for the terminator that follows every BSTR. A
  // null text is the count 0 alone, whereas an empty one that is not null has the count 2.
  const std::uint32_t size = text ? SysStringByteLen(text) + sizeof(wchar_t) : 0;
  WriteBytes(method, stream, &size, sizeof size);
  if (text) {
    WriteBytes(method, stream, text, size);
  }
}

_bstr_t ReadText(const Location& method, IStream* stream) {
  std::uint32_t size = 0;
  ReadBytes(method, stream, &size, sizeof size);
  if (size == 0) {
    return {};
  }
  // Checked before memory is reserved, so a damaged count cannot ask for gigabytes. A count of 7
  // is refused as well, since it would end inside a character.
  const bool plausible = size <= kMaxVariantTextBytes && size % sizeof(wchar_t) == 0;
  CheckStream(method, plausible ? S_OK : E_UNEXPECTED);
  std::wstring text(size / sizeof(wchar_t), L'\0');
  ReadBytes(method, stream, text.data(), size);
  // The count includes the terminator, so the last character must be one. It is then dropped, as
  // it is no part of the text.
  CheckStream(method, text.back() == L'\0' ? S_OK : E_UNEXPECTED);
  text.pop_back();
  return com::ToText(text);
}

// The class id, then whatever the object saves. The two interfaces share no base that can save.
void WriteObject(const Location& method, IStream* stream, IUnknown* object) {
  CLSID classId = CLSID_NULL;
  const auto save = [&](const auto& persistent) {
    // An object with neither interface raises the error here, before its class id is written and
    // before Save is called on a null pointer.
    CheckSuccess(method, persistent ? persistent->GetClassID(&classId) : E_NOINTERFACE);
    WriteBytes(method, stream, &classId, sizeof classId);
    // TRUE tells the object to clear its own modified mark.
    CheckSuccess(method, persistent->Save(stream, TRUE));
  };
  if (!object) {
    // A null object is stored as CLSID_NULL with nothing behind it.
    WriteBytes(method, stream, &classId, sizeof classId);
  } else if (const auto persistent = com::TryQuery<IPersistStream>(object)) {
    save(persistent);
  } else {
    save(com::TryQuery<IPersistStreamInit>(object));
  }
}

}  // namespace

_variant_t CStreamWrapper::ReadVariant() {
  const Location method = "CStreamWrapper::ReadVariant";
  CheckStream(method, stream_ ? S_OK : E_INVALIDARG);
  VARTYPE type = VT_EMPTY;
  ReadBytes(method, stream_, &type, sizeof type);
  // VT_NULL has no text, so a data set that took one in could never be saved again.
  CheckStream(method, IsObject(type) || type == VT_NULL ? DISP_E_BADVARTYPE : S_OK);
  _variant_t value;
  if (const ULONG size = GetNumberSize(type)) {
    // The members of the variant's union start at the same address, so the bytes fit any number
    // type. The type is set only after the read; until then the variant is empty and has nothing
    // to release if an error is raised.
    ReadBytes(method, stream_, &V_I8(&value), size);
    V_VT(&value) = type;
  } else {
    value = ReadText(method, stream_);
    Convert(method, value, type);
  }
  return value;
}

void CStreamWrapper::WriteVariant(const _variant_t& value) {
  const Location method = "CStreamWrapper::WriteVariant";
  CheckStream(method, stream_ ? S_OK : E_INVALIDARG);
  const VARTYPE type = V_VT(&value);
  WriteBytes(method, stream_, &type, sizeof type);
  if (const ULONG size = GetNumberSize(type)) {
    WriteBytes(method, stream_, &V_I8(&value), size);
  } else if (IsObject(type)) {
    // IDispatch derives from IUnknown and lies in the same place of the union, so this serves both
    // object types.
    WriteObject(method, stream_, V_UNKNOWN(&value));
  } else if (type == VT_BSTR) {
    WriteText(method, stream_, V_BSTR(&value));
  } else {
    // A copy is converted, so the caller's value keeps its type. A VT_DECIMAL, for example, is
    // stored as text under its own type code, from which ReadVariant converts it back.
    _variant_t text = value;
    Convert(method, text, VT_BSTR);
    WriteText(method, stream_, V_BSTR(&text));
  }
}
