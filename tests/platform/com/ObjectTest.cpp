/*
 * Checks COM objects built on com::Object, created mostly through the class factory of a
 * com::Module that the fixture owns: shared identity, failing creation, aggregation and late-bound
 * calls. Sample has two statics, one that decides what FinalConstruct returns and one that counts
 * FinalRelease, so SetUp must reset both before a test uses them. The module's lock count is the
 * other shared figure; the tests read it to see whether objects are still alive.
 */
#include "platform/com/Dual.h"
#include "platform/com/Module.h"
#include "platform/com/Object.h"
#include "platform/idl/Fdt.h"
#include "tests/support/Testing.h"

namespace {

constexpr CLSID kClassId = {0x51D0A5E2, 0x77B1, 0x4C0E, {1, 2, 3, 4, 5, 6, 7, 8}};

class Sample : public com::Object<IPersist, com::Dual<IDtmInformation>> {
 public:
  static inline HRESULT constructResult = S_OK;
  static inline int finalReleases = 0;

  STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetInformation(BSTR* text) override {
    *text = com::ToBstr(L"information");
    return S_OK;
  }

 private:
  // Both take a reference and drop it, which must not destroy the object.
  HRESULT FinalConstruct() override {
    EXPECT_TRUE(com::TryQuery<IUnknown>(this));
    return constructResult;
  }
  void FinalRelease() override {
    EXPECT_TRUE(com::TryQuery<IUnknown>(this));
    ++finalReleases;
  }
};

class ComObject : public testing::Test {
 protected:
  void SetUp() override {
    Sample::constructResult = S_OK;
    Sample::finalReleases = 0;
    ASSERT_EQ(module_.GetClassObject(kClassId, IID_IClassFactory, factory_.PutVoid()), S_OK);
  }

  com::Module module_{kClassId, com::CreateObject<Sample>, {}};
  com::Ptr<IClassFactory> factory_;
};

TEST_F(ComObject, HasOneIdentityAndLocksTheModuleWhileItLives) {
  com::Ptr<IPersist> object;
  ASSERT_EQ(factory_->CreateInstance(nullptr, IID_IPersist, object.PutVoid()), S_OK);
  // The fixture still holds factory_ here, so a held factory does not add to the count; the 1 is
  // the object.
  EXPECT_EQ(com::Module::GetLockCount(), 1);
  {
    const auto information = com::Query<IDtmInformation>(object);
    EXPECT_EQ(com::Query<IUnknown>(information).Get(), com::Query<IUnknown>(object).Get());
    // IDispatch is the base of the dual interface, and both queries must lead to the same pointer.
    EXPECT_EQ(com::Query<IDispatch>(object).Get(), information.Get());
    EXPECT_FALSE(com::Query<IDtm>(object));
  }
  // The block above has already dropped its reference, so this is the last one and the object goes
  // at once.
  object.Reset();
  EXPECT_EQ(Sample::finalReleases, 1);
  EXPECT_EQ(com::Module::GetLockCount(), 0);
}

TEST_F(ComObject, FailedCreationLeavesNothingBehind) {
  com::Ptr<IUnknown> object;
  EXPECT_EQ(module_.GetClassObject(CLSID_NULL, IID_IClassFactory, object.PutVoid()),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(factory_->CreateInstance(nullptr, IID_IStream, object.PutVoid()), E_NOINTERFACE);
  Sample::constructResult = E_ACCESSDENIED;
  EXPECT_EQ(factory_->CreateInstance(nullptr, IID_IUnknown, object.PutVoid()), E_ACCESSDENIED);
  EXPECT_FALSE(object);
  // Two objects got as far as being built: the one without IStream and the one whose
  // FinalConstruct failed. FinalRelease runs for both, while the unknown class id produced no
  // object.
  EXPECT_EQ(Sample::finalReleases, 2);
  EXPECT_EQ(com::Module::GetLockCount(), 0);
}

TEST_F(ComObject, AggregatedObjectTakesTheIdentityOfTheOuterOne) {
  const auto outer = com::Make<Sample>();
  com::Ptr<IUnknown> inner;
  // COM lets a creator that passes an outer object ask for IUnknown and nothing else.
  EXPECT_EQ(factory_->CreateInstance(outer->GetUnknown(), IID_IPersist, inner.PutVoid()),
            CLASS_E_NOAGGREGATION);
  ASSERT_EQ(factory_->CreateInstance(outer->GetUnknown(), IID_IUnknown, inner.PutVoid()), S_OK);
  // The inner IPersist passes its QueryInterface on to the outer object, so asking it for IUnknown
  // leaves the inner identity.
  EXPECT_EQ(com::Query<IUnknown>(com::Query<IPersist>(inner)).Get(), outer->GetUnknown());
  inner.Reset();
  // What remains is the outer object.
  EXPECT_EQ(com::Module::GetLockCount(), 1);
}

TEST_F(ComObject, AnswersLateBoundCallsFromItsEmbeddedTypeLibrary) {
  const auto object = com::Query<IDispatch>(com::Make<Sample>());
  LPOLESTR name = const_cast<LPOLESTR>(L"GetInformation");
  DISPID member = 0;
  ASSERT_EQ(object->GetIDsOfNames(IID_NULL, &name, 1, 0, &member), S_OK);
  DISPPARAMS none = {};
  _variant_t result;
  ASSERT_EQ(object->Invoke(member, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(_bstr_t(result), L"information");
}

}  // namespace
