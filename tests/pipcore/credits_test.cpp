// The credits: how the names scroll, and the text they scroll.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "pipcore/credits_text.h"
#include "pipcore/credits_window.h"
#include "pipcore/maker_hosts.h"

namespace {

using tp::pipcore::kCreditsStart;
using tp::pipcore::nextCreditsOffset;

TEST(CreditsScroll, MovesUpAPixelAndStartsAgainOnceTheTextHasPassed) {
  const struct {
    int32_t offset;
    int32_t textHeight;
    int32_t next;
  } cases[] = {
      {350, 600, 349},                                    // rising from below the scroll area
      {1, 600, 0},      {0, 600, -1}, {-424, 600, -425},  // the bottom of the text at 175: still there
      {-425, 600, 350},                                   // past it: from the start again
      {350, 524, 349},                                    // the shortest text that ever comes into view
      {350, 523, 350},                                    // shorter: reset at every tick, never seen
      {350, 0, 350},                                      // no text drawn yet
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nextCreditsOffset(c.offset, c.textHeight), c.next) << c.offset << " of " << c.textHeight;
  }
  EXPECT_EQ(kCreditsStart, 350);
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  if (!text.empty() && text.back() == '\n') out.emplace_back();
  return out;
}

TEST(CreditsText, FiveRolesWithTheirNamesThenTheMaker) {
  const std::vector<std::string> text = lines(tp::pipcore::creditsText());
  ASSERT_EQ(text.size(), 40u);
  // Each role, the line it stands on and how many names follow it.
  const struct {
    const char* role;
    size_t line;
    size_t names;
  } roles[] = {
      {"Game Design:", 0, 1}, {"Programming:", 4, 3}, {"Dice Design:", 10, 2}, {"Copy Edit:", 15, 2}, {"Q&A:", 20, 15}};
  for (const auto& r : roles) {
    EXPECT_EQ(text[r.line], r.role);
    for (size_t i = 1; i <= r.names; ++i) EXPECT_FALSE(text[r.line + i].empty()) << r.role << " name " << i;
    const size_t after = r.line + r.names + 1;
    EXPECT_TRUE(text[after].empty()) << r.role;
  }
  EXPECT_NE(text[12].find(" - "), std::string::npos) << "the second dice designer's address";
  EXPECT_EQ(text[37], "Visit Marrowick");
  EXPECT_EQ(text[38], "on the web at");
  EXPECT_EQ(text[39], tp::maker::webHost());
}

}  // namespace
