// Module1's prompts in front of the library's network services: the one-time
// hardware report, the update check and opening a web address.

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "diagnostics/trap.h"
#include "pipcore/maker_hosts.h"
#include "platform/pipcore_binding.h"
#include "shell/app.h"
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
}  // namespace

// Asks once: after either answer the Scanned setting is stored and later calls return at the top.
// The library is called in both cases, with 1 for Yes and 0 for anything else. The setting is
// written last, so an error raised earlier leaves the question open for the next call.
void App::ScanSystem() {
  trapped("Module1.ScanSystem", [&] {
    if (settings->Scanned()) return;
    const MsgResult answer = prompts.messageBox(shown(kScanQuestion), MsgButtons::YesNo, MsgIcon::Question);
    if (answer == MsgResult::Yes) {
      pipcore().MakeCoffee(1);
      prompts.messageBox(QCoreApplication::translate("App", "Thank You").toStdString());
    } else {
      pipcore().MakeCoffee(0);
    }
    settings->setScanned(true);
  });
}

void App::CheckForUpgrade() {
  trapped("Module1.CheckForUpgrade", [&] {
    if (prompts.messageBox(shown(kCheckQuestion), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) return;
    const int32_t result =
        pipcore().CheckForTavisham(TUMBLEPIP_VERSION_MAJOR, TUMBLEPIP_VERSION_MINOR, TUMBLEPIP_VERSION_PATCH);
    switch (result) {
      case kCheckFailedResult: prompts.messageBox(shown(kCheckFailed)); return;
      case kUpToDateResult: prompts.messageBox(shown(kUpToDate)); return;
      case kNewerResult:
        if (prompts.messageBox(shown(kNewerOffer), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) return;
        HyperJump(maker::downloadPageUrl());
        endAtOnce();
      default: return;
    }
  });
}

void App::HyperJump(const std::string& URL) {
  trapped(
      "Module1.HyperJump(URL)",
      [&] {
        // Without a browser to open (none installed or set) the desktop would only say so on
        // the terminal; the player is told, with the address to open by hand.
        if (QDesktopServices::openUrl(QUrl(QString::fromStdString(URL)))) return;
        prompts.messageBox(
            QCoreApplication::translate("App", kNoBrowser).arg(QString::fromStdString(URL)).toStdString(),
            MsgButtons::Ok, MsgIcon::Exclamation);
      },
      URL);
}

}  // namespace tp
