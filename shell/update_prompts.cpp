#include "shell/update_prompts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <cstdlib>

#include "diagnostics/trap.h"
#include "pipcore/maker_hosts.h"
#include "platform/pipcore_binding.h"
#include "platform/prompts.h"
#include "players/computer_players.h"
#include "settings/game_settings.h"
#include "shell/version.h"

namespace tp {

namespace {
constexpr const char* kScanQuestion =
    QT_TRANSLATE_NOOP("App",
                      "To better serve our customers we would like to record the hardware configuration of "
                      "your computer.  This information is reported anonymously and contains no personally "
                      "identifying information.\r\nMay we do this?");
constexpr const char* kCheckQuestion =
    QT_TRANSLATE_NOOP("App", "Would you like to check for a new version of Tumblepip");
constexpr const char* kCheckFailed = QT_TRANSLATE_NOOP("App", "An error has occurred. Please try again later.");
constexpr const char* kUpToDate = QT_TRANSLATE_NOOP("App", "You have the latest version.");
constexpr const char* kNewerOffer =
    QT_TRANSLATE_NOOP("App", "A newer version is available, would you like to go to the web site to download it?");
constexpr const char* kNoBrowser =
    QT_TRANSLATE_NOOP("App", "Tumblepip could not open a web browser.\r\nThe address is: %1");

// A question or notice of the program in the player's language.
std::string shown(const char* text) { return QCoreApplication::translate("App", text).toStdString(); }

// CheckForTavisham's answers.
constexpr int32_t kCheckFailedResult = 0;
constexpr int32_t kUpToDateResult = 1;
constexpr int32_t kNewerResult = 2;

constexpr int64_t kWeek = 3600 * 24 * 7;
}  // namespace

UpdatePrompts::UpdatePrompts(Prompts& prompts, GameSettings& settings, ProgramControl& program)
    : prompts_(prompts), settings_(settings), program_(program) {}

bool UpdatePrompts::UpdateCheckDue() {
  return trapped("Module1.UpdateCheckDue", [&] {
    const int64_t since = pipcore().utilGetTime() - settings_.LastUpdateCheck();
    return std::llabs(since) >= kWeek;
  });
}

void UpdatePrompts::ScanSystem() {
  trapped("Module1.ScanSystem", [&] {
    if (settings_.Scanned()) return;
    const MsgResult answer = prompts_.messageBox(shown(kScanQuestion), MsgButtons::YesNo, MsgIcon::Question);
    if (answer == MsgResult::Yes) {
      pipcore().MakeCoffee(1);
      prompts_.messageBox(QCoreApplication::translate("App", "Thank You").toStdString());
    } else {
      pipcore().MakeCoffee(0);
    }
    settings_.setScanned(true);
  });
}

void UpdatePrompts::CheckForUpgrade() {
  trapped("Module1.CheckForUpgrade", [&] {
    if (prompts_.messageBox(shown(kCheckQuestion), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) return;
    const int32_t result =
        pipcore().CheckForTavisham(TUMBLEPIP_VERSION_MAJOR, TUMBLEPIP_VERSION_MINOR, TUMBLEPIP_VERSION_PATCH);
    switch (result) {
      case kCheckFailedResult: prompts_.messageBox(shown(kCheckFailed)); return;
      case kUpToDateResult: prompts_.messageBox(shown(kUpToDate)); return;
      case kNewerResult:
        if (prompts_.messageBox(shown(kNewerOffer), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) return;
        HyperJump(maker::downloadPageUrl());
        program_.endAtOnce();
      default: return;
    }
  });
}

void UpdatePrompts::HyperJump(const std::string& URL) {
  trapped(
      "Module1.HyperJump(URL)",
      [&] {
        // Without a browser to open (none installed or set) the desktop would only say so on
        // the terminal; the player is told, with the address to open by hand.
        if (QDesktopServices::openUrl(QUrl(QString::fromStdString(URL)))) return;
        prompts_.messageBox(
            QCoreApplication::translate("App", kNoBrowser).arg(QString::fromStdString(URL)).toStdString(),
            MsgButtons::Ok, MsgIcon::Exclamation);
      },
      URL);
}

}  // namespace tp
