#include <cstdio>

#include "VarnelDTMCommon/LogSetup.h"
#include "fendral/Base/Log.h"
#include "tests/fendral/TemporaryFolder.h"
#include "tests/support/Testing.h"

namespace {

// The logger takes one configuration in the life of a process, so this runs in one of its own and
// prints the log. No level stands for no ini file.
[[noreturn]] void PrintLogFor(const char* level) {
  const TemporaryFolder folder;
  if (level) {
    folder.Write(L"dtm.ini", std::string("[LOG]\r\nLEVEL=") + level);
  }
  constexpr wchar_t kLogFile[] = LR"(R&D's\dtm.log)";
  ConfigureLogging(folder.Path(L"dtm.ini"), folder.Write(kLogFile, ""));
  Log(LogLevel::Trace, {}, "", L"traced");
  std::string log = folder.Read(kLogFile);
  std::erase(log, '\r');
  std::ranges::replace(log, '\n', '|');
  std::fprintf(stderr, "%s<end>", log.c_str());
  std::exit(0);
}

TEST(LogSetupDeathTest, TheLevelComesFromTheIniFileAndTheLogMayLieAnywhere) {
  const auto success = testing::ExitedWithCode(0);
  EXPECT_EXIT(PrintLogFor("LOG_LEVEL_TRACE"), success,
              "Level: 3, VarnelDTMCommon/LogSetup.cpp:\\d+\\|VarnelDTMBase::Callback_Initialize"
              "Logging\\|DTM initiated with log level: LOG_LEVEL_TRACE\\|.*traced");
  EXPECT_EXIT(PrintLogFor(nullptr), success,
              "DTM initiated with log level: LOG_LEVEL_INFO\\|+<end>");
  EXPECT_EXIT(PrintLogFor("log_level_trace"), success,
              "Level: 2.*Log misconfigured with value 'log_level_trace', falling back to default "
              "'LOG_LEVEL_INFO'\\|+<end>");
}

}  // namespace
