// The choices of a combo-box or option control.
#pragma once

#include <vector>

#include "platform/com/Text.h"

class CChoice {
 public:
  // Only the choice that a collection answers in place of a missing one has the empty mark.
  explicit CChoice(bool emptyMark = false) : emptyMark_(emptyMark) {}
  CChoice(const _bstr_t& caption, const _bstr_t& tag, int value = 0)
      : caption_(caption), tag_(tag), value_(value) {}

  // The caption is shown to the user; the tag is the key of the value.
  _bstr_t GetCaption() const { return caption_; }
  _bstr_t GetTag() const { return tag_; }
  int GetValue() const { return value_; }
  bool IsEmpty() const { return emptyMark_; }

 private:
  _bstr_t caption_;
  _bstr_t tag_;
  int value_ = 0;
  bool emptyMark_ = false;
};

class CChoiceCollection {
 public:
  static constexpr int kNoIndex = -1;

  // Answers the new choice's index.
  int Add(const CChoice& choice);
  // The current index stays as it was.
  void Clear() { choices_.clear(); }
  void Assign(const CChoiceCollection& other) { *this = other; }

  int GetCount() const { return static_cast<int>(choices_.size()); }
  auto begin() const { return choices_.begin(); }
  auto end() const { return choices_.end(); }

  // For an index without a choice, At throws std::out_of_range and GetChoice gives the empty one.
  const CChoice& At(int index) const { return choices_.at(index); }
  const CChoice& GetChoice(int index) const;

  // Makes the first choice with this tag current, or none; answers the current index.
  int SelectByTag(const _bstr_t& tag);
  int GetCurrentIndex() const { return currentIndex_; }
  void SetCurrentIndex(int index) { currentIndex_ = index; }
  const CChoice& GetCurrentChoice() const { return GetChoice(currentIndex_); }

  // Compares the captions and the tags only.
  bool Equals(const CChoiceCollection& other) const;
  bool operator==(const CChoiceCollection& other) const { return Equals(other); }

 private:
  std::vector<CChoice> choices_;
  int currentIndex_ = kNoIndex;
  CChoice emptyChoice_{true};
};
