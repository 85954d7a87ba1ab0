/*
 * Exercises the ChannelDictionary through two interfaces of one object: IChannelDictionaryAdmin
 * fills and clears it, IFdtChannelCollection looks up, counts and enumerates. SetUp inserts b, c
 * and a, an order that no sorting by name would give, and a channel's path tells which one came
 * back.
 */
#include "platform/com/Module.h"
#include "platform/idl/Satellite.h"
#include "tests/platform/satellite/PathChannel.h"
#include "tests/support/Testing.h"

namespace {

_bstr_t PathOf(IUnknown* channel) {
  _bstr_t path;
  com::Query<IFdtChannel>(channel)->GetChannelPath(path.GetAddress());
  return path;
}

class ChannelDictionaryTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* name : {L"b", L"c", L"a"}) {
      Add(name, name);
    }
  }

  void Add(const _bstr_t& name, const _bstr_t& path) {
    com::Check(administration_->Add(name, com::Make<PathChannel>(path)->GetUnknown()));
  }

  // A failed lookup gives "none", whatever its error code.
  _bstr_t Find(_variant_t key) {
    com::Ptr<IFdtChannel> channel;
    return SUCCEEDED(channels_->get_Item(&key, channel.Put())) ? PathOf(channel) : L"none";
  }

  long Count() {
    // A get_Count that sets nothing shows up as -1.
    long count = -1;
    channels_->get_Count(&count);
    return count;
  }

  // Read before SetUp adds the channels. They are made in this program and count here; the
  // dictionary does not.
  const long objectsBefore_ = com::Module::GetLockCount();
  const com::Ptr<IFdtChannelCollection> channels_ =
      com::CreateInstance<IFdtChannelCollection>(__uuidof(ChannelDictionary));
  const com::Ptr<IChannelDictionaryAdmin> administration_ =
      com::Query<IChannelDictionaryAdmin>(channels_);
};

TEST_F(ChannelDictionaryTest, FindsByNameOrByPositionFromOne) {
  // Text is a case-sensitive name even when it looks like a number, so L"1" finds nothing. Numbers
  // are positions: 1 is b, the first inserted, and 3 is a.
  const std::pair<_variant_t, const wchar_t*> cases[] = {
      {L"a", L"a"},  {L"A", L"none"}, {L"1", L"none"}, {1L, L"b"},   {short{3}, L"a"},
      {0L, L"none"}, {4L, L"none"},   {-1L, L"none"},  {{}, L"none"}};
  for (const auto& [key, path] : cases) {
    EXPECT_TEXT(Find(key), path);
  }
  EXPECT_EQ(Count(), 3);
}

TEST_F(ChannelDictionaryTest, KeepsThePositionOfAReplacedChannelAndReleasesWhatItDrops) {
  Add(L"c", L"new");
  EXPECT_TEXT(Find(2L), L"new");
  // If the replaced c were still held, this would be 4 more.
  EXPECT_EQ(com::Module::GetLockCount(), objectsBefore_ + 3);

  administration_->RemoveAll();
  EXPECT_EQ(Count(), 0);
  EXPECT_TEXT(Find(L"c"), L"none");
  EXPECT_EQ(com::Module::GetLockCount(), objectsBefore_);
}

TEST_F(ChannelDictionaryTest, RefusesWhatIsNoChannel) {
  EXPECT_EQ(administration_->Add(_bstr_t(L"d"), nullptr), E_POINTER);
  // The dictionary is a valid object but has no IFdtChannel.
  EXPECT_EQ(administration_->Add(_bstr_t(L"d"), channels_), E_NOINTERFACE);
  EXPECT_EQ(Count(), 3);
}

TEST_F(ChannelDictionaryTest, EnumeratesInTheOrderOfInsertionWhateverHappensMeanwhile) {
  com::Ptr<IUnknown> object;
  // The enumerator keeps its own list of channels, so the RemoveAll below does not empty it.
  channels_->get__NewEnum(object.Put());
  const auto walk = com::Query<IEnumVARIANT>(object);
  administration_->RemoveAll();

  EXPECT_EQ(walk->Skip(1), S_OK);
  com::Ptr<IEnumVARIANT> copy;
  // The copy starts where walk stands, behind b, and moving it leaves walk in place.
  walk->Clone(copy.Put());
  _variant_t rest[3];
  ULONG fetched = 0;
  // Three are asked for and two are left, so S_FALSE comes with a count of 2.
  EXPECT_EQ(copy->Next(3, rest, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 2u);
  EXPECT_TEXT(PathOf(rest[0].pdispVal) + PathOf(rest[1].pdispVal), L"ca");

  EXPECT_EQ(walk->Skip(3), S_FALSE);
  walk->Reset();
  // COM allows a null count when one element is asked for.
  ASSERT_EQ(walk->Next(1, &rest[2], nullptr), S_OK);
  EXPECT_TEXT(PathOf(rest[2].pdispVal), L"b");
}

TEST_F(ChannelDictionaryTest, ServesAScriptThatPassesItsKeyByReference) {
  _variant_t variable(L"c");
  // A plain VARIANT, because it merely points at variable and must not free it.
  VARIANT argument = {};
  argument.vt = VT_VARIANT | VT_BYREF;
  argument.pvarVal = &variable;
  DISPPARAMS arguments = {&argument, nullptr, 1, 0};
  _variant_t item;
  ASSERT_EQ(
      com::Query<IDispatch>(channels_)->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_PROPERTYGET,
                                               &arguments, &item, nullptr, nullptr),
      S_OK);
  EXPECT_TEXT(PathOf(item.punkVal), L"c");
}

}  // namespace
