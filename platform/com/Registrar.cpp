#include "platform/com/Registrar.h"

#include <vector>

#include "platform/com/Error.h"
#include "platform/com/Scoped.h"

namespace com {
namespace {

using Replacements = std::map<std::wstring, std::wstring>;

// No more than is needed, since even an administrator may lack full control of a key.
constexpr REGSAM kAccess = KEY_READ | KEY_WRITE | DELETE;

struct Key {
  std::wstring name;
  bool noRemove = false;
  bool forceRemove = false;
  std::map<std::wstring, std::wstring> values;  // the default value has the empty name
  std::vector<Key> subkeys;
};

class ScriptParser {
 public:
  ScriptParser(TextView script, const Replacements& replacements)
      : rest_(script), replacements_(replacements) {}

  Key ParseRoot() {
    Expect(Accept(L"HKCR") && Accept(L"{"));
    Key root;
    ParseBody(root);
    Expect(Peek().empty());
    return root;
  }

 private:
  static void Expect(bool wellFormed) { Check(wellFormed ? S_OK : E_INVALIDARG); }

  // A text in single quotes, or else a run of characters up to the next white space.
  std::wstring_view Peek() {
    constexpr std::wstring_view kSpace = L" \t\r\n";
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpace), rest_.size()));
    if (!rest_.starts_with(L'\'')) {
      return rest_.substr(0, rest_.find_first_of(kSpace));
    }
    const std::size_t end = rest_.find(L'\'', 1);
    Expect(end != rest_.npos);
    return rest_.substr(0, end + 1);
  }

  bool Accept(std::wstring_view word) {
    const bool found = Peek() == word;
    rest_.remove_prefix(found ? word.size() : 0);
    return found;
  }

  // Replacements are made token by token, so that a quote in a path cannot end a text.
  std::wstring ParseText() {
    std::wstring_view token = Peek();
    Expect(!token.empty());
    rest_.remove_prefix(token.size());
    if (token.starts_with(L'\'')) {
      token = token.substr(1, token.size() - 2);
    }
    std::wstring text;
    for (std::size_t open; (open = token.find(L'%')) != token.npos;) {
      const std::size_t close = token.find(L'%', open + 1);
      const auto found = replacements_.find(std::wstring(token.substr(open + 1, close - open - 1)));
      Expect(close != token.npos && found != replacements_.end());
      text.append(token.substr(0, open)).append(found->second);
      token.remove_prefix(close + 1);
    }
    return text.append(token);
  }

  std::wstring ParseValue() {
    Expect(Accept(L"s"));
    return ParseText();
  }

  void ParseBody(Key& parent) {
    while (!Accept(L"}")) {
      if (Accept(L"val")) {
        const std::wstring name = ParseText();
        Expect(Accept(L"="));
        parent.values[name] = ParseValue();
      } else {
        parent.subkeys.push_back(ParseKey());
      }
    }
  }

  Key ParseKey() {
    Key key;
    key.noRemove = Accept(L"NoRemove");
    key.forceRemove = Accept(L"ForceRemove");
    key.name = ParseText();
    Expect(!key.name.empty());
    if (Accept(L"=")) {
      key.values[L""] = ParseValue();
    }
    if (Accept(L"{")) {
      ParseBody(key);
    }
    return key;
  }

  std::wstring_view rest_;
  const Replacements& replacements_;
};

// Answers false for a key that does not exist.
bool CheckStatus(LSTATUS status) {
  if (status == ERROR_FILE_NOT_FOUND) {
    return false;
  }
  Check(HRESULT_FROM_WIN32(status));
  return true;
}

void Write(HKEY parent, const Key& key) {
  if (key.forceRemove) {
    CheckStatus(RegDeleteTreeW(parent, key.name.c_str()));
  }
  UniqueKey handle;
  CheckStatus(RegCreateKeyExW(parent, key.name.c_str(), 0, nullptr, 0, kAccess, nullptr,
                              Out(handle), nullptr));
  for (const auto& [name, text] : key.values) {
    CheckStatus(RegSetValueExW(handle.get(), name.c_str(), 0, REG_SZ,
                               reinterpret_cast<const BYTE*>(text.c_str()),
                               static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))));
  }
  for (const Key& subkey : key.subkeys) {
    Write(handle.get(), subkey);
  }
}

bool HasSubkeys(HKEY key) {
  DWORD count = 0;
  CheckStatus(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr));
  return count > 0;
}

void Remove(HKEY parent, const Key& key) {
  UniqueKey handle;
  if (!CheckStatus(RegOpenKeyExW(parent, key.name.c_str(), 0, kAccess, Out(handle)))) {
    return;
  }
  for (const Key& subkey : key.subkeys) {
    Remove(handle.get(), subkey);
  }
  if (key.forceRemove || (!key.noRemove && !HasSubkeys(handle.get()))) {
    CheckStatus(RegDeleteTreeW(parent, key.name.c_str()));
  }
}

}  // namespace

void Registrar::AddReplacement(TextView name, TextView value) {
  replacements_[std::wstring(name)] = value;
}

void Registrar::Register(TextView script) const {
  const Key root = ScriptParser(script, replacements_).ParseRoot();
  for (const Key& key : root.subkeys) {
    Write(HKEY_CLASSES_ROOT, key);
  }
}

void Registrar::Unregister(TextView script) const {
  const Key root = ScriptParser(script, replacements_).ParseRoot();
  for (const Key& key : root.subkeys) {
    Remove(HKEY_CLASSES_ROOT, key);
  }
}

}  // namespace com
