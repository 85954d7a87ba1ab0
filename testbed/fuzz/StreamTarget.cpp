#include "testbed/fuzz/StreamTarget.h"

#include <array>
#include <cstring>

#include "testbed/Ask.h"
#include "testbed/ChildDtm.h"
#include "testbed/SimulatedController.h"
#include "testbed/fuzz/Mutations.h"

namespace testbed {
namespace {

constexpr std::string_view kRefusal = "IPersistStreamInit::Load failed with 0x80004005";

constexpr wchar_t kFirstChannelTag[] = L"ChannelProperty::Rack 0 Slot 00 Channel 0::tag";
// A stream can hold these characters, and a document cannot.
constexpr wchar_t kBeyondXml[] = {0, 1, 0x1B, 0xD800, 0xDC00, 0xFFFE, 0xFFFF};

enum Field {
  kIdentifier,
  kVersion,
  kObjectCount,
  kDeviceType,
  kState,
  kModifiedInDevice,
  kRepository,
  kTag,
  kAddress,
  kPort,
  kFieldCount
};

// Each begins with a number: its value, its length in bytes, or its count of entries.
using Fields = std::array<DataSet, kFieldCount>;
constexpr std::size_t kNumberSize = sizeof(std::uint32_t);
constexpr Field kParameters[] = {kTag, kAddress, kPort};

template <class Number>
DataSet Encode(Number number) {
  return {reinterpret_cast<const char*>(&number), sizeof number};
}

DataSet EncodeText(com::TextView text) {
  const std::uint32_t size = text.size() * sizeof(wchar_t);
  return Encode(size).append(reinterpret_cast<const char*>(text.data()), size);
}

std::wstring DecodeText(const DataSet& field) {
  std::wstring text((field.size() - kNumberSize) / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), field.data() + kNumberSize, text.size() * sizeof(wchar_t));
  return text;
}

// For a sound data set, whose repository holds nothing but texts.
Fields Split(const DataSet& sound) {
  std::size_t position = 0;
  const auto readNumber = [&] {
    std::uint32_t number = 0;
    position += sound.copy(reinterpret_cast<char*>(&number), kNumberSize, position);
    return number;
  };
  const auto skip = [&](std::size_t count) { position += count; };
  Fields fields;
  for (int field = 0; field < kFieldCount; ++field) {
    const std::size_t start = position;
    std::uint32_t number = readNumber();
    if (field == kIdentifier || field == kDeviceType || field >= kTag) {
      skip(number);
    }
    while (field == kRepository && number-- > 0) {
      skip(readNumber() + sizeof(VARTYPE));
      skip(readNumber());
    }
    fields[field] = sound.substr(start, position - start);
  }
  Expect(position == sound.size(), "A sound data set has an unknown form");
  return fields;
}

void Damage(DataSet& part, Random& random) {
  Bytes bytes(part.begin(), part.end());
  MutateBytes(bytes, random);
  part.assign(bytes.begin(), bytes.end());
}

std::wstring PickAnyText(Random& random) {
  std::wstring text = PickAwkwardText(random);
  if (random.OneIn(2)) {
    text += random.Pick(kBeyondXml);
  }
  return text;
}

// One entry of any type, with a number or a terminated text as its value.
DataSet MakeRepository(Random& random) {
  constexpr VARTYPE kTypeFlags[] = {0, 0, 0, 0, VT_ARRAY, VT_BYREF, VT_VECTOR};
  const VARTYPE flags = random.Pick(kTypeFlags);
  DataSet field = Encode<std::uint32_t>(1) +
                  EncodeText(random.OneIn(4) ? PickAwkwardText(random) : kFirstChannelTag);
  field +=
      Encode<VARTYPE>(random.OneIn(4) ? VARTYPE{VT_BSTR} : flags | random.Below(VT_RECORD + 1));
  return field + (random.OneIn(3) ? Encode(PickExtremeNumber(random))
                                  : EncodeText(PickAnyText(random) + L'\0'));
}

// Bare, or in the wrapping that older data sets have.
DataSet MakeParameter(Random& random) {
  return random.OneIn(4)
             ? EncodeText(MutateXml(L"<a b='c'><StringObject>x</StringObject></a>", random))
             : EncodeText(PickAnyText(random));
}

DataSet Mutate(const DataSet& sound, Random& random) {
  enum Way { kNumber, kInField, kXml, kEntry, kParameter, kHeaderless, kAnywhere, kWayCount };
  Fields fields = Split(sound);
  const std::size_t way = random.Below(kWayCount);
  DataSet& any = fields[random.Below(kFieldCount)];
  switch (way) {
    case kNumber:
      any.replace(0, kNumberSize, Encode(PickExtremeNumber(random)));
      break;
    case kInField:
      Damage(any, random);
      break;
    case kXml:
      fields[kDeviceType] = EncodeText(MutateXml(DecodeText(fields[kDeviceType]), random));
      break;
    case kEntry:
      fields[kRepository] = MakeRepository(random);
      break;
    case kParameter: {
      const Field parameter = random.Pick(kParameters);
      fields[parameter] = MakeParameter(random);
      break;
    }
    case kHeaderless:
      fields[kIdentifier] = fields[kVersion] = fields[kObjectCount] = "";
      break;
  }
  DataSet stream;
  for (const DataSet& field : fields) {
    stream += field;
  }
  if (way == kAnywhere) {
    Damage(stream, random);
  }
  return stream;
}

}  // namespace

StreamTarget::StreamTarget() {
  ControllerDtm dtm(frame_);
  dtm.InitNew();
  dtm.Config();
  dtm.SetAddress(kLoopbackAddress, L"502");
  sound_ = dtm.Save();
  soundValues_ = dtm.GetItem(L"CompleteDataSet");
}

bool StreamTarget::Feed(Random& random) {
  frame_->ForgetCalls();
  const DataSet stream = Mutate(sound_, random);
  const FdtEdition edition = random.OneIn(4) ? FdtEdition::Fdt12 : FdtEdition::Fdt121;
  ControllerDtm dtm(frame_);
  try {
    dtm.Load(stream, edition);
  } catch (const std::runtime_error& error) {
    if (!std::string_view(error.what()).starts_with(kRefusal)) {
      throw;
    }
    CheckLoadsSoundDataSet(dtm);
    return false;
  }
  CheckAccepted(dtm, edition);
  return true;
}

void StreamTarget::CheckHealth() {
  ControllerDtm dtm(frame_);
  CheckLoadsSoundDataSet(dtm);
}

void StreamTarget::CheckAccepted(ControllerDtm& dtm, FdtEdition edition) {
  dtm.Config();
  const DataSet saved = dtm.Save();
  const _bstr_t values = dtm.GetItem(L"CompleteDataSet");
  Expect(IsWellFormed(values), "The values for the view are not well-formed");
  Expect(IsWellFormed(AskText(dtm.Get(), &IDtmParameter::GetParameters, L"FDT")),
         "The parameter document is not well-formed");
  const _bstr_t channel =
      AskText(dtm.GetChannel(1L), &IFdtChannel::GetChannelParameters, L"FDT", kHartProtocol);
  Expect(com::IsEmpty(channel) || IsWellFormed(channel), "A channel's document is not well-formed");
  dtm.Release();

  ControllerDtm reloaded(frame_);
  reloaded.Load(saved, edition);
  reloaded.Config();
  Expect(reloaded.Save() == saved, "A saved data set changed when it was loaded and saved again");
  Expect(com::Equals(reloaded.GetItem(L"CompleteDataSet"), values),
         "A saved data set came back with other values");
  reloaded.Release();
}

void StreamTarget::CheckLoadsSoundDataSet(ControllerDtm& dtm) {
  dtm.Load(sound_);
  dtm.Config();
  Expect(com::Equals(dtm.GetItem(L"CompleteDataSet"), soundValues_),
         "A sound data set came back with other values");
  dtm.Release();
}

}  // namespace testbed
