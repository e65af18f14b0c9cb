/*
 * Loads the game's preferences into memory, replaces picture paths that no longer lead to a file,
 * and writes later changes back at once. The constructor runs read_prefs, which fills the fields
 * group by group and may already write, since a vanished dice set or background is replaced in the
 * file too. Typed setters go through keep, which sets the field and hands its text to store; store
 * writes the key and then tells the listeners. The new-game scores and the saved setup are read
 * from the file at each call.
 */
#include "settings/game_settings.h"

#include <algorithm>
#include <utility>

#include "diagnostics/trap.h"
#include "settings/colours.h"
#include "settings/file_names.h"
#include "settings/ini_info.h"
#include "settings/stored_list.h"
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

// 7 with the eight palette colours. A stored TextColor above it cannot be an index and is looked
// up as a colour value.
constexpr int32_t kLastPaletteIndex = static_cast<int32_t>(kTextPalette.size()) - 1;

// Position of a sound name in keys::kSounds, or kSounds.size() for an unknown one.
std::size_t soundIndex(std::string_view name) {
  const auto found =
      std::find_if(keys::kSounds.begin(), keys::kSounds.end(), [&](const keys::SoundKey& s) { return s.name == name; });
  return static_cast<std::size_t>(found - keys::kSounds.begin());
}

std::string joined(std::string_view a, std::string_view b) {
  std::string s(a);
  return s.append(b);
}

// A setting's text as the file stores it.
std::string storedText(bool value) { return booleanText(value); }
std::string storedText(int32_t value) { return numberText(value); }
std::string storedText(int64_t value) { return numberText(value); }
std::string storedText(const std::string& value) { return value; }

}  // namespace

template <class Field, class Argument, class Text>
void GameSettings::keep(const char* procedure, std::string_view key, Field& field, Field value,
                        const Argument& argument, Text&& text) {
  trapped(
      procedure,
      [&] {
        // The field changes before the write, because text() may read it and because a value that
        // cannot be written stays in memory for the run.
        field = std::move(value);
        store(key, text());
      },
      argument);
}

template <class Field, class Argument>
void GameSettings::keep(const char* procedure, std::string_view key, Field& field, Field value,
                        const Argument& argument) {
  // The lambda holds `field` by reference and runs after the assignment, so it turns the new value
  // into text.
  keep(procedure, key, field, std::move(value), argument, [&] { return storedText(field); });
}

GameSettings::GameSettings(std::string settingsFile, std::string userDataPath, std::string tempPath, GameState& state)
    : ini_(std::make_unique<const IniInfo>(std::move(settingsFile))),
      userDataPath_(std::move(userDataPath)),
      state_(state) {
  // No listener can be registered yet, so the writes read_prefs makes for missing pictures are
  // told to nobody.
  trapped("GameSettings.Class_Initialize", [&] {
    // Set before read_prefs, since init_sound_prefs builds the default sound paths from it.
    tempFolder_ = std::move(tempPath);
    read_prefs();
  });
}

// Defined here, where IniInfo is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
GameSettings::~GameSettings() = default;

std::string GameSettings::fileIn(const std::string& userDataPath) { return IniInfo::settingsFileIn(userDataPath); }

void GameSettings::store(std::string_view key, std::string_view value) {
  ini_->WriteInfoValue(key, value);
  // A listener may stop listening while it is told.
  std::vector<ChangeListener> told;
  for (const auto& [id, listener] : listeners_) told.push_back(listener);
  // Copies are called, since erasing from listeners_ inside a loop over it would invalidate the
  // iterator. A listener removed by an earlier one in the same round is therefore still called
  // once more.
  for (const ChangeListener& listener : told) listener(key);
}

// Ids count up from 1 and the map is ordered by id, so listeners are told in the order they
// registered. The returned Listening points at this object and must not outlive it.
GameSettings::Listening GameSettings::onChange(ChangeListener listener) {
  listeners_.emplace(++nextListener_, std::move(listener));
  return Listening(this, nextListener_);
}

GameSettings::Listening::~Listening() {
  if (settings_) settings_->listeners_.erase(id_);
}

// Nulling the source leaves one owner of the registration; otherwise the source's destructor would
// erase the listener just handed over.
GameSettings::Listening::Listening(Listening&& other) noexcept
    : settings_(std::exchange(other.settings_, nullptr)), id_(other.id_) {}

// Ends the registration held so far before taking over the other. Without the self-check, moving a
// Listening onto itself would erase its own listener.
GameSettings::Listening& GameSettings::Listening::operator=(Listening&& other) noexcept {
  if (this != &other) {
    if (settings_) settings_->listeners_.erase(id_);
    settings_ = std::exchange(other.settings_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

std::string GameSettings::read(const keys::ScalarKey& key) const { return ini_->ReadInfoValue(key.key, key.fallback); }

// A stored value that does not read as its type counts as absent: start-up has
// kept the damaged file aside and told the player (settings_check.h).
bool GameSettings::readBoolean(const keys::ScalarKey& key) const {
  // The fallback serves twice: read() passes it along for a missing key, and value_or uses it for
  // text that is not a Boolean.
  return booleanOf(read(key)).value_or(toBoolean(key.fallback));
}

int32_t GameSettings::readWholeNumber(const keys::ScalarKey& key) const {
  return wholeNumberOf(read(key)).value_or(toWholeNumber(key.fallback));
}

void GameSettings::read_prefs() {
  trapped("GameSettings.read_prefs", [&] {
    scanned_ = readBoolean(keys::Scanned);
    showWelcome_ = readBoolean(keys::ShowWelcome);
    showCoach_ = readBoolean(keys::ShowCoach);
    hsVersion_ = readWholeNumber(keys::HSVersion);
    lastUpdateCheck_ =
        wholeNumber64Of(read(keys::LastUpdateCheck)).value_or(toWholeNumber64(keys::LastUpdateCheck.fallback));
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
      // sounds_[i] belongs to kSounds[i]; GetSound and SetSound rely on that shared order.
      sounds_[i] = ini_->ReadInfoValue(sound.key, joined(tempFolder_, sound.defaultFile));
    }
    options_.SoundDisabled = booleanOf(ini_->ReadInfoValue(keys::SoundDisabled.key, keys::SoundDisabled.fallback))
                                 .value_or(toBoolean(keys::SoundDisabled.fallback));
  });
}

void GameSettings::init_dice_prefs() {
  trapped("GameSettings.init_dice_prefs", [&] {
    const std::string fallback = diceFolder(userDataPath_) + std::string(kDefaultDiceSet);
    diceSet_ = ini_->ReadInfoValue(keys::DiceSet, fallback);
    if (PathExists(diceSet_)) return;
    // Written even when the default is missing too, so the vanished file is not looked for again.
    setDiceSet(fallback);
  });
}

// Order matters: the background is settled first, because replacing it may write TextColor and
// because the colour file is looked up by the final background_. The colour file's number is only
// the default for a TextColor that is absent or not a number.
void GameSettings::init_display_prefs() {
  trapped("GameSettings.init_display_prefs", [&] {
    init_dice_prefs();
    const std::string folder = backgroundFolder(userDataPath_);
    const std::string fallback = folder + std::string(kDefaultBackground);
    background_ = ini_->ReadInfoValue(keys::Background, fallback);
    if (background_ != keys::kNoBackground && !PathExists(background_)) {
      if (PathExists(fallback)) {
        setBackground(fallback);
        // Goes to the file without touching textColour_; the read further down picks it up. With
        // Satin.jpg in place, "7" is stored and becomes white, 0xFFFFFF.
        store(keys::TextColor, kWhiteIndex);
      } else {
        setBackground(std::string(keys::kNoBackground));
        store(keys::TextColor, kBlackIndex);
      }
    }
    // Each background may carry a colour file beside it naming the text colour that suits it.
    const int16_t colourDefault = ReadColourFile(colourFileOf(folder, background_));
    // 32 bits: an older version stored the colour value itself, which needs up to 24.
    int32_t index =
        wholeNumberOf(ini_->ReadInfoValue(keys::TextColor, numberText(colourDefault))).value_or(colourDefault);
    // A number above 7 is taken as a colour value: 65280, which is 0x00FF00, gives index 2 and so
    // green again. Black is the only palette colour below 8, so the two forms cannot be confused.
    // A value that matches no palette colour gives 0, and a negative index goes on to
    // MapIndexToColour, which returns black.
    if (index > kLastPaletteIndex) index = MapColourToIndex(index);
    textColour_ = MapIndexToColour(index);
  });
}

// Assigns the fields directly, so nothing is written back. The two scores reach state_ here alone;
// WritePlayToScore and WriteBreakInScore change only the file.
void GameSettings::init_gameplay_prefs() {
  trapped("GameSettings.init_gameplay_prefs", [&] {
    state_.PlayToScore = ReadPlayToScore();
    state_.BreakInScore = ReadBreakInScore();
    options_.ComputerSpeed = readWholeNumber(keys::ComputerSpeed);
    options_.SortDice = readBoolean(keys::SortDice);
    options_.MarkScorers = readBoolean(keys::MarkScorers);
  });
}

void GameSettings::setShowCoach(bool value) {
  keep("GameSettings.ShowCoach", keys::ShowCoach.key, showCoach_, value, value);
}

void GameSettings::setScanned(bool value) { keep("GameSettings.Scanned", keys::Scanned.key, scanned_, value, value); }

void GameSettings::setHSVersion(int32_t value) {
  keep("GameSettings.HSVersion", keys::HSVersion.key, hsVersion_, value, value);
}

void GameSettings::setLastUpdateCheck(int64_t value) {
  keep("GameSettings.LastUpdateCheck", keys::LastUpdateCheck.key, lastUpdateCheck_, value, value);
}

void GameSettings::setDiceSet(const std::string& value) {
  keep("GameSettings.DiceSet", keys::DiceSet, diceSet_, value, value);
}

int16_t GameSettings::TextColourIndex() const {
  return trapped("GameSettings.TextColourIndex", [&] { return MapColourToIndex(textColour_); });
}

// The file holds the palette index, memory the colour.
void GameSettings::setTextColourIndex(int16_t index) {
  keep("GameSettings.TextColourIndex", keys::TextColor, textColour_, MapIndexToColour(index), index,
       [&] { return numberText(index); });
}

void GameSettings::setTextColour(int32_t value) {
  // 0xFF0000 stays in memory as it is and "4" goes to the file. A colour outside the palette is
  // kept for the run but stored as "0", so it loads as black next time.
  keep("GameSettings.TextColour", keys::TextColor, textColour_, value, value,
       [&] { return numberText(MapColourToIndex(value)); });
}

void GameSettings::setBackground(const std::string& value) {
  keep("GameSettings.Background", keys::Background, background_, value, value);
}

void GameSettings::setSoundDisabled(bool value) {
  keep("GameSettings.SoundDisabled", keys::SoundDisabled.key, options_.SoundDisabled, value, value);
}

int32_t GameSettings::ReadPlayToScore() const {
  return trapped("GameSettings.ReadPlayToScore", [&] {
    const int32_t value = readWholeNumber(keys::PlayToScore);
    // A stored 7500, for instance, gives 5000, and the file keeps its 7500.
    return (value == 5000 || value == 10000) ? value : 5000;
  });
}

void GameSettings::WritePlayToScore(int32_t Value) {
  trapped(
      "GameSettings.WritePlayToScore(Value)", [&] { store(keys::PlayToScore.key, numberText(Value)); }, Value);
}

int32_t GameSettings::ReadBreakInScore() const {
  return trapped("GameSettings.ReadBreakInScore", [&] {
    const int32_t value = readWholeNumber(keys::BreakInScore);
    return (value == 500 || value == 1000) ? value : 500;
  });
}

void GameSettings::WriteBreakInScore(int32_t Value) {
  trapped(
      "GameSettings.WriteBreakInScore(Value)", [&] { store(keys::BreakInScore.key, numberText(Value)); }, Value);
}

void GameSettings::setComputerSpeed(int32_t value) {
  keep("GameSettings.ComputerSpeed", keys::ComputerSpeed.key, options_.ComputerSpeed, value, value);
}

void GameSettings::setSortDice(int32_t value) {
  // An error report gets the whole number as passed, the field and the file only its truth: 2 is
  // kept as true.
  keep("GameSettings.SortDice", keys::SortDice.key, options_.SortDice, value != 0, value);
}

void GameSettings::setMarkScorers(int32_t value) {
  keep("GameSettings.MarkScorers", keys::MarkScorers.key, options_.MarkScorers, value != 0, value);
}

std::string GameSettings::GetSound(std::string_view p_sound_name) const {
  return trapped(
      "GameSettings.GetSound(p_sound_name)",
      [&] {
        const std::size_t i = soundIndex(p_sound_name);
        return i < sounds_.size() ? sounds_[i] : std::string();
      },
      p_sound_name);
}

void GameSettings::SetSound(std::string_view p_sound_name, std::string_view p_sound_file) {
  trapped(
      "GameSettings.SetSound(p_sound_name,p_sound_file)",
      [&] {
        const std::size_t i = soundIndex(p_sound_name);
        // With an unknown name only the file changes, so GetSound goes on returning an empty
        // string for it.
        if (i < sounds_.size()) sounds_[i] = std::string(p_sound_file);
        store(joined(p_sound_name, keys::kSoundKeySuffix), p_sound_file);
      },
      p_sound_name, p_sound_file);
}

std::string GameSettings::ShowWelcomeMessage() const {
  return trapped("GameSettings.ShowWelcomeMessage", [&] { return ini_->ReadInfoValue(keys::ShowWelcome.key, ""); });
}

void GameSettings::setShowWelcomeMessage(bool shown) {
  trapped(
      "GameSettings.ShowWelcomeMessage", [&] { store(keys::ShowWelcome.key, shown ? "1" : "0"); }, shown);
}

std::string GameSettings::NoHS() const {
  return trapped("GameSettings.NoHS", [&] { return ini_->ReadInfoValue(keys::NoHS, ""); });
}

void GameSettings::setNoHS(std::optional<int32_t> day) {
  // The 0 for no day only feeds the error report; the file gets kNoDay.
  trapped(
      "GameSettings.NoHS", [&] { store(keys::NoHS, day ? numberText(*day) : std::string(keys::kNoDay)); },
      day.value_or(0));
}

std::vector<std::string> GameSettings::readRowList(std::string_view key, std::string_view fallback) {
  // An absent key and an empty one look the same here. Both are filled in through store, so the
  // listeners hear of it although the caller only asked to read.
  std::string text = ini_->ReadInfoValue(key, "");
  if (text.empty()) {
    text = fallback;
    store(key, text);
  }
  return splitList(text);
}

// Not trapped: a damaged setup is the error of the dialog that opens with it.
// The keys are read in the order the dialog has always read them, so a file
// damaged in several places fails where it always did.
SavedSetup GameSettings::ReadSavedSetup(std::size_t styleCount) {
  using namespace saved_setup;
  SavedSetup setup;
  setup.playTo = ReadPlayToScore();
  setup.breakIn = ReadBreakInScore();
  // The count comes before the lists because n bounds the loops below; one outside 1-8 raises
  // here, before a list is read or filled in.
  const int n = playerCount(ini_->ReadInfoValue(keys::defNumPlayers, "1"));
  setup.players = n;
  const std::vector<std::string> names = readRowList(keys::defPlayerNameString, kDefaultNames);
  for (int i = 0; i < n; ++i) setup.names[static_cast<size_t>(i)] = field(names, i);
  const std::vector<std::string> computers = readRowList(keys::defPlayerIsCompString, kDefaultComputers);
  // Only the exact text "True" marks a computer player; "true" or "1" does not.
  for (int i = 0; i < n; ++i) setup.computer[static_cast<size_t>(i)] = field(computers, i) == "True";
  const std::vector<std::string> styles = readRowList(keys::kReadPlayerStyleString, kDefaultStyles);
  for (int i = 0; i < n; ++i) {
    // The style of a player who is not a computer is not converted, so a bad one in that row
    // raises nothing.
    if (setup.computer[static_cast<size_t>(i)])
      setup.styles[static_cast<size_t>(i)] = stylePosition(field(styles, i), styleCount);
  }
  // With one player the second style is read as well, whatever the computer flags say. Such a
  // setup needs a valid second row in the style list, though one name is enough.
  if (n == 1) setup.styles[1] = stylePosition(field(styles, 1), styleCount);
  return setup;
}

void GameSettings::WriteSavedSetup(const SavedSetup& setup) {
  trapped("GameSettings.WriteSavedSetup", [&] {
    // The three lists are made before the first write, so a failure in making them leaves the
    // stored setup untouched.
    const std::string names = setup.nameList();
    const std::string computers = setup.computerList();
    const std::string styles = setup.styleList();
    // Each write tells the listeners separately; one that reads the setup on an early key still
    // meets the old lists.
    WritePlayToScore(setup.playTo);
    WriteBreakInScore(setup.breakIn);
    store(keys::defNumPlayers, numberText(setup.players));
    store(keys::defPlayerNameString, names);
    store(keys::defPlayerIsCompString, computers);
    store(keys::defPlayerStyleString, styles);
  });
}

}  // namespace tp
