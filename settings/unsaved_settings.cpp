/*
 * Limits the message about settings that cannot be saved to one a run, through a single flag the
 * functions share. The first report sets it and tells the player; later ones return silently until
 * it is rearmed.
 */
#include "settings/unsaved_settings.h"

#include <atomic>

#include "platform/player_notices.h"
#include "platform/shown_text.h"

namespace tp {

namespace {
std::atomic<bool> told{false};
}  // namespace

void reportUnsavedSetting(std::string_view key, const std::string& file, const std::string& reason) {
  // exchange sets the flag and returns its old value in one step, so of two threads reporting at
  // once only one tells the player.
  if (told.exchange(true)) return;
  tellPlayer(withArgs(translate("Settings",
                                "Tumblepip could not save the setting \"%1\" in %2: %3.\n\n"
                                "The game goes on with the new value, but it is lost when the game closes. "
                                "Other settings that cannot be saved are not mentioned again until the next start."),
                      {key, file, reason}));
}

void rearmUnsavedSettings() { told = false; }

void unsavedSettingsAlreadyTold() { told = true; }

bool unsavedSettingsTold() { return told; }

}  // namespace tp
