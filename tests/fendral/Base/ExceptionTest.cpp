/*
 * Checks how exceptions of several types are logged, converted to CBaseException and handed to COM
 * callers. RunLogged ends an exception by writing it to the log and returning false, while
 * RunWithContext throws it on as a CBaseException that carries the location of the handler.
 * ToErrorInfo leaves the translated text in the error information of the thread, from where
 * TakeErrorInfo fetches it.
 */
#include <functional>
#include <stdexcept>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/LanguageSupport.h"
#include "platform/com/Ptr.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/LogCapture.h"

namespace {

struct ForeignException : IBaseExceptionAdapter {
  std::uint16_t GetErrorCode() const override { return 565; }
  _bstr_t GetLocation() const override { return L"far away"; }
  _bstr_t GetMessage() const override { return L"foreign"; }
};

Location At(const wchar_t* text) { return Location(_bstr_t(text)); }

TEST(CatchLadders, LogAndConvertEveryKindOfException) {
  // Each row has an exception, the log text behind the level and tag, and the fields after
  // conversion. Only the start of the message is compared, because the text of a COM error ends
  // with a message from the system.
  const struct {
    std::function<void()> raise;
    const char* logged;
    ErrorCode code;
    const wchar_t* location;
    const wchar_t* errorText;
    const wchar_t* messageStart;
  } cases[] = {
      {[] { throw CBaseException(At(L"origin"), ErrorCode::DtmBusy, L"why"); },
       "origin\nDTM is busy\nwhy\n", ErrorCode::DtmBusy, L"here\norigin", L"DTM is busy", L"why"},
      {[] { throw _com_error(E_POINTER); },
       "here\nCOM exception\nReport:\nDescription: \nError Message: ", ErrorCode::ComException,
       L"here", L"Catched COM wrapper exception", L"Report:\nDescription: \nError Message: "},
      {[] { throw _bstr_t(L"text"); }, "here\ntext\n\n", ErrorCode::NotSpecified, L"here", L"text",
       L""},
      {[] { throw std::runtime_error("what"); }, "here\nC++ Exception\nwhat\n",
       ErrorCode::StandardException, L"here", L"Catched standard C++ exception", L"what"},
      {[] { throw ForeignException(); },
       "far away\nIBaseExceptionAdapter Exception, ErrorCode=565\nforeign\n", ErrorCode::Timeout,
       L"here\n", L"Timeout", L"foreign"},
      {[] { throw 1; }, "here\nUnhandled Exception\n\n", ErrorCode::UnknownError, L"here",
       L"Unknown error", L""},
  };
  for (const auto& kind : cases) {
    SCOPED_TRACE(kind.logged);
    const LogCapture log;
    EXPECT_FALSE(RunLogged(_bstr_t(L"tag"), kind.raise, At(L"here")));
    EXPECT_TRUE(log.Contains(std::string("Level: 1, tag\n") + kind.logged)) << log.Text();

    // The handler's location goes in front of an existing one, so "here" and "origin" give two
    // lines. The foreign exception keeps its own location only in the log.
    const CBaseException converted = ThrownBy([&] { RunWithContext(At(L"here"), kind.raise); });
    EXPECT_EQ(converted.GetErrorCode(), kind.code);
    EXPECT_EQ(converted.GetLocation(), kind.location);
    EXPECT_EQ(converted.GetErrorText(), kind.errorText);
    EXPECT_TRUE(com::StartsWith(converted.GetMessage(), kind.messageStart));
  }
}

TEST(CatchLadders, AHandlerWithoutANameIsLoggedWithItsOwnFileAndLine) {
  const LogCapture log;
  // The throwing call has to stay on the very next line, as __LINE__ + 1 names it.
  const std::string line = std::to_string(__LINE__ + 1);
  RunLogged({}, [] { throw 1; });
  EXPECT_TRUE(log.Contains("Level: 1\n (tests/fendral/Base/ExceptionTest.cpp:" + line + ")\n"));
}

TEST(BaseException, NamesTheFileAndLineOfItsOrigin) {
  const std::wstring line = std::to_wstring(__LINE__ + 1);
  const CBaseException exception("A::B", ErrorCode::Timeout);
  EXPECT_TEXT(exception.GetLocation(),
              L"A::B (tests/fendral/Base/ExceptionTest.cpp:" + line + L")");
}

// The description, source and interface of the thread's error information, a line for each.
std::wstring TakeErrorInfo() {
  com::Ptr<IErrorInfo> info;
  // GetErrorInfo also removes the object from the thread, so each one can be taken once, and it
  // returns S_FALSE if there is none.
  if (GetErrorInfo(0, info.Put()) != S_OK) {
    return L"none";
  }
  _bstr_t description;
  _bstr_t source;
  GUID interfaceId = {};
  info->GetDescription(description.GetAddress());
  info->GetSource(source.GetAddress());
  info->GetGUID(&interfaceId);
  return std::wstring(
      com::TextView(description + L"\n" + source + L"\n" + com::GuidToText(interfaceId)));
}

TEST(BaseException, ReachesComCallersWithItsTranslatedText) {
  EXPECT_EQ(CBaseException("", ErrorCode{2}).GetErrorText(), L"_not_found_");

  GetLanguageSupport()->SetText(L"ERROR_TEXT_538", L"beschaeftigt");
  // 538 is the number of DtmBusy, which serves both in the key of the text and in the result:
  // 0x80040000 + 538 = 0x8004021A.
  EXPECT_EQ(CBaseException("", ErrorCode::DtmBusy).ToErrorInfo(), HRESULT(0x80040000 + 538));
  // ToErrorInfo has already looked the text up, so it survives the clearing.
  GetLanguageSupport()->Clear();

  EXPECT_EQ(TakeErrorInfo(), L"beschaeftigt\n\n{00000000-0000-0000-0000-000000000000}");

  // The XML parser's class is registered everywhere.
  constexpr CLSID kDocumentClass = {
      0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};
  CBaseException("", ErrorCode::Timeout).ToErrorInfo(kDocumentClass, IID_IStream);
  EXPECT_EQ(TakeErrorInfo(),
            L"Timeout\nMsxml2.DOMDocument.3.0\n{0000000C-0000-0000-C000-000000000046}");
}

}  // namespace
