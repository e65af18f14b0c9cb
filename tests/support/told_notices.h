#pragma once
// What the parts below the windows tell the player (a damaged file kept aside,
// a write that failed), recorded while it lives; a new run of the settings'
// once-a-run notice starts with it.

#include <string>
#include <vector>

#include "platform/player_notices.h"
#include "settings/unsaved_settings.h"

namespace tp::test {

class ToldNotices {
 public:
  ToldNotices() {
    rearmUnsavedSettings();
    setNoticeTeller([this](const std::string& text) { texts.push_back(text); });
  }
  ~ToldNotices() { setNoticeTeller({}); }
  ToldNotices(const ToldNotices&) = delete;
  ToldNotices& operator=(const ToldNotices&) = delete;

  std::vector<std::string> texts;
};

}  // namespace tp::test
