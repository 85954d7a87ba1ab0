// A version of the FDT standard.
#pragma once

#include <initializer_list>

struct FdtVersion {
  int major = 0;
  int minor = 0;
  int release = 0;
  int build = 0;

  void Set(int newMajor, int newMinor, int newRelease, int newBuild) {
    *this = {newMajor, newMinor, newRelease, newBuild};
  }

  // Negative when this version is the earlier one, 0 when both are the same.
  int Compare(const FdtVersion& other) const {
    for (const auto part :
         {&FdtVersion::major, &FdtVersion::minor, &FdtVersion::release, &FdtVersion::build}) {
      if (this->*part != other.*part) {
        return this->*part < other.*part ? -1 : 1;
      }
    }
    return 0;
  }
  int Compare(int otherMajor, int otherMinor, int otherRelease, int otherBuild) const {
    return Compare({otherMajor, otherMinor, otherRelease, otherBuild});
  }
};
