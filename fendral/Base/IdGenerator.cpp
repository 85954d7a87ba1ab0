/*
 * Draws numbers from an atomic counter that generators may share, and makes UUID texts.
 */
#include "fendral/Base/IdGenerator.h"

#include <rpc.h>

#include "fendral/Base/Log.h"
#include "platform/com/Scoped.h"

namespace {

std::atomic<std::uint32_t> processCounter = 1;

}  // namespace

CIdGenerator::CIdGenerator() : counter_(processCounter) {}

std::uint32_t CIdGenerator::GetId() {
  std::uint32_t id = ++counter_;
  // The step after 4294967295 wraps to 0, so another number is drawn, 1 unless other threads got
  // in between.
  if (id == 0) {
    Log(LogLevel::Warning, {}, "CIdGenerator::GetId", L"Id overflow -> 0");
    id = ++counter_;
  }
  return id;
}

_bstr_t CIdGenerator::GetUuidString() {
  UUID id = {};
  UuidCreate(&id);  // an id that is unique on this computer only will do
  RPC_WSTR text = nullptr;
  if (UuidToStringW(&id, &text) != RPC_S_OK) {
    return {};
  }
  // Runs after the return value has copied the text.
  const com::ScopeExit free([&] { RpcStringFreeW(&text); });
  return reinterpret_cast<const wchar_t*>(text);
}
