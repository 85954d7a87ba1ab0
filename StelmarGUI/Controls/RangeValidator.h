// The check that all validators share: read the value as a number, then test it against two bounds
// and a step.
#pragma once

#include <functional>
#include <limits>
#include <utility>

#include "StelmarGUI/Interfaces/TextResource.h"
#include "StelmarGUI/Interfaces/Validator.h"
#include "platform/com/Error.h"
#include "platform/com/Text.h"

// What a Validator element says; a text is empty when it says nothing.
struct ValidatorRule {
  _bstr_t min;
  _bstr_t max;
  _bstr_t step;
};

// Asked at every failed check, so that the messages follow the language of the DTM.
using MessageSource = std::function<_bstr_t(TextId)>;

// The notation has the type Number, Parse(text), Show(bound, its text in the rule), kHasStep, and
// kMalformed, the message for a value that Parse refuses.
template <class Notation>
class CRangeValidator : public IValidator {
 public:
  // A rule that the notation cannot read raises its conversion error.
  CRangeValidator(const ValidatorRule& rule, MessageSource messages)
      : rule_(rule),
        min_(ParseOr(rule.min, kLowest)),
        max_(ParseOr(rule.max, kHighest)),
        step_(Notation::kHasStep ? ParseOr(rule.step, 0) : 0),
        messages_(std::move(messages)) {}

  bool Validate(const VARIANT& value) override {
    message_ = L"";
    bool valid = false;
    com::Attempt([&] { valid = Check(value); });
    return valid;
  }

  _bstr_t GetErrorMessage() const override { return message_; }

 private:
  using Number = typename Notation::Number;
  using Limits = std::numeric_limits<Number>;

  static constexpr Number kLowest = Limits::has_infinity ? -Limits::infinity() : Limits::min();
  static constexpr Number kHighest = Limits::has_infinity ? Limits::infinity() : Limits::max();

  static Number ParseOr(const _bstr_t& text, Number absent) {
    return com::IsEmpty(text) ? absent : Notation::Parse(text);
  }

  bool Check(const VARIANT& value) {
    Number number = 0;
    if (!com::Attempt([&] { number = Notation::Parse(_bstr_t(_variant_t(value))); })) {
      message_ = messages_(Notation::kMalformed);
      return false;
    }
    // Written this way round, the test also refuses what is not a number.
    if (!(min_ <= number && number <= max_)) {
      message_ = messages_(TextId::ValueOutOfRange);
      message_ = com::ReplaceFirst(message_, L"{min}", Notation::Show(min_, rule_.min));
      message_ = com::ReplaceFirst(message_, L"{max}", Notation::Show(max_, rule_.max));
      return false;
    }
    if constexpr (Notation::kHasStep) {
      if (step_ > 0 && number % step_ != 0) {
        message_ = com::ReplaceFirst(messages_(TextId::NotDivisible), L"{step}",
                                     Notation::Show(step_, rule_.step));
        return false;
      }
    }
    return true;
  }

  const ValidatorRule rule_;
  const Number min_;
  const Number max_;
  const Number step_;
  const MessageSource messages_;
  _bstr_t message_;
};
