#include "StelmarGUI/Interfaces/Choice.h"

#include <algorithm>

int CChoiceCollection::Add(const CChoice& choice) {
  choices_.push_back(choice);
  return GetCount() - 1;
}

const CChoice& CChoiceCollection::GetChoice(int index) const {
  return index >= 0 && index < GetCount() ? choices_[index] : emptyChoice_;
}

int CChoiceCollection::SelectByTag(const _bstr_t& tag) {
  const auto found = std::ranges::find_if(
      choices_, [&](const CChoice& choice) { return com::Equals(choice.GetTag(), tag); });
  currentIndex_ = found == choices_.end() ? kNoIndex : static_cast<int>(found - choices_.begin());
  return currentIndex_;
}

bool CChoiceCollection::Equals(const CChoiceCollection& other) const {
  return std::ranges::equal(choices_, other.choices_,
                            [](const CChoice& left, const CChoice& right) {
                              return com::Equals(left.GetTag(), right.GetTag()) &&
                                     com::Equals(left.GetCaption(), right.GetCaption());
                            });
}
