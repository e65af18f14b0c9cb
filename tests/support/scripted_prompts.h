#pragma once
// Prompts answered from a script, each one recorded.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompts.h"

namespace tp::test {

class ScriptedPrompts : public Prompts {
 public:
  struct Shown {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
  };

  // Answers for the next message boxes, in order; without one a box answers
  // OK (or Yes for a Yes/No question).
  void answerNext(MsgResult answer) { answers_.push_back(answer); }
  // The next input box returns this text (nullopt: the user cancelled).
  void typeNext(std::optional<std::string> text) { typed_.push_back(std::move(text)); }
  void chooseFileNext(std::optional<std::string> path) { files_.push_back(std::move(path)); }

  MsgResult messageBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) override;
  std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                      std::string_view preset) override;
  std::optional<std::string> openFile(std::string_view filter, std::string_view folder) override;

  std::vector<Shown> shown;
  std::vector<std::string> inputPrompts;
  std::vector<std::string> fileFilters;
  std::vector<std::string> fileFolders;

 private:
  std::deque<MsgResult> answers_;
  std::deque<std::optional<std::string>> typed_;
  std::deque<std::optional<std::string>> files_;
};

}  // namespace tp::test
