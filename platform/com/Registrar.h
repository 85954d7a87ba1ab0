// Runs registration scripts, which describe a tree of registry keys:
//
//   HKCR {
//     NoRemove CLSID {
//       ForceRemove '{...}' = s 'default value' { val Name = s '%MODULE%' }
//     }
//   }
//
// Removal leaves a NoRemove key in place, and any other key that still has subkeys of somebody
// else's. A ForceRemove key is replaced whole by registration and deleted whole by removal.
#pragma once

#include <map>
#include <string>

#include "platform/com/Text.h"

namespace com {

// Both operations raise a COM error for a malformed script, before anything is changed, and for
// the first registry call that fails.
class Registrar {
 public:
  // Gives %name% its meaning in key names and values.
  void AddReplacement(TextView name, TextView value);

  void Register(TextView script) const;
  void Unregister(TextView script) const;

 private:
  std::map<std::wstring, std::wstring> replacements_;
};

}  // namespace com
