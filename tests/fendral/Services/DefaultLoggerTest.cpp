#include <regex>

#include "fendral/Services/DefaultLogger.h"
#include "tests/fendral/TemporaryFolder.h"
#include "tests/support/Testing.h"

namespace {

class DefaultLogger : public testing::Test {
 protected:
  _bstr_t Configuration(const wchar_t* file, const wchar_t* attributes = L"") const {
    return L"<Configuration outFile='" + xml::Escape(folder_.Path(file)) + L"' " + attributes +
           L"/>";
  }

  const TemporaryFolder folder_;
};

TEST_F(DefaultLogger, AppendsEntriesInTheirExactForm) {
  folder_.Write(L"x.log", "before\r\n");
  CDefaultLogger logger;
  ASSERT_TRUE(logger.Configure(Configuration(L"x.log", L"truncate='true'")));
  EXPECT_TRUE(logger.Log(LogLevel::Error, L"T", L"place", L"message", L"detail"));
  EXPECT_TRUE(logger.Log(LogLevel::Warning, {}, L"place", {}, {}));
  EXPECT_FALSE(logger.Log(LogLevel::Info, L"T", L"above the threshold", {}, {}));
  EXPECT_TRUE(logger.WriteRaw(L"raw"));

  const std::regex prefix(R"(\[\d{4}-\d\d-\d\d [ 12]\d:\d\d:\d\d\.\d{3}\] \[TID=)" +
                          std::to_string(GetCurrentThreadId()) + R"(\] )");
  EXPECT_EQ(std::regex_replace(folder_.Read(L"x.log"), prefix, "#"),
            "before\r\n"
            "#Level: 1, T\r\nplace\r\nmessage\r\ndetail\r\n"
            "#Level: 2\r\nplace\r\n\r\n\r\n"
            "#raw\r\n");
}

TEST_F(DefaultLogger, StaysSilentUntilTheFirstGoodConfigurationWhichThenHolds) {
  folder_.Write(L"x.log", "before");
  CDefaultLogger logger;
  EXPECT_FALSE(logger.Configure(L"<open>"));
  EXPECT_FALSE(logger.Configure(Configuration(L"missing\\x.log")));
  EXPECT_FALSE(logger.Log(LogLevel::Error, {}, {}, {}, {}));
  EXPECT_FALSE(logger.WriteRaw(L"raw"));

  EXPECT_TRUE(logger.Configure(Configuration(L"x.log", L"truncate='1'")));
  EXPECT_TRUE(logger.Configure(Configuration(L"y.log", L"logLevel='5'")));
  EXPECT_FALSE(logger.Log(LogLevel::Info, {}, {}, {}, {}));
  EXPECT_EQ(folder_.Read(L"x.log"), "");
}

TEST_F(DefaultLogger, TakesItsThresholdFromANameOrANumber) {
  const std::pair<const wchar_t*, int> cases[] = {
      {L"LOG_LEVEL_INFO", 3}, {L"4", 4}, {L"7", 1}, {L"0", 1}, {L"info", 1}, {L"", 1}};
  for (const auto& [text, threshold] : cases) {
    CDefaultLogger logger;
    ASSERT_TRUE(logger.Configure(L"<Configuration logLevel='" + _bstr_t(text) + L"'/>"));
    EXPECT_TRUE(logger.Log(LogLevel{threshold}, {}, {}, {}, {})) << com::Narrow(text);
    EXPECT_FALSE(logger.Log(LogLevel{threshold + 1}, {}, {}, {}, {})) << com::Narrow(text);
  }
}

}  // namespace
