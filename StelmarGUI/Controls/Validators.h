// The four validators, which differ only in how their numbers are written.
#pragma once

#include <cstdint>

#include "StelmarGUI/Controls/RangeValidator.h"
#include "StelmarGUI/Support/Conversions.h"

template <class Type, auto Read, auto Format>
struct DecimalNotation {
  using Number = Type;
  static constexpr bool kHasStep = std::is_integral_v<Number>;
  static constexpr TextId kMalformed =
      std::is_integral_v<Number> ? TextId::NotAWholeNumber : TextId::NotAFloatingNumber;
  static Number Parse(com::TextView text) { return Read(text); }
  static _bstr_t Show(Number number, const _bstr_t&) { return Format(number); }
};

struct Base2Notation {
  using Number = std::uint32_t;
  static constexpr bool kHasStep = false;
  static constexpr TextId kMalformed = TextId::NotAWholeNumber;
  static Number Parse(com::TextView text) { return ParseUInt32(text, 2); }
  static _bstr_t Show(Number, const _bstr_t& asWritten) { return asWritten; }
};

using CValidatorNumericRange =
    CRangeValidator<DecimalNotation<std::int64_t, ParseInt64, FormatInt64>>;
using CValidatorNumericRangeUnsigned =
    CRangeValidator<DecimalNotation<std::uint64_t, ParseUInt64, FormatUInt64>>;
using CValidatorNumericRange_double =
    CRangeValidator<DecimalNotation<double, ParseDouble, FormatDouble>>;
using CValidatorNumericRangeBase2 = CRangeValidator<Base2Notation>;
