/*
 * Loads XML through MSXML and keeps the schema cache that validating loads use. Each load makes a
 * fresh document, sets it up for the wanted validation, parses, and binds the query prefixes only
 * when that worked; a parse failure becomes a report that is stored and thrown. Validate and
 * IsValid are trial loads that go the same way. One lock covers the cache and the settings, so
 * loads and schema changes run one at a time.
 */
#include "fendral/Xml/XMLLoaderImpl.h"

#include <sstream>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Paths.h"
#include "fendral/Base/StringUtilities.h"
#include "platform/com/Scoped.h"

namespace {

// Wine leaves some fields unanswered; they read as 0 or empty.
_bstr_t FormatParseError(const xml::Document& document) {
  com::Ptr<IXMLDOMParseError> error;
  document->get_parseError(error.Put());
  if (!error) {
    return {};
  }
  const auto number = [&](auto getter) {
    long value = 0;
    (error.Get()->*getter)(&value);
    return value;
  };
  std::wostringstream report;
  // The error code prints in hexadecimal, so -1072896682 reads c00ce556. The base sticks to the
  // stream, hence the return to decimal for the positions.
  report << L"Error #: " << std::hex << number(&IXMLDOMParseError::get_errorCode) << std::dec
         << L"\n Line #: " << number(&IXMLDOMParseError::get_line) << L"\n LinePos #: "
         << number(&IXMLDOMParseError::get_linepos) << L"\n Position in File #: "
         << number(&IXMLDOMParseError::get_filepos);
  for (const auto& [label, getter] :
       {std::pair(L"\n Reason in File #: ", &IXMLDOMParseError::get_reason),
        std::pair(L"\n Source Text #: ", &IXMLDOMParseError::get_srcText),
        std::pair(L"\n Document URL #: ", &IXMLDOMParseError::get_url)}) {
    _bstr_t text;
    (error.Get()->*getter)(text.GetAddress());
    if (!com::IsEmpty(text)) {
      report << label << com::CStr(text);
    }
  }
  return com::ToText(report.str());
}

// Not set for a text that loads.
CBaseException TryLoad(CXMLLoader& loader, const _bstr_t& text, Validation validation) {
  // The load takes the lock itself and the document is dropped; only the failure matters. A parse
  // failure also replaces the stored last error text.
  return RunCatching(Location(_bstr_t()),
                     [&] { loader.LoadFromString(text, validation, NoNamespaces()); });
}

_bstr_t DescribeFailure(const _bstr_t& place, const CBaseException& failure) {
  return L"XML validation at -->" + place + L"<-- failed!\n" + failure.GetMessage();
}

// MSXML answers E_FAIL whatever is wrong with a schema, and explains it in the error information.
void AddToCache(const xml::SchemaCache& cache, const _bstr_t& uri, const _bstr_t& path) {
  // Clears what an earlier call on this thread left, so that an old explanation is not taken for
  // this failure.
  SetErrorInfo(0, nullptr);
  if (const HRESULT result = cache->add(uri, _variant_t(path)); FAILED(result)) {
    com::Ptr<IErrorInfo> explanation;
    GetErrorInfo(0, explanation.Put());
    // Detach passes the reference on to the exception, which releases it.
    throw _com_error(result, explanation.Detach());
  }
}

_bstr_t GetFileName(const _bstr_t& path) {
  return CStringUtilities::SubstringAfterLast(path, L"\\");
}

void CollectSchemaFiles(const _bstr_t& folder, std::vector<_bstr_t>& paths, bool recursive) {
  WIN32_FIND_DATAW entry;
  const HANDLE first = FindFirstFileW(CombinePath(folder, L"*"), &entry);
  // A folder that is missing or cannot be read adds no paths. The check comes before the handle
  // gets an owner, since this value is not null.
  if (first == INVALID_HANDLE_VALUE) {
    return;
  }
  const com::Unique<HANDLE, FindClose> search(first);
  do {
    // Leaves out the entries . and .., which would make the recursion endless, and with them every
    // other name that starts with a dot.
    if (entry.cFileName[0] == L'.') {
      continue;
    }
    const _bstr_t path = CombinePath(folder, entry.cFileName);
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      // The comparison uses lower case, so a file that ends in .XML counts as well.
      if (com::EndsWith(CStringUtilities::ToLower(path), L".xml")) {
        paths.push_back(path);
      }
    } else if (recursive) {
      CollectSchemaFiles(path, paths, recursive);
    }
  } while (FindNextFileW(search.get(), &entry));
}

}  // namespace

xml::Document CXMLLoaderImpl::LoadFromString(const _bstr_t& text, Validation validation,
                                             const INamespaceManager& namespaces) {
  const CAutoLock lock(lock_);
  const xml::Document document = CreateDOMDocument(validation);
  // The refusal is asked only about a text that has parsed and only when validation is on. It runs
  // under the lock.
  if (!xml::LoadText(document, text) ||
      (validation == Validation::On && refuses_ && refuses_(text))) {
    ThrowParseError("CXMLLoaderImpl::LoadFromString", document);
  }
  namespaces.Apply(document);
  return document;
}

xml::Document CXMLLoaderImpl::LoadFromFile(const _bstr_t& path, Validation validation,
                                           const INamespaceManager& namespaces) {
  const CAutoLock lock(lock_);
  const xml::Document document = CreateDOMDocument(validation);
  VARIANT_BOOL loaded = VARIANT_FALSE;
  // MSXML reports a missing or malformed file through the flag and a result that is no failure, so
  // both have to be checked.
  com::Check(document->load(_variant_t(path), &loaded));
  if (loaded == VARIANT_FALSE) {
    ThrowParseError("CXMLLoaderImpl::LoadFromFile", document);
  }
  namespaces.Apply(document);
  return document;
}

void CXMLLoaderImpl::Validate(const _bstr_t& place, const _bstr_t& text, Validation validation) {
  // With validation off, or without a schema cache, this finds only text that is not well formed.
  if (const CBaseException failure = TryLoad(*this, text, validation); failure.IsSet()) {
    throw CBaseException("CXMLLoaderImpl::Validate", ErrorCode::InvalidXmlFormat,
                         DescribeFailure(place, failure));
  }
}

bool CXMLLoaderImpl::IsValid(const _bstr_t& place, const _bstr_t& text, Validation validation) {
  const CBaseException failure = TryLoad(*this, text, validation);
  if (failure.IsSet()) {
    Log(LogLevel::Warning, {}, "CXMLLoaderImpl::IsValid", failure.GetErrorText(),
        DescribeFailure(place, failure));
  }
  return !failure.IsSet();
}

void CXMLLoaderImpl::CheckNamespace(const xml::Document& document, const _bstr_t& uri) {
  xml::SchemaCache used;
  com::Check(document->get_namespaces(used.Put()));
  long count = 0;
  // A document without namespaces may give no collection; the count then stays 0 and the check
  // fails.
  if (used) {
    com::Check(used->get_length(&count));
  }
  for (long index = 0; index < count; ++index) {
    _bstr_t candidate;
    com::Check(used->get_namespaceURI(index, candidate.GetAddress()));
    if (com::Equals(candidate, uri)) {
      return;
    }
  }
  throw CBaseException("CXMLLoaderImpl::CheckNamespace", ErrorCode::InvalidXmlFormat, uri);
}

bool CXMLLoaderImpl::AddSchemas(const _bstr_t& folder, const std::vector<_bstr_t>& names) {
  std::vector<_bstr_t> paths;
  for (const _bstr_t& name : names) {
    paths.push_back(CombinePath(folder, name));
  }
  return AddSchemaFiles(paths);
}

bool CXMLLoaderImpl::AddSchemasFromDirectory(const _bstr_t& folder, bool recursive) {
  std::vector<_bstr_t> paths;
  // The folder is searched before AddSchemaFiles takes the lock, so a slow disk does not hold up
  // loads.
  CollectSchemaFiles(folder, paths, recursive);
  return AddSchemaFiles(paths);
}

xml::SchemaCache CXMLLoaderImpl::GetSchemaCache() {
  const CAutoLock lock(lock_);
  return schemaCache_;
}

void CXMLLoaderImpl::SetSchemaCache(const xml::SchemaCache& cache) {
  const CAutoLock lock(lock_);
  schemaCache_ = cache;
}

void CXMLLoaderImpl::ReleaseSchemaCache() {
  // After this, validating loads only warn and parse until a cache is set or AddSchemaFiles
  // creates a new one.
  ClearLastError();
  SetSchemaCache(nullptr);
}

void CXMLLoaderImpl::SetRefusalForTesting(std::function<bool(const _bstr_t&)> refuses) {
  const CAutoLock lock(lock_);
  refuses_ = std::move(refuses);
}

// Called under the lock, as it reads the schema cache and the setting for externals.
xml::Document CXMLLoaderImpl::CreateDOMDocument(Validation validation) {
  const xml::Document document = xml::CreateDocument();
  if (!document) {
    throw CBaseException("CXMLLoaderImpl::CreateDOMDocument", ErrorCode::CreateComObjectFailed,
                         L"CLSID_DOMDocument30");
  }
  // A load must finish before it returns, or its result would be known too early.
  com::Check(document->put_async(VARIANT_FALSE));
  const bool validate = validation == Validation::On;
  com::Check(
      document->put_resolveExternals(validate || resolveExternals_ ? VARIANT_TRUE : VARIANT_FALSE));
  // MSXML validates on parse by default, so this branch only attaches the schemas, while the way
  // out below has to switch validation off.
  if (validate && schemaCache_) {
    com::Check(document->putref_schemas(_variant_t(static_cast<IDispatch*>(schemaCache_))));
    return document;
  }
  if (validate) {
    Log(LogLevel::Warning, {}, "CXMLLoaderImpl::LoadFromString",
        L"XML validation not possible. Schema cache is not available yet!");
  }
  com::Check(document->put_validateOnParse(VARIANT_FALSE));
  return document;
}

// Does not return. The report is taken from the document first, then stored, then thrown as the
// message.
void CXMLLoaderImpl::ThrowParseError(const Location& method, const xml::Document& document) {
  const _bstr_t report = FormatParseError(document);
  lastErrorText_.Set(report);
  throw CBaseException(method, ErrorCode::InvalidXmlFormat, report);
}

bool CXMLLoaderImpl::AddSchemaFiles(const std::vector<_bstr_t>& paths) {
  const CAutoLock lock(lock_);
  ClearLastError();
  if (!schemaCache_) {
    schemaCache_ = xml::CreateSchemaCache();
  }
  bool anyAdded = false;
  for (const _bstr_t& path : paths) {
    // The call stands to the right of |=, so each path is tried even after one was added; a
    // short-circuiting "anyAdded ||" would stop at the first. Without a cache nothing is tried and
    // the answer is false.
    anyAdded |= schemaCache_ && AddSchema(path);
  }
  return anyAdded;
}

bool CXMLLoaderImpl::AddSchema(const _bstr_t& path) {
  // A path that ends in \DTMInformationSchema.xml gives x-schema:DTMInformationSchema.xml. The
  // folder plays no part, so of two files with the same name the first one added wins.
  const _bstr_t uri = L"x-schema:" + GetFileName(path);
  xml::Node present;
  // The result is not checked, because a missing schema is the normal case here; the pointer
  // tells.
  schemaCache_->get(uri, present.Put());
  if (present) {
    return false;
  }
  // The failure is caught for each file, so one bad schema does not keep the others out. The path
  // is logged as well, to show which file it was.
  const CBaseException failure =
      RunCatching("CXMLLoaderImpl::AddSchema", [&] { AddToCache(schemaCache_, uri, path); });
  if (failure.IsSet()) {
    LogException({}, failure);
    GetLogger()->WriteRaw(path);
  }
  return !failure.IsSet();
}
