/*
 * Records what a prompt was asked, then answers from the front of the queue for its kind, using up
 * one entry per call. With its queue empty, a prompt still answers at once, so a test never waits
 * for a person.
 */
#include "support/scripted_prompts.h"

namespace tp::test {

MsgResult ScriptedPrompts::messageBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) {
  shown.push_back({std::string(text), buttons, icon, std::string(title)});
  if (!answers_.empty()) {
    const MsgResult answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
}

std::optional<std::string> ScriptedPrompts::inputBox(std::string_view prompt, std::string_view,
                                                     std::string_view preset) {
  inputPrompts.emplace_back(prompt);
  // Nothing scripted counts as accepting the text already in the box.
  if (typed_.empty()) return std::string(preset);
  auto answer = typed_.front();
  typed_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPrompts::openFile(std::string_view filter, std::string_view folder) {
  fileFilters.emplace_back(filter);
  fileFolders.emplace_back(folder);
  // An unscripted file choice counts as cancelled.
  if (files_.empty()) return std::nullopt;
  auto answer = files_.front();
  files_.pop_front();
  return answer;
}

}  // namespace tp::test
