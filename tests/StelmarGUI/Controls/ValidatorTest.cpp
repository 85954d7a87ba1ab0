/*
 * Checks the numeric validators through the messages they give. Each case wraps a rule in a small
 * element, lets a factory make the validator from it and compares its verdict with the expected
 * text. The second test follows the text resources instead: a validator uses the one it was made
 * with, or else the one its factory was given, and must do without once that has gone.
 */
#include "StelmarGUI/Controls/ValidatorFactory.h"
#include "StelmarGUI/Support/TextProvider.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "tests/support/Testing.h"

namespace {

// The attributes go on the outer element, because valueType and editFormat belong to the control
// and not to its rule.
xml::Node Holder(const _bstr_t& attributes, const _bstr_t& rule) {
  return xml::GetRoot(LoadXmlDocument(L"<C " + attributes + L"><Validator " + rule + L"/></C>"));
}

// The message, or a word for an outcome that has none.
_bstr_t Outcome(const std::unique_ptr<IValidator>& validator, const _variant_t& value) {
  if (!validator) {
    return L"no validator";
  }
  const bool valid = validator->Validate(value);
  // The word and the message are joined, so a valid result that still carries an old message fails
  // the comparison.
  return _bstr_t(valid ? L"valid" : L"") + validator->GetErrorMessage();
}

TEST(Validators, CheckNotationThenBoundsThenStep) {
  constexpr wchar_t kEven[] = L"type='numericRange' min='-4' max='10' step='2'";
  constexpr wchar_t kWhole[] = L"type='numericRange'";
  constexpr wchar_t kReal[] = L"type='numericRange_double' min='0.1' max='1.5' step='x'";
  constexpr wchar_t kUnsigned[] = L"valueType='EUInt16'";
  constexpr wchar_t kBits[] = L"valueType='EUInt16' editFormat='%b'";
  constexpr wchar_t kNotWhole[] = L"Input is not a valid whole number";
  // 11 breaks both the upper bound and the step of kEven, and the bounds message shows which is
  // checked first. A step of -2 or 'x' has no effect. With %b, input and bounds are binary: 10000
  // is 16 and exceeds 01111, which is 15, and 101 passes although 5 is odd. The missing lower
  // bound leaves a gap in that message. An unsigned type can't take the bound -4, so there is no
  // validator at all.
  const std::array<const wchar_t*, 4> cases[] = {
      {L"", kEven, L"-4", L"valid"},
      {L"", kEven, L"10", L"valid"},
      {L"", kEven, L"-3", L"Input value must be divisible by 2"},
      {L"", kEven, L"11", L"Numeric value must be within -4 and 10"},
      {L"", kEven, L"", kNotWhole},
      // The multiples count from 0, not from the lower bound.
      {L"", L"type='numericRange' min='1' max='10' step='2'", L"1",
       L"Input value must be divisible by 2"},
      {L"", L"type='numericRange' min='1' max='10' step='2'", L"4", L"valid"},
      {L"", kWhole, L"-9223372036854775808", L"valid"},
      {L"", kWhole, L"9223372036854775808", kNotWhole},
      {L"", L"type='numericRange' step='-2'", L"3", L"valid"},
      {kUnsigned, kWhole, L"18446744073709551615", L"valid"},
      {kUnsigned, kWhole, L"-1", kNotWhole},
      {kUnsigned, L"type='numericRange' min='1' step='5'", L"0",
       L"Numeric value must be within 1 and 18446744073709551615"},
      {L"", kReal, L"1.5", L"valid"},
      {L"", kReal, L"2", L"Numeric value must be within 0.100000000000000006 and 1.5"},
      {L"", kReal, L"abc", L"Input is not a valid floating number"},
      {L"", L"type='numericRange_double'", L"-1e300", L"valid"},
      {kBits, L"type='numericRange' max='01111' step='2'", L"101", L"valid"},
      {kBits, L"type='numericRange' max='01111'", L"10000",
       L"Numeric value must be within  and 01111"},
      {kBits, kWhole, L"12", kNotWhole},
      {kUnsigned, kEven, L"2", L"no validator"},
      {L"", L"type='NumericRange'", L"1", L"no validator"}};
  CTextProvider texts;
  for (const auto& [attributes, rule, value, expected] : cases) {
    const auto validator = GetValidatorFactory().CreateValidator(Holder(attributes, rule), &texts);
    EXPECT_TEXT(Outcome(validator, value), expected) << com::Narrow(rule);
  }
  EXPECT_FALSE(GetValidatorFactory().CreateValidator(nullptr));
}

TEST(Validators, NeverUseTheTextsOfAViewThatHasClosed) {
  const xml::Node holder = Holder(L"", L"type='numericRange' max='1'");
  constexpr wchar_t kMessage[] = L"Input is not a valid whole number";
  // A factory of its own, so that the resources set here don't reach the shared one.
  CValidatorFactory factory;
  const auto first = std::make_shared<CTextProvider>();
  auto second = std::make_shared<CTextProvider>();
  factory.SetTextResource(first);
  factory.SetTextResource(second);
  // Null doesn't displace the second resource: ofNoView, made after this, still finds its message.
  factory.SetTextResource(nullptr);
  const auto ofFirstView = factory.CreateValidator(holder, first.get());
  const auto ofNoView = factory.CreateValidator(holder);
  EXPECT_EQ(Outcome(ofNoView, L"x"), kMessage);

  // Drops the test's only reference. The factory and its validators must not keep the resource
  // alive, so ofNoView is left with an empty message, while ofFirstView still has the first one.
  second.reset();
  EXPECT_EQ(Outcome(ofFirstView, L"x"), kMessage);
  // A number is accepted as well as a text, and 1 lies on the upper bound.
  EXPECT_EQ(Outcome(ofFirstView, 1L), L"valid");
  EXPECT_EQ(Outcome(ofNoView, L"x"), L"");
}

}  // namespace
