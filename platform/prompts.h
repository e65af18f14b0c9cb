#pragma once
// Every modal prompt of the game goes through this one interface: message
// boxes, the input box and the file dialog. The windowed game answers them
// with Qt dialogs; tests script the answers.

#include <optional>
#include <string>
#include <string_view>

namespace tp {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Question, Exclamation, Information, Critical };
enum class MsgResult { Ok, Yes, No, Cancel };

// Caption of message boxes that do not name their own.
inline constexpr std::string_view kProgramTitle = "Tumblepip";

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual MsgResult messageBox(std::string_view text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                               std::string_view title = kProgramTitle) = 0;
  // The text the user typed, or nullopt when the box was cancelled.
  virtual std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                              std::string_view preset) = 0;
  // One existing file chosen through the filter ("Wav Files (*.wav)|*.wav"), or nullopt;
  // the choice starts in `folder`.
  virtual std::optional<std::string> openFile(std::string_view filter, std::string_view folder) = 0;
};

}  // namespace tp
