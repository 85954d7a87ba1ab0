// Which image of the navigation tree's image list shows which view state.
#pragma once

#include <map>

#include "StelmarGUI/Interfaces/Types.h"

class CIconMapping {
 public:
  void Set(ViewState state, int image) { images_[state] = image; }
  // The first image for a state that has none of its own.
  int Lookup(ViewState state) const { return images_.contains(state) ? images_.at(state) : 0; }
  void Clear() { images_.clear(); }

 private:
  std::map<ViewState, int> images_;
};
