#pragma once
// The game's prompts as Qt dialogs over the active window.

#include "platform/prompts.h"

class QObject;
class QValidator;

namespace tp {

class QtPrompts final : public Prompts {
 public:
  MsgResult messageBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) override;
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view preset) override;
  std::optional<std::string> openFile(std::string_view filter, std::string_view folder) override;
};

// Keeps "¤", carriage returns and line feeds out of a name: they would break
// the saved game setup and the high score file, which use them as separators.
QValidator* makeNameValidator(QObject* parent, int maxLength = 0);

}  // namespace tp
