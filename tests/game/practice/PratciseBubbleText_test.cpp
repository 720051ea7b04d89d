// The speech bubble's capitals leave rich-text markup alone.
#include <gtest/gtest.h>

#include "game/practice/PracticeFixtures.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseBubbleDirection.h"

struct BubbleTextTest : pktest::PracticeTest {};

TEST_F(BubbleTextTest, WordsGoToCapitalsAndTagsKeepTheirNames) {
  PratciseBubble* b = PracticePrefabs::Bubble("Bubble", 6);
  struct Case {
    const char* in;
    const char* out;
  };
  // Only the text between tags changes: size and b stay lower case. A < that opens no tag is plain
  // text, so "a < b" becomes "A < B", and ü must become Ü, which an ASCII-only conversion would
  // miss.
  for (Case c : {Case{"<size=56>Welcome!</size>\nTap to begin.", "<size=56>WELCOME!</size>\nTAP TO BEGIN."},
                 Case{"a < b", "A < B"}, Case{"<b>über</b>", "<b>ÜBER</b>"}}) {
    b->Setup(c.in, {0, 0}, false, PratciseBubbleDirection::Center, true);
    EXPECT_EQ(b->GetCurrentText(), c.out);
  }
}
