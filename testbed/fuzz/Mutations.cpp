#include "testbed/fuzz/Mutations.h"

#include <algorithm>

#include "testbed/fuzz/XmlSpans.h"

namespace testbed {
namespace {

constexpr std::uint32_t kExtremeNumbers[] = {
    0, 1, 2, 3, 0x7F, 0x80, 0xFF, 0xFFFF, 0x10000, 0x7FFFFFFE, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};

// Separated by bars.
constexpr std::wstring_view kAwkwardTexts =
    L"|0|1|2|3|-1|-0|+1| 1|1 |007|0x10|&amp;H10|1.5|1,5|1e3|1e999|NaN|127|128|255|256|257|32767|"
    L"32768|65535|65536|1000000|2147483647|2147483648|-2147483648|4294967295|4294967296|"
    L"18446744073709551616|true|00|0|ABC|GG|aBcDeF|0 1|-1-1| "
    L"|&#9;&#10;&#13;|&apos;|&quot;|&lt;a&gt;|"
    L"&amp;&amp;|%s%n%d|%|&apos;] or //*[&apos;|..\\..\\x|1.2.3.4.5|256.256.256.256|\u0661\u0662|"
    L"\u00E4\u20AC|\U0001F600|\u202E";

constexpr const wchar_t* kRepeatedTexts[] = {L"9", L"A5", L"W ", L"\u4E2D"};
// Around the most data that fits a HART frame, and far beyond any buffer.
constexpr std::size_t kRepeats[] = {24, 254, 255, 256, 280, 5000};

// The last is more than a parser may allow.
constexpr std::size_t kDepths[] = {1, 1, 1, 1, 2, 3, 30, 300};

constexpr wchar_t kAwkwardCharacters[] = {0,    1,    L'<', L'>', L'&',   L'\'',  L'"',   L'/',
                                          L':', L' ', L'=', L'?', 0x00FF, 0x2028, 0xFEFF, 0xFFFF};

std::wstring Repeat(std::wstring_view text, std::size_t count) {
  std::wstring result;
  while (count--) {
    result += text;
  }
  return result;
}

int PickRounds(Random& random) { return random.OneIn(2) ? 1 : 2 + random.Below(3); }

// For bytes and for characters. The filler makes an element to write or insert.
template <class Sequence>
void Damage(Sequence& items, Random& random, const auto& filler) {
  enum Way { kFlip, kOverwrite, kInsert, kDrop, kCutOff, kWayCount };
  if (items.empty()) {
    items.push_back(filler());
    return;
  }
  const auto place = items.begin() + random.Below(items.size());
  const std::size_t length = random.OneIn(8) ? 1 + random.Below(400) : 1 + random.Below(4);
  const auto end = place + std::min<std::size_t>(length, items.end() - place);
  switch (random.Below(kWayCount)) {
    case kFlip:
      *place ^= 1 << random.Below(8);
      break;
    case kOverwrite:
      std::fill(place, end, filler());
      break;
    case kInsert:
      items.insert(place, length, filler());
      break;
    case kDrop:
      items.erase(place, end);
      break;
    case kCutOff:
      items.erase(place, items.end());
      break;
  }
}

void MutateAttribute(std::wstring& text, Random& random) {
  enum Way { kDrop, kCopyElsewhere, kTakeOtherValue, kWayCount = 10 };
  const std::vector<XmlSpan> attributes = FindAttributes(text);
  if (attributes.empty()) {
    return;
  }
  const XmlSpan chosen = random.Pick(attributes);
  const XmlSpan other = random.Pick(attributes);
  switch (random.Below(kWayCount)) {
    case kDrop:
      text.erase(chosen.begin, chosen.end - chosen.begin);
      break;
    case kCopyElsewhere:
      text.insert(other.begin, chosen.Whole(text));
      break;
    case kTakeOtherValue:
      chosen.ReplaceContent(text, other.Content(text));
      break;
    default:
      chosen.ReplaceContent(text, PickAwkwardText(random));
  }
}

void MutateElement(std::wstring& text, Random& random) {
  enum Way { kDrop, kEmpty, kDouble, kMove, kNest, kWayCount };
  const std::vector<XmlSpan> elements = FindElements(text);
  if (elements.empty()) {
    return;
  }
  const XmlSpan chosen = random.Pick(elements);
  const std::wstring whole = chosen.Whole(text);
  switch (random.Below(kWayCount)) {
    case kDrop:
      text.erase(chosen.begin, whole.size());
      break;
    case kEmpty:
      chosen.ReplaceContent(text, L"");
      break;
    case kDouble:
      text.insert(chosen.begin, whole);
      break;
    case kMove:
      text.erase(chosen.begin, whole.size());
      if (const std::vector<XmlSpan> others = FindElements(text); !others.empty()) {
        text.insert(random.Pick(others).contentEnd, whole);
      }
      break;
    case kNest: {
      const std::size_t depth = random.Pick(kDepths);
      const std::wstring starts =
          Repeat(whole.substr(0, chosen.contentBegin - chosen.begin), depth);
      text.insert(chosen.end, Repeat(whole.substr(chosen.contentEnd - chosen.begin), depth));
      text.insert(chosen.begin, starts);
      break;
    }
  }
}

}  // namespace

void MutateBytes(Bytes& bytes, Random& random) {
  for (int left = PickRounds(random); left > 0; --left) {
    Damage(bytes, random, [&]() -> std::uint8_t {
      return random.OneIn(2) ? random.Byte() : PickExtremeNumber(random);
    });
  }
}

std::uint32_t PickExtremeNumber(Random& random) { return random.Pick(kExtremeNumbers); }

std::wstring PickAwkwardText(Random& random) {
  if (random.OneIn(8)) {
    const wchar_t* const text = random.Pick(kRepeatedTexts);
    return Repeat(text, random.Pick(kRepeats));
  }
  std::wstring_view rest = kAwkwardTexts;
  for (auto skip = random.Below(std::ranges::count(rest, L'|') + 1); skip > 0; --skip) {
    rest.remove_prefix(rest.find(L'|') + 1);
  }
  return std::wstring(rest.substr(0, rest.find(L'|')));
}

_bstr_t MutateXml(com::TextView document, Random& random) {
  std::wstring text(document);
  for (int left = PickRounds(random); left > 0; --left) {
    random.OneIn(3) ? MutateElement(text, random) : MutateAttribute(text, random);
  }
  if (random.OneIn(6)) {
    Damage(text, random, [&] { return random.Pick(kAwkwardCharacters); });
  }
  return com::ToText(text);
}

}  // namespace testbed
