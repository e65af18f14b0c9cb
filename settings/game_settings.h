#pragma once
// GameSettings: the one path of the game to its settings file. The game's
// preferences are loaded once when the object is made, checked against the
// pictures on disk, kept in memory, and written back key by key the moment a
// setter changes one; there is no "save". The few keys that are read afresh
// each time (the new-game defaults and the saved setup, the welcome window's
// tick, the day the high score prompt was silenced) go through it too. Every
// key is in settings/setting_keys.h; every write goes through one setter,
// which then tells each listener the key it wrote (onChange).
//
// Start-up makes this object once, before the main window; it lives until the
// program ends. A stored value that does not convert (a word other than
// True/False for a Boolean, text in a number key) reads as the key's default:
// start-up has kept the damaged file aside and told the player
// (settings_check.h). A value that cannot be written stays in memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <memory>
#include "game/game_state.h"
#include "game/play_options.h"

#include "settings/saved_setup.h"
#include "settings/setting_keys.h"

namespace tp {

class IniInfo;

class GameSettings {
 public:
  // Class_Initialize: reads every preference from `settingsFile`.
  // init_gameplay_prefs also sets state.PlayToScore and state.BreakInScore.
  GameSettings(std::string settingsFile, std::string userDataPath, std::string tempPath, GameState& state);

  // The settings file of a user data folder: <folder>/Tumblepip.ini.
  static std::string fileIn(const std::string& userDataPath);

  ~GameSettings();
  GameSettings(const GameSettings&) = delete;
  GameSettings& operator=(const GameSettings&) = delete;

  // Getters return the value in memory; setters store it and write the key at once.
  bool Scanned() const { return scanned_; }
  void setScanned(bool value);

  // The coach panel of the main window is shown.
  bool ShowCoach() const { return showCoach_; }
  void setShowCoach(bool value);

  // Read at creation only: a change made now shows at the next start.
  bool ShowWelcome() const { return showWelcome_; }
  // The welcome window's tick box: the key as stored now ("1", "0", empty when
  // absent, or whatever a hand wrote), and its write, "1" or "0".
  std::string ShowWelcomeMessage() const;
  void setShowWelcomeMessage(bool shown);

  // The day (a day number, scores/day_number.h) on which "Don't ask me this
  // again today." was ticked, as stored now: "Null" once unticked, empty when
  // never; and its write (no day: "Null").
  std::string NoHS() const;
  void setNoHS(std::optional<int32_t> day);

  int32_t HSVersion() const { return hsVersion_; }
  void setHSVersion(int32_t value);

  // 64-bit so that it survives 2038.
  int64_t LastUpdateCheck() const { return lastUpdateCheck_; }
  void setLastUpdateCheck(int64_t value);

  const std::string& DiceSet() const { return diceSet_; }
  void setDiceSet(const std::string& value);

  // The palette index of TextColour; setting it writes the index as given, so
  // an index outside 0-7 is stored and the colour becomes black.
  int16_t TextColourIndex() const;
  void setTextColourIndex(int16_t index);

  int32_t TextColour() const { return textColour_; }
  void setTextColour(int32_t value);

  const std::string& Background() const { return background_; }
  void setBackground(const std::string& value);

  bool SoundDisabled() const { return options_.SoundDisabled; }
  void setSoundDisabled(bool value);

  // The new-game defaults are read from the file at each call, never kept:
  // any value other than 5000/10000 (500/1000) reads as 5000 (500).
  int32_t ReadPlayToScore() const;
  void WritePlayToScore(int32_t Value);  // unchecked
  int32_t ReadBreakInScore() const;
  void WriteBreakInScore(int32_t Value);  // unchecked

  // The saved game setup (saved_setup.h), as the new-game dialog opens with
  // it: the default lists are written to keys found empty. A damaged setup
  // (a count outside 1-8, a list short of a row, a style no list position of
  // `styleCount` styles) raises in the caller, whose procedure reports it.
  SavedSetup ReadSavedSetup(std::size_t styleCount);
  // Stores it: the scores, the count and the three lists, in that order.
  void WriteSavedSetup(const SavedSetup& setup);

  // 0 Normal, 1 Fast, 2 Ridiculous; not range-checked.
  int32_t ComputerSpeed() const { return options_.ComputerSpeed; }
  void setComputerSpeed(int32_t value);

  // The setters take a whole number: any non-zero value is true.
  bool SortDice() const { return options_.SortDice; }
  void setSortDice(int32_t value);
  bool MarkScorers() const { return options_.MarkScorers; }
  void setMarkScorers(int32_t value);

  // The file of a sound by name ("Farkle", "OneDie" ...); empty for an unknown name.
  std::string GetSound(std::string_view p_sound_name) const;
  // Stores the file for a known name; the key name + "Sound" is written either way.
  void SetSound(std::string_view p_sound_name, std::string_view p_sound_file);

  // MarkScorers, SortDice, ComputerSpeed and SoundDisabled as the rules read them.
  const PlayOptions& playOptions() const { return options_; }
  const std::string& tempFolder() const { return tempFolder_; }

  // Called after every write with the key written, whichever setter wrote it,
  // for as long as the Listening that onChange returns lives.
  using ChangeListener = std::function<void(std::string_view key)>;
  class Listening {
   public:
    Listening() = default;
    ~Listening();
    Listening(Listening&& other) noexcept;
    Listening& operator=(Listening&& other) noexcept;

   private:
    friend class GameSettings;
    Listening(GameSettings* settings, int id) : settings_(settings), id_(id) {}
    GameSettings* settings_ = nullptr;
    int id_ = 0;
  };
  [[nodiscard]] Listening onChange(ChangeListener listener);

 private:
  void read_prefs();
  void init_sound_prefs();
  void init_display_prefs();
  void init_dice_prefs();
  void init_gameplay_prefs();

  std::string read(const keys::ScalarKey& key) const;
  bool readBoolean(const keys::ScalarKey& key) const;
  int32_t readWholeNumber(const keys::ScalarKey& key) const;
  // A row list of the saved setup; an empty key is given `fallback` and keeps it.
  std::vector<std::string> readRowList(std::string_view key, std::string_view fallback);

  // The one setter: writes `value` under `key` at once and tells the listeners.
  void store(std::string_view key, std::string_view value);

  // The body of the typed setters: keeps `value` in `field` and stores it
  // under `key`, as `text()` gives it or else in the file's form of its type;
  // a failure is reported under `procedure` with the setter's `argument`.
  template <class Field, class Argument, class Text>
  void keep(const char* procedure, std::string_view key, Field& field, Field value, const Argument& argument,
            Text&& text);
  template <class Field, class Argument>
  void keep(const char* procedure, std::string_view key, Field& field, Field value, const Argument& argument);

  std::string tempFolder_;
  std::unique_ptr<const IniInfo> ini_;
  std::string userDataPath_;
  GameState& state_;

  bool scanned_ = false;
  bool showCoach_ = false;
  bool showWelcome_ = true;
  int32_t hsVersion_ = 0;
  int64_t lastUpdateCheck_ = 0;
  std::string diceSet_;
  std::string background_;
  int32_t textColour_ = 0;
  std::array<std::string, keys::kSounds.size()> sounds_;  // in the order of keys::kSounds
  PlayOptions options_;
  std::map<int, ChangeListener> listeners_;
  int nextListener_ = 0;
};

}  // namespace tp
