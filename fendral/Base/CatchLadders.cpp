/*
 * Rethrows the exception being handled to find its type, then either logs it or converts it into a
 * CBaseException. Both functions need a current exception, since a bare throw without one ends the
 * program. Their handlers cover the same types, so a newly supported type belongs in both.
 */
#include "fendral/Base/CatchLadders.h"

#include "fendral/Base/Conversions.h"
#include "platform/com/Error.h"

void LogCurrentException(const LogSource& source, const Location& handler) noexcept {
  // Building the log texts can itself throw, and an exception leaving this noexcept function would
  // end the program.
  com::Attempt([&] {
    try {
      throw;
    } catch (const CBaseException& exception) {
      LogException(source, exception);
    } catch (const _com_error& error) {
      Log(LogLevel::Error, source, handler, L"COM exception", FormatComErrorReport(error));
    } catch (const _bstr_t& text) {
      Log(LogLevel::Error, source, handler, text);
    } catch (const std::exception& error) {
      Log(LogLevel::Error, source, handler, L"C++ Exception", com::Widen(error.what()));
    } catch (const IBaseExceptionAdapter& foreign) {
      // This type carries its own location, which is logged in place of the handler's.
      Log(LogLevel::Error, source, Location(foreign.GetLocation()),
          L"IBaseExceptionAdapter Exception, ErrorCode=" +
              CConversions::to_string(foreign.GetErrorCode()),
          foreign.GetMessage());
    } catch (...) {
      Log(LogLevel::Error, source, handler, L"Unhandled Exception");
    }
  });
}

CBaseException ConvertCurrentException(const Location& method) {
  try {
    throw;
  } catch (const CBaseException& exception) {
    return {method, exception};
  } catch (const _com_error& error) {
    return {method, error};
  } catch (const _bstr_t& text) {
    // The thrown text becomes the error text itself, under the code NotSpecified, and the message
    // stays empty.
    return {method, text, _bstr_t()};
  } catch (const std::exception& error) {
    return {method, error};
  } catch (const IBaseExceptionAdapter& foreign) {
    return {method, foreign};
  } catch (...) {
    return {method, ErrorCode::UnknownError};
  }
}
