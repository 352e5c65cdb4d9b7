// The status line: a message grows from its last character, swings while bouncing, and is shown
// whole at once without "Cool Status".
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/status_line.h"

namespace vemori {
namespace {

TEST(StatusLine, RevealGrowsFromTheEndOneCharacterPerTick) {
  StatusLine s;
  s.Show("0123456789");
  std::vector<std::string> shown;
  for (int i = 0; i < 9; ++i) {
    s.Tick(true);
    shown.push_back(s.shown);
  }
  EXPECT_EQ(shown.front(), "89");
  EXPECT_EQ(shown.back(), "0123456789");  // complete after 9 ticks
  s.Tick(true);
  EXPECT_EQ(s.shown, "0123456789");  // the field keeps the text
  EXPECT_EQ(s.text, " ");            // and the next message starts a new reveal
}

TEST(StatusLine, WithoutCoolStatusTheMessageIsWholeAtOnce) {
  StatusLine s;
  s.Show("Game restarted.");
  s.Tick(false);
  EXPECT_EQ(s.shown, "Game restarted.");
}

TEST(StatusLine, CountsCharactersNotBytes) {
  StatusLine s;
  s.Show("Layout \u201CCaf\u00E9\u201D selected.");
  for (int i = 0; i < 40; ++i) s.Tick(true);
  EXPECT_EQ(s.shown, "Layout \u201CCaf\u00E9\u201D selected.");
  s.Show("\u00E9t\u00E9");
  s.Tick(true);
  EXPECT_EQ(s.shown, "t\u00E9");
}

TEST(StatusLine, BouncingSwingsBetweenTheEnds) {
  StatusLine s;
  s.Show("abcde");
  s.bouncing = true;
  s.direction = 1;
  std::vector<int> positions;
  for (int i = 0; i < 12; ++i) {
    s.Tick(true);
    positions.push_back(s.position);
  }
  // Starting at the last character the swing turns at once and goes back and forth.
  for (int p : positions) {
    EXPECT_GE(p, 1);
    EXPECT_LE(p, 5);
  }
  EXPECT_NE(*std::min_element(positions.begin(), positions.end()),
            *std::max_element(positions.begin(), positions.end()));
}

}  // namespace
}  // namespace vemori
