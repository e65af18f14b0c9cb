#include "settings/game_settings.h"

#include <algorithm>

#include "diagnostics/trap.h"
#include "settings/colours.h"
#include "settings/file_names.h"
#include "settings/theme_files.h"
#include "settings/value_conversion.h"

// Getters that only return a field cannot fail and carry no trap; every other
// procedure traps under the name the error report shows.

namespace tp {

namespace {

constexpr std::string_view kDefaultDiceSet = "Red.bmp";
constexpr std::string_view kDefaultBackground = "Satin.jpg";
constexpr std::string_view kWhiteIndex = "7";  // the text colour that suits the default background
constexpr std::string_view kBlackIndex = "0";  // the text colour on no background

constexpr int32_t kLastPaletteIndex = static_cast<int32_t>(kTextPalette.size()) - 1;

// Position of a sound name in keys::kSounds, or kSounds.size() for an unknown one.
std::size_t soundIndex(std::string_view name) {
  const auto found = std::find_if(keys::kSounds.begin(), keys::kSounds.end(),
                                  [&](const keys::SoundKey& s) { return s.name == name; });
  return static_cast<std::size_t>(found - keys::kSounds.begin());
}

std::string joined(std::string_view a, std::string_view b) {
  std::string s(a);
  return s.append(b);
}

}  // namespace

GameSettings::GameSettings(const IniInfo& shared, std::string userDataPath, std::string tempPath,
                           GameState& state)
    : shared_(shared), ini_(shared.path()), userDataPath_(std::move(userDataPath)), state_(state) {
  trapped("GameSettings.Class_Initialize", [&] {
    tempFolder_ = std::move(tempPath);
    read_prefs();
  });
}

std::string GameSettings::read(const keys::ScalarKey& key) const {
  return ini_.ReadInfoValue(key.key, key.fallback);
}

void GameSettings::read_prefs() {
  trapped("GameSettings.read_prefs", [&] {
    scanned_ = toBoolean(read(keys::Scanned));
    showWelcome_ = toBoolean(read(keys::ShowWelcome));
    showCoach_ = toBoolean(read(keys::ShowCoach));
    hsVersion_ = toWholeNumber(read(keys::HSVersion));
    lastUpdateCheck_ = toWholeNumber64(read(keys::LastUpdateCheck));
    init_sound_prefs();
    init_display_prefs();
    init_gameplay_prefs();
  });
}

void GameSettings::init_sound_prefs() {
  trapped("GameSettings.init_sound_prefs", [&] {
    // The sound paths are not checked: a missing file only stays silent.
    for (std::size_t i = 0; i < keys::kSounds.size(); ++i) {
      const keys::SoundKey& sound = keys::kSounds[i];
      sounds_[i] = shared_.ReadInfoValue(sound.key, joined(tempFolder_, sound.defaultFile));
    }
    options_.SoundDisabled = toBoolean(shared_.ReadInfoValue(keys::SoundDisabled.key,
                                                             keys::SoundDisabled.fallback));
  });
}

void GameSettings::init_dice_prefs() {
  trapped("GameSettings.init_dice_prefs", [&] {
    const std::string fallback = diceFolder(userDataPath_) + std::string(kDefaultDiceSet);
    diceSet_ = ini_.ReadInfoValue(keys::DiceSet, fallback);
    if (PathExists(diceSet_)) return;
    // Written even when the default is missing too, so the vanished file is not looked for again.
    setDiceSet(fallback);
  });
}

void GameSettings::init_display_prefs() {
  trapped("GameSettings.init_display_prefs", [&] {
    init_dice_prefs();
    const std::string folder = backgroundFolder(userDataPath_);
    const std::string fallback = folder + std::string(kDefaultBackground);
    background_ = ini_.ReadInfoValue(keys::Background, fallback);
    if (background_ != keys::kNoBackground && !PathExists(background_)) {
      if (PathExists(fallback)) {
        setBackground(fallback);
        shared_.WriteInfoValue(keys::TextColor, kWhiteIndex);
      } else {
        setBackground(std::string(keys::kNoBackground));
        shared_.WriteInfoValue(keys::TextColor, kBlackIndex);
      }
    }
    // Each background may carry a colour file beside it naming the text colour that suits it.
    const int16_t colourDefault =
        ReadColourFile(colourFileOf(folder, background_));
    // 32 bits: an older version stored the colour value itself, which needs up to 24.
    int32_t index = toWholeNumber(ini_.ReadInfoValue(keys::TextColor, numberText(colourDefault)));
    if (index > kLastPaletteIndex) index = MapColourToIndex(index);
    textColour_ = MapIndexToColour(index);
  });
}

void GameSettings::init_gameplay_prefs() {
  trapped("GameSettings.init_gameplay_prefs", [&] {
    state_.PlayToScore = ReadPlayToScore();
    state_.BreakInScore = ReadBreakInScore();
    options_.ComputerSpeed = toWholeNumber(read(keys::ComputerSpeed));
    options_.SortDice = toBoolean(read(keys::SortDice));
    options_.MarkScorers = toBoolean(read(keys::MarkScorers));
  });
}

void GameSettings::setShowCoach(bool value) {
  trapped("GameSettings.ShowCoach", [&] {
    showCoach_ = value;
    ini_.WriteInfoValue(keys::ShowCoach.key, booleanText(value));
  }, value);
}

void GameSettings::setScanned(bool value) {
  trapped("GameSettings.Scanned", [&] {
    scanned_ = value;
    ini_.WriteInfoValue(keys::Scanned.key, booleanText(value));
  }, value);
}

void GameSettings::setHSVersion(int32_t value) {
  trapped("GameSettings.HSVersion", [&] {
    hsVersion_ = value;
    ini_.WriteInfoValue(keys::HSVersion.key, numberText(value));
  }, value);
}

void GameSettings::setLastUpdateCheck(int64_t value) {
  trapped("GameSettings.LastUpdateCheck", [&] {
    lastUpdateCheck_ = value;
    ini_.WriteInfoValue(keys::LastUpdateCheck.key, numberText(value));
  }, value);
}

void GameSettings::setDiceSet(const std::string& value) {
  trapped("GameSettings.DiceSet", [&] {
    diceSet_ = value;
    ini_.WriteInfoValue(keys::DiceSet, value);
  }, value);
}

int16_t GameSettings::TextColourIndex() const {
  return trapped("GameSettings.TextColourIndex", [&] { return MapColourToIndex(textColour_); });
}

void GameSettings::setTextColourIndex(int16_t index) {
  trapped("GameSettings.TextColourIndex", [&] {
    textColour_ = MapIndexToColour(index);
    ini_.WriteInfoValue(keys::TextColor, numberText(index));
  }, index);
}

void GameSettings::setTextColour(int32_t value) {
  trapped("GameSettings.TextColour", [&] {
    textColour_ = value;
    ini_.WriteInfoValue(keys::TextColor, numberText(MapColourToIndex(value)));
  }, value);
}

void GameSettings::setBackground(const std::string& value) {
  trapped("GameSettings.Background", [&] {
    background_ = value;
    ini_.WriteInfoValue(keys::Background, value);
  }, value);
}

void GameSettings::setSoundDisabled(bool value) {
  trapped("GameSettings.SoundDisabled", [&] {
    options_.SoundDisabled = value;
    ini_.WriteInfoValue(keys::SoundDisabled.key, booleanText(value));
  }, value);
}

int32_t GameSettings::ReadPlayToScore() const {
  return trapped("GameSettings.ReadPlayToScore", [&] {
    const int32_t value = toWholeNumber(read(keys::PlayToScore));
    return (value == 5000 || value == 10000) ? value : 5000;
  });
}

void GameSettings::WritePlayToScore(int32_t Value) const {
  trapped("GameSettings.WritePlayToScore(Value)", [&] {
    ini_.WriteInfoValue(keys::PlayToScore.key, numberText(Value));
  }, Value);
}

int32_t GameSettings::ReadBreakInScore() const {
  return trapped("GameSettings.ReadBreakInScore", [&] {
    const int32_t value = toWholeNumber(read(keys::BreakInScore));
    return (value == 500 || value == 1000) ? value : 500;
  });
}

void GameSettings::WriteBreakInScore(int32_t Value) const {
  trapped("GameSettings.WriteBreakInScore(Value)", [&] {
    ini_.WriteInfoValue(keys::BreakInScore.key, numberText(Value));
  }, Value);
}

void GameSettings::setComputerSpeed(int32_t value) {
  trapped("GameSettings.ComputerSpeed", [&] {
    options_.ComputerSpeed = value;
    ini_.WriteInfoValue(keys::ComputerSpeed.key, numberText(value));
  }, value);
}

void GameSettings::setSortDice(int32_t value) {
  trapped("GameSettings.SortDice", [&] {
    options_.SortDice = value != 0;
    ini_.WriteInfoValue(keys::SortDice.key, booleanText(options_.SortDice));
  }, value);
}

void GameSettings::setMarkScorers(int32_t value) {
  trapped("GameSettings.MarkScorers", [&] {
    options_.MarkScorers = value != 0;
    ini_.WriteInfoValue(keys::MarkScorers.key, booleanText(options_.MarkScorers));
  }, value);
}

std::string GameSettings::GetSound(std::string_view p_sound_name) const {
  return trapped("GameSettings.GetSound(p_sound_name)", [&] {
    const std::size_t i = soundIndex(p_sound_name);
    return i < sounds_.size() ? sounds_[i] : std::string();
  }, p_sound_name);
}

void GameSettings::SetSound(std::string_view p_sound_name, std::string_view p_sound_file) {
  trapped("GameSettings.SetSound(p_sound_name,p_sound_file)", [&] {
    const std::size_t i = soundIndex(p_sound_name);
    if (i < sounds_.size()) sounds_[i] = std::string(p_sound_file);
    ini_.WriteInfoValue(joined(p_sound_name, keys::kSoundKeySuffix), p_sound_file);
  }, p_sound_name, p_sound_file);
}

}  // namespace tp
