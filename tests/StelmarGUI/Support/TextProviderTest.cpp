/*
 * Checks which text CTextProvider gives for an id or a key when the translation exists, is
 * unknown, is null or comes from a failed call. A Dictionary plays both COM services that the
 * provider can be given, the one for SetDtmServices and the one for SetTextInterface, and lookups
 * end in its TranslateText. It answers an unknown key with the key behind "##", and by this mark
 * the provider recognizes a text without a translation.
 */
#include <map>

#include "StelmarGUI/Support/TextProvider.h"
#include "platform/com/Dual.h"
#include "platform/com/Object.h"
#include "tests/support/Testing.h"

namespace {

// Knows the given texts, where a null one is a missing answer.
class Dictionary final
    : public com::Object<com::Dual<IDTMBaseServices>, com::Dual<IDTMInformationServices>> {
 public:
  using Texts = std::map<std::wstring, const wchar_t*>;
  explicit Dictionary(Texts texts) : texts_(std::move(texts)) {}

  // The text is written even when result is a failure, so a provider that ignores the HRESULT
  // would be found out.
  STDMETHODIMP TranslateText(BSTR key, BSTR* text) override {
    const auto found = texts_.find(key);
    *text = found == texts_.end() ? com::ToBstr(L"##" + std::wstring(key))
            : found->second       ? com::ToBstr(found->second)
                                  : nullptr;
    return result;
  }

  STDMETHODIMP CloseRequest(BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP LockDataSet(VARIANT_BOOL*) override { return E_NOTIMPL; }
  STDMETHODIMP UnlockDataSet(VARIANT_BOOL*) override { return E_NOTIMPL; }
  STDMETHODIMP GetVersionInfo(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP GetDTMInfo(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP GetItem(BSTR, VARIANT*) override { return E_NOTIMPL; }
  STDMETHODIMP SetItem(BSTR, VARIANT, VARIANT_BOOL*) override { return E_NOTIMPL; }
  STDMETHODIMP RegisterActiveXControl(BSTR, BSTR, IUnknown*, VARIANT_BOOL, VARIANT_BOOL*) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP UnregisterActiveXControl(BSTR, VARIANT_BOOL, VARIANT_BOOL*) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved9() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved10() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved11() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved12() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved13() override { return E_NOTIMPL; }

  // What TranslateText returns. Tests may change it after the dictionary is made.
  HRESULT result = S_OK;

 private:
  const Texts texts_;
};

com::Ptr<Dictionary> MakeDictionary(Dictionary::Texts texts) {
  return com::Make<Dictionary>(std::move(texts));
}

TEST(TextProvider, WithoutATranslationATextIsItsDefaultOrItsMarkedKey) {
  CTextProvider texts;
  // No services at all and services that know no key must lead to the same texts.
  for (const com::Ptr<Dictionary>& dtm : {com::Ptr<Dictionary>(), MakeDictionary({})}) {
    texts.SetDtmServices(dtm);
    // Id 27 has a built-in default. Ids 2 and 40 have none and give the mark and the key made from
    // their number.
    EXPECT_TEXT(texts.GetTextById(TextId{27}), L"This button is currently disabled!");
    EXPECT_TEXT(texts.GetTextById(TextId{2}), L"##UI_TEXT_2");
    EXPECT_TEXT(texts.GetTextById(TextId{40}), L"##UI_TEXT_40");
    EXPECT_TEXT(texts.GetTextByKey(L"Name"), L"##Name");
    EXPECT_TEXT(texts.Translate(L"Name"), L"Name");
  }
}

TEST(TextProvider, TakesTheTranslationsOfTheTextInterfaceBeforeThoseOfTheServices) {
  CTextProvider texts;
  // A null answer from a successful call is an empty translation, so UI_TEXT_0 gives "" and not
  // its default. A single "#" is an ordinary text, but "##other" begins with the mark and counts
  // as untranslated, which makes Translate return the bare key.
  texts.SetDtmServices(MakeDictionary(
      {{L"UI_TEXT_27", L"Gesperrt"}, {L"UI_TEXT_0", nullptr}, {L"A", L"#"}, {L"B", L"##other"}}));
  EXPECT_TEXT(texts.GetTextById(TextId::ButtonDisabled), L"Gesperrt");
  EXPECT_TEXT(texts.GetTextById(TextId::Connected), L"");
  EXPECT_TEXT(texts.Translate(L"A"), L"#");
  EXPECT_TEXT(texts.Translate(L"B"), L"B");

  texts.SetTextInterface(MakeDictionary({{L"UI_TEXT_27", L"Inactif"}}));
  EXPECT_TEXT(texts.GetTextById(TextId::ButtonDisabled), L"Inactif");
  // The services know A, yet they are no longer asked once a text interface is set.
  EXPECT_TEXT(texts.GetTextByKey(L"A"), L"##A");
}

TEST(TextProvider, AFailedCallIsNoTranslation) {
  const com::Ptr<Dictionary> dtm = MakeDictionary({{L"UI_TEXT_0", nullptr}});
  // With S_OK the same null text would give "", so the default below shows that the HRESULT
  // decides.
  dtm->result = RPC_E_DISCONNECTED;
  CTextProvider texts;
  texts.SetDtmServices(dtm);
  EXPECT_TEXT(texts.GetTextById(TextId::Connected), L"Connected");
}

}  // namespace
