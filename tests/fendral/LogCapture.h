// What the process-wide logger writes, at every level, from the moment this object is made. Make it
// before any DTM that configures the logger itself.
#pragma once

#include <string>

#include "fendral/Base/Logger.h"
#include "platform/com/Xml.h"
#include "tests/fendral/TemporaryFolder.h"

class LogCapture {
 public:
  // With plain line breaks. An entry is "[time] [TID=n] Level: n, source", then its location,
  // message and detail on a line each.
  std::string Text() const {
    std::string text = Folder().Read(kFile).substr(start_);
    std::erase(text, '\r');
    return text;
  }

  bool Contains(std::string_view part) const { return Text().find(part) != std::string::npos; }

  // How often the part stands in the text.
  std::size_t Count(std::string_view part) const {
    const std::string text = Text();
    std::size_t count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) {
      ++count;
    }
    return count;
  }

  // Whether one entry has this level and holds the part.
  bool Contains(LogLevel level, std::string_view part) const {
    const std::string text = Text();
    const std::string head = "] Level: " + std::to_string(static_cast<int>(level));
    for (auto at = text.find(head); at != text.npos; at = text.find(head, at + 1)) {
      if (text.substr(at, text.find("] [TID=", at) - at).find(part) != text.npos) {
        return true;
      }
    }
    return false;
  }

 private:
  static constexpr wchar_t kFile[] = L"captured.log";

  // The logger takes one configuration in the life of the process.
  static const TemporaryFolder& Folder() {
    static const TemporaryFolder folder;
    GetLogger()->Configure(L"<Configuration logLevel='5' outFile='" +
                           xml::Escape(folder.Path(kFile)) + L"'/>");
    return folder;
  }

  const std::size_t start_ = Folder().Read(kFile).size();
};
