#pragma once
// Module1's prompts in front of the library's network services: the hardware
// report offered once, the update check, and opening a web address.

#include <string>

namespace tp {

class GameSettings;
class ProgramControl;
class Prompts;

class UpdatePrompts {
 public:
  // Asks through `prompts`, remembers in `settings`, and ends the program
  // through `program` when the player goes to download a newer version.
  UpdatePrompts(Prompts& prompts, GameSettings& settings, ProgramControl& program);

  // A week or more since the last automatic update check (either way round).
  bool UpdateCheckDue();
  // Asks once, at the first start, to report the hardware; writes the report
  // file either way and uploads it with consent.
  void ScanSystem();
  // Asks, checks the update host and tells the result; ends the program when
  // the user goes to download a newer version.
  void CheckForUpgrade();
  // Opens a web address with the desktop's default handler; says so, with the
  // address, when no browser can be opened.
  void HyperJump(const std::string& URL);

 private:
  Prompts& prompts_;
  GameSettings& settings_;
  ProgramControl& program_;
};

}  // namespace tp
