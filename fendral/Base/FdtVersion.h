// A version of the FDT standard.
#pragma once

#include <algorithm>
#include <climits>
#include <initializer_list>

struct FdtVersion {
  int major = 0;
  int minor = 0;
  int release = 0;
  int build = 0;

  void Set(int newMajor, int newMinor, int newRelease, int newBuild) {
    *this = {newMajor, newMinor, newRelease, newBuild};
  }

  // This version's part minus the other's at the first part that differs: negative when this
  // version is the earlier one, 0 when both are the same.
  int Compare(const FdtVersion& other) const {
    for (const auto part :
         {&FdtVersion::major, &FdtVersion::minor, &FdtVersion::release, &FdtVersion::build}) {
      if (this->*part != other.*part) {
        // Wide enough for any two parts, so that the sign holds for parts read from a document.
        const long long difference = static_cast<long long>(this->*part) - other.*part;
        return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
      }
    }
    return 0;
  }
  int Compare(int otherMajor, int otherMinor, int otherRelease, int otherBuild) const {
    return Compare({otherMajor, otherMinor, otherRelease, otherBuild});
  }
};
