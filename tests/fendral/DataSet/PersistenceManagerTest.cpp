/*
 * Fixes the byte format of a saved data set and the behaviour of CPersistenceManager around it:
 * loading, saving, change tracking and locking. The constants build a stream in the order header,
 * device type, state, flag, repository, objects. The Dtm fixture receives the manager's callbacks
 * and records them, and its InitNewAndEdit reaches by edits the content that kStream holds in
 * bytes. The tests go from one to the other with Load and Save and compare bytes, values, recorded
 * calls and the modified state.
 */
#include "fendral/DataSet/DataSetLock.h"
#include "fendral/DataSet/PersistenceManager.h"
#include "fendral/DataSet/StringObject.h"
#include "tests/fendral/DataSet/TestStream.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/FakeDtm.h"
#include "tests/fendral/LogCapture.h"

using namespace std::string_literals;

namespace {

constexpr wchar_t kDeviceType[] =
    LR"(<fdt:DtmDeviceType xmlns:fdt="x-schema:FDTDataTypesSchema.xml" subDeviceType="s"/>)";

std::string Header(std::uint32_t version, std::uint32_t objectCount) {
  return Text(L"786733B6-1A38-4008-8279-35199C31106C") + Dword(version) + Dword(objectCount);
}

const std::string kState = Dword(2);
const std::string kFlag = Dword(1);
// The count comes first, then the key and typed value of each entry. "x" has type 8 and a length
// of 4 bytes, which covers the UTF-16 character and its terminator. Keys are sorted by character
// code with case kept apart (A, Ab, a), although InitNewAndEdit sets them in the opposite order.
// The s suffix keeps the zero bytes, at which a plain literal would end.
const std::string kRepository = Dword(3) + Text(L"A") + "\x08\0\x04\0\0\0x\0\0\0"s + Text(L"Ab") +
                                "\x0B\0\xFF\xFF"s + Text(L"a") + "\x03\0\x05\0\0\0"s;
const std::string kObjects = Text(L"T\x20AC") + Text(L"") + Text(L"502");
const std::string kValues = kState + kFlag + kRepository + kObjects;
const std::string kStream = Header(4, 3) + Text(kDeviceType) + kValues;

constexpr wchar_t kDefaults[] = L"0 0 - tag,address,port,";
constexpr wchar_t kStored[] = L"2 1 x T\x20AC,,502,";

// A DTM with three stored values, which its set-up hook registers.
struct Dtm : FakeDtm {
  Dtm() { manager.Initialize(this, this, this, this, &deviceType); }

  void Callback_InitNew(CDeviceType& type) override {
    FakeDtm::Callback_InitNew(type);
    const wchar_t* const defaults[] = {L"tag", L"address", L"port"};
    // Values reads this key, and GetValue throws for a key that does not exist, so Values works
    // only after this hook has run.
    manager.GetRepository().SetValue(L"A", L"-");
    for (int index = 0; index < 3; ++index) {
      objects[index].SetValue(defaults[index]);
      manager.AddPersistentObject(&objects[index]);
    }
  }

  // What the frame and the user do to arrive at the content of kStream.
  void InitNewAndEdit() {
    CDeviceType(kDeviceType, this).CopyTo(deviceType);
    Callback_InitNew(deviceType);
    dataSetState = DataSetState::InvalidModified;
    modifiedInDevice = true;
    manager.GetRepository().SetValue(L"a", 5L);
    manager.GetRepository().SetValue(L"Ab", true);
    manager.GetRepository().SetValue(L"A", L"x");
    objects[0].SetValue(L"T\x20AC");
    objects[1].SetValue(L"");
    objects[2].SetValue(L"502");
    TakeCalls();
  }

  void Load(const std::string& bytes) { manager.Load(com::Make<TestStream>(bytes)); }

  std::string Save(bool clearDirty = true) {
    const auto stream = com::Make<TestStream>();
    manager.Save(stream, clearDirty);
    return stream->bytes;
  }

  // The state, the flag, one entry of the repository, and the objects.
  std::wstring Values() {
    std::wstring values = std::to_wstring(static_cast<int>(GetDataSetState())) + L' ' +
                          std::to_wstring(IsModifiedInDevice()) + L' ' +
                          manager.GetRepository().GetValue(L"A").bstrVal + L' ';
    for (const CStringObject& object : objects) {
      values.append(com::TextView(object.WriteToXML())) += L',';
    }
    return values;
  }

  CDeviceType deviceType;
  CStringObject objects[3];
  // Declared last and so destroyed first, before the device type and the objects to which it was
  // given pointers.
  CPersistenceManager manager;
};

TEST(DataSet, SavesTheExactBytes) {
  Dtm dtm;
  dtm.InitNewAndEdit();
  const std::string expected = Header(4, 3) + Text(kDeviceType) + kValues;
  EXPECT_TEXT(dtm.deviceType.WriteToXML(), kDeviceType);

  EXPECT_EQ(dtm.manager.CalculatePersistSize(), expected.size());
  EXPECT_EQ(dtm.TakeCalls(), Calls{});
  EXPECT_EQ(dtm.Save(false), expected);
  EXPECT_TRUE(dtm.manager.IsModified());

  dtm.TakeCalls();
  EXPECT_EQ(dtm.Save(), expected);
  EXPECT_FALSE(dtm.manager.IsModified());
  // The signal comes between the two status hooks. The next save has no changes to clear and sends
  // none.
  EXPECT_EQ(dtm.TakeCalls(), (Calls{"Callback_OnStatusChanged(4)", "SignalParameterChanged",
                                    "Callback_OnStatusChanged(5)"}));
  dtm.Save();
  EXPECT_EQ(dtm.CountCalls("SignalParameterChanged"), 0);
}

TEST(DataSet, EachKindOfChangeModifiesIt) {
  Dtm dtm;
  dtm.InitNewAndEdit();
  const std::function<void()> changes[] = {
      [&] { dtm.manager.SetModified(); },
      [&] { dtm.deviceType.SetSubDeviceType(L"t"); },
      [&] { dtm.manager.GetRepository().SetValue(L"b", 1L); },
      [&] { dtm.objects[2].SetValue(L"503"); },
  };
  for (const auto& change : changes) {
    dtm.Save();
    EXPECT_FALSE(dtm.manager.IsModified());
    change();
    EXPECT_TRUE(dtm.manager.IsModified());
  }
}

TEST(DataSet, LoadSetsUpANewDtmOnceAndLeavesItClean) {
  Dtm dtm;
  dtm.Load(kStream);
  EXPECT_EQ(dtm.TakeCalls(), (Calls{"Callback_AcceptDeviceType", "Callback_InitNew",
                                    "Callback_OnStatusChanged(2)", "SetDataSetState(2)",
                                    "SetIsModifiedInDevice(1)", "Callback_OnStatusChanged(3)"}));
  EXPECT_FALSE(dtm.manager.IsModified());
  EXPECT_TRUE(dtm.Save().ends_with(kValues));

  // A DTM that already has a device type keeps it: the stream carries "s", but "own" remains and
  // the set-up is not repeated. The data set then counts as modified.
  dtm.deviceType.SetSubDeviceType(L"own");
  dtm.Save();
  dtm.Load(kStream);
  EXPECT_EQ(dtm.CountCalls("Callback_InitNew"), 0);
  EXPECT_TEXT(dtm.deviceType.GetSubDeviceType(), L"own");
  EXPECT_TRUE(dtm.manager.IsModified());
}

TEST(DataSet, LoadsEveryVersion) {
  const std::string type = Text(kDeviceType);
  // Version 2 adds the state, 3 the flag and 4 the repository; what a stream lacks keeps its
  // default. The header's count limits the objects read, so Header(2, 2) leaves the third at
  // "port" although its bytes follow. Version 5 is read like 4: its excessive count stops at the
  // three registered objects, and the surplus is ignored.
  const std::pair<std::string, const wchar_t*> cases[] = {
      {type + kObjects, L"0 0 - T\x20AC,,502,"},
      {type + Text(L"T"), L"0 0 - T,address,port,"},
      {type, kDefaults},
      {Header(1, 3) + type + kObjects, L"0 0 - T\x20AC,,502,"},
      {Header(2, 2) + type + kState + kObjects, L"2 0 - T\x20AC,,port,"},
      {Header(3, 3) + type + kState + kFlag + kObjects, L"2 1 - T\x20AC,,502,"},
      {kStream, kStored},
      {Header(5, 0xFFFFFFFF) + type + kValues + "surplus", kStored},
  };
  for (const auto& [bytes, values] : cases) {
    Dtm dtm;
    const auto stream = com::Make<TestStream>("the frame's own" + bytes);
    // Load must start where the frame left the pointer, behind its own bytes, and not at the
    // beginning.
    stream->position = stream->bytes.size() - bytes.size();
    dtm.manager.Load(stream);
    EXPECT_TEXT(dtm.Values(), values);
  }
}

TEST(DataSet, AStreamOfAnyVersionCutAnywhereIsRefusedAndNothingOfItIsTakenOver) {
  const std::string type = Text(kDeviceType);
  const std::string streams[] = {
      Header(1, 3) + type + kObjects,
      Header(2, 3) + type + kState + kObjects,
      Header(3, 3) + type + kState + kFlag + kObjects,
      kStream,
      // Without objects, a number is the last thing read.
      Header(3, 0) + type + kState + kFlag,
      Header(4, 0) + type + kState + kFlag + kRepository,
  };
  for (const std::string& stream : streams) {
    for (std::size_t size = 0; size < stream.size(); ++size) {
      SCOPED_TRACE(testing::Message() << "stream " << &stream - streams << ", size " << size);
      Dtm dtm;
      EXPECT_ERROR(dtm.Load(stream.substr(0, size)), ErrorCode::StreamError);
      EXPECT_EQ(dtm.GetCalls().back(), "Callback_OnStatusChanged(3)");
      EXPECT_TRUE(dtm.manager.IsModified());
      // A cut inside the header or the device type fails before the set-up has run, and Values
      // would throw for the missing key A. Later cuts must leave the defaults, with no number or
      // object from the stream.
      if (dtm.deviceType.HasNode()) {
        EXPECT_TEXT(dtm.Values(), kDefaults);
      }
    }
  }
}

TEST(DataSet, AStreamWithoutHeaderMayEndOnlyBetweenObjects) {
  // Without a count, the end of the stream ends the list, but only between two objects. The first
  // takes 8 bytes, 4 for the length and 2 for each of its two characters, and the empty second one
  // takes 4 more, which gives the borders 8 and 12. At 0 no object is stored.
  const std::set<std::size_t> borders = {0, 8, 12};
  for (std::size_t size = 0; size < kObjects.size(); ++size) {
    const auto load = [&] { Dtm().Load(Text(kDeviceType) + kObjects.substr(0, size)); };
    EXPECT_EQ(ThrownBy(load).IsSet(), !borders.contains(size)) << size;
  }
}

TEST(DataSet, DamagedCountsAreRefused) {
  const std::string start = Header(4, 3) + Text(kDeviceType) + kState + kFlag;
  // The huge text lengths are even, so they cannot fail just for being odd, as the 3 bytes of the
  // last case do. The repository count asks for far more entries than 1000 bytes can hold.
  const std::string damaged[] = {
      Dword(0xFFFFFFFE) + kStream,
      Header(4, 3) + Dword(0x7FFFFFFE) + kValues,
      start + Dword(0xFFFFFFFF) + std::string(1000, '\0'),
      start + Dword(0) + Dword(0xFFFFFFFE) + kObjects,
      start + Dword(0) + Dword(3) + "T\0U"s + kObjects,
  };
  for (const std::string& bytes : damaged) {
    EXPECT_ERROR(Dtm().Load(bytes), ErrorCode::StreamError) << " case " << &bytes - damaged;
  }
}

TEST(DataSet, LoadIsRefusedForAForeignDeviceTypeAndInAZombie) {
  Dtm dtm;
  EXPECT_ERROR(dtm.Load(Header(4, 3) + Text(L"<a/>") + kValues), ErrorCode::InvalidXmlFormat);
  dtm.state = DtmState::Zombie;
  EXPECT_ERROR(dtm.Load(kStream), ErrorCode::RejectedByStateMachine);
  // The state is still Zombie here, so this error shows that the DTM is asked about the device
  // type before the state is checked.
  dtm.acceptsDeviceType = false;
  EXPECT_ERROR(dtm.Load(kStream), ErrorCode::DeviceTypeNotSupported);

  EXPECT_EQ(dtm.CountCalls("Callback_InitNew"), 0);
  EXPECT_EQ(dtm.CountCalls("Callback_OnStatusChanged(2)"), 0);
  // Status 3 ends a refused load too, although status 2 was never announced. No device type was
  // kept either, which is why the save below is refused.
  EXPECT_EQ(dtm.CountCalls("Callback_OnStatusChanged(3)"), 3);
  EXPECT_ERROR(dtm.Save(), ErrorCode::NotInitialized);
}

// Wine writes this namespace back unescaped, and no parser takes what it would save. Another parser
// may escape it, and then the device type can be taken over.
TEST(DataSet, ADeviceTypeIsTakenOverOnlyIfItCanBeLoadedAgainAfterASave) {
  const _bstr_t odd = com::ReplaceFirst(kDeviceType, L"/>", L" xmlns:odd='&lt;'/>");
  CDeviceType saved;
  saved.LoadFromXML(odd);
  // Probes the parser in use: the refusal tested below applies only if its own output fails to
  // load again.
  if (ThrownBy([&] { saved.LoadFromXML(saved.WriteToXML()); }).GetErrorCode() !=
      ErrorCode::InvalidXmlFormat) {
    GTEST_SKIP() << "This parser writes the namespace back so that it loads again";
  }
  Dtm dtm;
  EXPECT_ERROR(dtm.Load(Header(4, 3) + Text(odd) + kValues), ErrorCode::InvalidXmlFormat);
  EXPECT_EQ(dtm.TakeCalls(), Calls{"Callback_OnStatusChanged(3)"});
  EXPECT_FALSE(dtm.deviceType.HasNode());
  EXPECT_TRUE(dtm.manager.IsModified());
}

TEST(DataSet, SettingUpAgainAfterAFailedLoadStoresEachObjectOnce) {
  Dtm dtm;
  // The missing byte belongs to the last object, so the set-up has already registered all three.
  // InitNewAndEdit registers them again, and the header must still say 3.
  EXPECT_ERROR(dtm.Load(kStream.substr(0, kStream.size() - 1)), ErrorCode::StreamError);
  dtm.InitNewAndEdit();
  EXPECT_EQ(dtm.Save(), Header(4, 3) + Text(dtm.deviceType.WriteToXML()) + kValues);
}

TEST(DataSet, ASaveThatFailsAtAnyWriteLeavesEveryChangeUnsaved) {
  Dtm dtm;
  dtm.InitNewAndEdit();
  const auto whole = com::Make<TestStream>();
  dtm.manager.WriteToStream(whole, false, true);
  // The full save above serves to count the writes, each of which is spoilt in turn below. This
  // keeps the loop from running over next to nothing.
  ASSERT_GT(whole->writes, 20);

  // With S_OK the spoilt write claims success, so the save cannot rely on the result alone.
  for (const HRESULT result : {S_OK, STG_E_MEDIUMFULL}) {
    for (int write = 0; write < whole->writes; ++write) {
      SCOPED_TRACE(write);
      const auto stream = com::Make<TestStream>();
      stream->spoiltWrite = write;
      stream->spoiltResult = result;
      EXPECT_THROW(dtm.manager.Save(stream, true), CBaseException);
      EXPECT_EQ(dtm.TakeCalls(),
                (Calls{"Callback_OnStatusChanged(4)", "Callback_OnStatusChanged(5)"}));
      EXPECT_TRUE(dtm.deviceType.IsModified() && dtm.manager.GetRepository().IsModified() &&
                  std::ranges::all_of(dtm.objects, &CStringObject::IsModified));
      // With all of those clean, what is left is the data set's own flag.
      dtm.deviceType.ResetModified();
      dtm.manager.GetRepository().ResetModified();
      std::ranges::for_each(dtm.objects, &CStringObject::ResetModified);
      EXPECT_TRUE(dtm.manager.IsModified());
      // Marks everything as modified again, which the checks of the next round expect.
      dtm.InitNewAndEdit();
    }
  }
}

TEST(DataSet, AFailingStatusHookIsOnlyLogged) {
  const LogCapture log;
  Dtm dtm;
  dtm.onCall = [](const std::string& call) {
    if (call.starts_with("Callback_OnStatusChanged")) {
      throw std::runtime_error("hook");
    }
  };
  dtm.Load(kStream);
  EXPECT_TRUE(dtm.Save().ends_with(kValues));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "DeviceTag\nCPersistenceManager::ReadFromStream"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "DeviceTag\nCPersistenceManager::WriteToStream"));
}

TEST(DataSetLock, TheFrameSeesTheFirstLockAndTheLastUnlock) {
  Dtm dtm;
  EXPECT_FALSE(dtm.manager.UnlockDataSet());
  {
    const CDataSetLock outer(dtm.manager);
    // The temporary lock is released within this statement while outer still holds the data set,
    // so neither step reaches the frame.
    EXPECT_TRUE(CDataSetLock(dtm.manager));
    EXPECT_TRUE(dtm.manager.IsDataSetLocked());
    EXPECT_EQ(dtm.TakeCalls(), Calls{"LockDataSet"});
  }
  EXPECT_FALSE(dtm.manager.IsDataSetLocked());
  // The save is requested before the unlock, so the frame can save while the lock is still held.
  EXPECT_EQ(dtm.TakeCalls(), (Calls{"SignalSaveRequest", "UnlockDataSet"}));
}

TEST(DataSetLock, RefusalsLeaveTheCountAsItWas) {
  const LogCapture log;
  {
    Dtm dtm;
    dtm.grantsLock = false;
    EXPECT_FALSE(CDataSetLock(dtm.manager));
    dtm.manager.RequestSave();
    // RequestSave tries to lock too, and without a lock it sends no SignalSaveRequest.
    EXPECT_EQ(dtm.TakeCalls(), (Calls{"LockDataSet", "LockDataSet"}));

    dtm.grantsLock = true;
    EXPECT_TRUE(dtm.manager.LockDataSet());
    dtm.manager.SetLockedExternally(true);
    // An external lock makes all three answer false without asking the frame. The lock taken above
    // is only hidden by it and counts again once the external one ends.
    EXPECT_FALSE(dtm.manager.LockDataSet() || dtm.manager.UnlockDataSet() ||
                 dtm.manager.IsDataSetLocked());
    EXPECT_EQ(dtm.TakeCalls(), Calls{"LockDataSet"});

    dtm.manager.SetLockedExternally(false);
    dtm.grantsUnlock = false;
    EXPECT_FALSE(dtm.manager.UnlockDataSet());
    EXPECT_TRUE(dtm.manager.IsDataSetLocked());
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing UnlockDataSet!"));
}

TEST(DataSetLock, ASaveIsRequestedUnderALockAndAgainIfTheFrameHasNotSaved) {
  Dtm dtm;
  dtm.InitNewAndEdit();
  dtm.manager.RequestSave();
  // The frame does not save here, so the data set is still modified at the unlock and the save is
  // requested a second time.
  EXPECT_EQ(dtm.TakeCalls(),
            (Calls{"LockDataSet", "SignalSaveRequest", "SignalSaveRequest", "UnlockDataSet"}));

  dtm.onCall = [&](const std::string& call) {
    if (call == "SignalSaveRequest") {
      dtm.manager.WriteToStream(com::Make<TestStream>(), true, true);
    }
  };
  dtm.manager.RequestSave();
  // The handler has saved during the first request, so the data set is clean and this call adds
  // nothing to the list.
  dtm.manager.RequestSave();
  EXPECT_EQ(dtm.TakeCalls(),
            (Calls{"LockDataSet", "SignalSaveRequest", "SignalParameterChanged", "UnlockDataSet"}));
}

}  // namespace
