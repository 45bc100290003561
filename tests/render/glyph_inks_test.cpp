#include "render/glyph_inks.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <random>
#include <string>
#include <vector>

#include "io/codec.h"
#include "render/fonts.h"
#include "render/qimage_canvas.h"

namespace lumo {
namespace {

// Texts put together glyph by glyph against the same texts drawn whole by QPainter.
class GlyphInksTest : public ::testing::Test {
 protected:
  QFont font_ = GraphFont();
  QFontMetrics metrics_{font_};
  InkScratch scratch_{font_, metrics_.ascent(), metrics_.height()};
  GlyphInks glyphs_{font_};

  // Whether the text was put together; fails when its ink differs from the whole text's.
  bool ComposedAsDrawn(const std::string& text) {
    const std::optional<TextInk> composed = glyphs_.Compose(text, scratch_);
    if (!composed) return false;
    const QString decoded = FromWin1250(text);
    const TextInk drawn = scratch_.DrawText(decoded, metrics_.horizontalAdvance(decoded));
    const bool same = composed->width == drawn.width && composed->plain == drawn.plain &&
                      composed->left == drawn.left && composed->top == drawn.top &&
                      composed->columns == drawn.columns && composed->rows == drawn.rows &&
                      composed->bits == drawn.bits;
    EXPECT_TRUE(same) << "text \"" << decoded.toStdString() << "\": width " << composed->width
                      << " / " << drawn.width << ", box " << composed->left << "," << composed->top
                      << " " << composed->columns << "x" << composed->rows << " / " << drawn.left
                      << "," << drawn.top << " " << drawn.columns << "x" << drawn.rows;
    return true;
  }
};

TEST_F(GlyphInksTest, LabelsAreComposedExactlyAsDrawn) {
  for (const std::string text : {"3101", "00:00", "IC_12", "61105/6", "Os 12345", "", " ", "  7  ",
                                 "\xA3\xF3"
                                 "d\x9F 3101"}) {
    EXPECT_TRUE(ComposedAsDrawn(text)) << text;
  }
  // Kerned in the graph's font ("Wr"), so drawn whole.
  EXPECT_FALSE(
      ComposedAsDrawn("Wroc\xB3"
                      "aw"));
}

// Each character alone and beside every other: kerned or joined pairs must be drawn whole.
TEST_F(GlyphInksTest, EveryPairIsComposedAsDrawnOrLeftWhole) {
  int composed = 0;
  for (int first = 0x20; first < 0x100; ++first) {
    ComposedAsDrawn(std::string(1, static_cast<char>(first)));
    for (int second = 0x20; second < 0x100; ++second) {
      composed += ComposedAsDrawn({static_cast<char>(first), static_cast<char>(second)});
    }
  }
  // Digits, letters and punctuation mostly stand apart in the graph's font.
  EXPECT_GT(composed, 0x70 * 0x70);
}

TEST_F(GlyphInksTest, RandomTextsAreComposedAsDrawn) {
  std::mt19937 random(1250);
  std::uniform_int_distribution<int> length(1, 14), byte(0x20, 0xFF), digit('0', '9');
  for (int i = 0; i < 4000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) {
      text += static_cast<char>(i % 2 ? byte(random) : digit(random));
    }
    ComposedAsDrawn(text);
  }
}

TEST_F(GlyphInksTest, TextsQtDrawsOtherwiseAreLeftWhole) {
  for (const std::string text : {"3101\x01", "a\tb", "soft\xADhyphen",
                                 "non\xA0"
                                 "breaking"}) {
    EXPECT_FALSE(glyphs_.Compose(text, scratch_)) << text;
  }
}

}  // namespace
}  // namespace lumo
