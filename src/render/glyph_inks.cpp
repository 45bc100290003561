/*
 * Decides, for each Windows-1250 byte and each pair of neighbouring bytes, whether Qt shapes them
 * into lone glyphs at their own advances, and caches each answer. For texts that pass, each
 * glyph's ink is drawn once per 64th-pixel starting fraction through InkScratch, and the inks are
 * placed along a pen counted in 64ths. PlaceGlyphs runs the checks and fills placed_. Compose
 * merges the placed inks into one ink, while Place hands out the glyph list when every ink stays
 * inside the scratch window. The tables characters_, pairs_ and glyphInkIndex_ fill lazily on
 * first use.
 */
#include "render/glyph_inks.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <cmath>

#include "io/codec.h"

namespace lumo {

namespace {

// Both markers are below 0, so GlyphInk returns nullptr for a glyph that is not drawn yet or was
// refused.
constexpr int NotDrawn = -1;
// Far more than a label holds, few enough that a pen position stays well within an int.
constexpr std::size_t LongestComposedText = 4096;
// This marks a glyph whose ink DrawGlyph refused, so that glyph is never drawn again.
constexpr int NotPlain = -2;

// Characters that shaping may join to their neighbours, or that Qt draws otherwise than their
// glyph (marks, controls, soft hyphens, the wider spaces) are never put together.
bool MayStandAlone(QChar c) {
  switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
      return false;
    case QChar::Separator_Space:
      // Only the ordinary space passes; the other space separators are refused.
      return c == u' ';
    default:
      return true;
  }
}

}  // namespace

// pairs_ holds one answer per byte pair, and glyphInkIndex_ holds one slot per byte and per
// 64th-pixel fraction.
GlyphInks::GlyphInks(const QFont& font)
    : font_(font),
      rawFont_(QRawFont::fromFont(font)),
      pairs_(256 * 256, Known::NotYet),
      glyphInkIndex_(256 * 64, NotDrawn) {}

const GlyphInks::Character& GlyphInks::CharacterFor(unsigned char byte) {
  Character& character = characters_[byte];
  // The answer is set to No before any test, so every early return below leaves the byte unusable.
  if (character.usable != Known::NotYet) return character;
  character.usable = Known::No;
  const char encoded = static_cast<char>(byte);
  const QString decoded = FromWin1250(std::string_view(&encoded, 1));
  // The byte must decode to exactly one UTF-16 unit.
  if (decoded.size() != 1 || !MayStandAlone(decoded[0]) || !rawFont_.isValid()) return character;
  const QList<quint32> glyphs = rawFont_.glyphIndexesForString(decoded);
  // Glyph index 0 is the font's missing glyph.
  if (glyphs.size() != 1 || glyphs[0] == 0) return character;
  const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(glyphs);
  const double advance = advances.value(0).x() * 64;
  // The advance must be a whole number of 64ths within 1024 pixels. An advance of 6.5 px gives 416
  // and is kept, while 6.3 px gives 403.2 and is refused.
  if (advance < 0 || advance > 64 * 1024 || advance != std::floor(advance)) return character;
  character.glyph = glyphs[0];
  character.advance = static_cast<int>(advance);
  const Character* alone[] = {&character};
  // The character alone must also be shaped as this same glyph.
  character.usable = ShapedAsGlyphs(decoded, alone) ? Known::Yes : Known::No;
  return character;
}

bool GlyphInks::ShapedApart(unsigned char first, unsigned char second) {
  // The caller has already made both characters usable, so their glyph and advance are set.
  Known& known = pairs_[std::size_t{first} * 256 + second];
  if (known == Known::NotYet) {
    const char encoded[] = {static_cast<char>(first), static_cast<char>(second)};
    const Character* pair[] = {&characters_[first], &characters_[second]};
    known =
        ShapedAsGlyphs(FromWin1250(std::string_view(encoded, 2)), pair) ? Known::Yes : Known::No;
  }
  return known == Known::Yes;
}

bool GlyphInks::ShapedAsGlyphs(const QString& text,
                               std::span<const Character* const> characters) const {
  QTextLayout layout(text, font_);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  // A second run, or a different raw font, means fallback or splitting, so the glyphs cannot be
  // put together.
  if (runs.size() != 1 || runs[0].rawFont() != rawFont_) return false;
  const QList<quint32> glyphs = runs[0].glyphIndexes();
  const QList<QPointF> positions = runs[0].positions();
  if (glyphs.size() != static_cast<qsizetype>(characters.size()) ||
      positions.size() != glyphs.size()) {
    return false;
  }
  int pen = 0;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    const Character& character = *characters[static_cast<std::size_t>(i)];
    // Each glyph must start at the pen summed so far. For example, with advances of 384 and 416,
    // the positions must be 0 and 6.0 pixels.
    if (glyphs[i] != character.glyph || positions[i] != QPointF(pen / 64.0, positions[0].y())) {
      return false;
    }
    pen += character.advance;
  }
  // The line's whole advance must equal the sum of the glyph advances.
  return line.horizontalAdvance() == pen / 64.0;
}

const TextInk* GlyphInks::GlyphInk(unsigned char byte, int sixtyFourths, InkScratch& scratch) {
  int& index = glyphInkIndex_[std::size_t{byte} * 64 + static_cast<std::size_t>(sixtyFourths)];
  if (index == NotDrawn) {
    const Character& character = characters_[byte];
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes({character.glyph});
    run.setPositions({QPointF(0, 0)});
    std::optional<TextInk> ink =
        scratch.DrawGlyph(run, sixtyFourths, (character.advance + 63) / 64);
    if (ink) {
      index = static_cast<int>(glyphInks_.size());
      glyphInks_.push_back(std::move(*ink));
    } else {
      index = NotPlain;
    }
  }
  return index >= 0 ? &glyphInks_[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<int> GlyphInks::PlaceGlyphs(std::string_view text, InkScratch& scratch) {
  // Every character and every pair first, so that no glyph is drawn for a text drawn whole.
  if (text.size() > LongestComposedText) return std::nullopt;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (CharacterFor(bytes[i]).usable != Known::Yes) return std::nullopt;
    // Every neighbouring pair is checked as well as every byte.
    if (i > 0 && !ShapedApart(bytes[i - 1], bytes[i])) return std::nullopt;
  }
  placed_.clear();
  int pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The fraction pen % 64 picks which ink is used, and pen / 64 gives the whole-pixel offset.
    // For example, a pen of 416 draws the ink for fraction 32 at x = 6.
    const TextInk* ink = GlyphInk(bytes[i], pen % 64, scratch);
    if (ink == nullptr) return std::nullopt;
    placed_.push_back({ink, pen / 64});
    pen += characters_[bytes[i]].advance;
  }
  // As QFontMetrics::horizontalAdvance rounds it.
  return (pen + 32) / 64;
}

std::optional<TextInk> GlyphInks::Compose(std::string_view text, InkScratch& scratch) {
  const std::optional<int> width = PlaceGlyphs(text, scratch);
  if (!width) return std::nullopt;
  // The inks in placed_ are merged into one ink, kept within the window that WindowFor gives for
  // this advance.
  return ComposeInk(placed_, *width, scratch.WindowFor(*width));
}

std::optional<GlyphInks::Placed> GlyphInks::Place(std::string_view text, InkScratch& scratch) {
  const std::optional<int> width = PlaceGlyphs(text, scratch);
  if (!width) return std::nullopt;
  const InkWindow window = scratch.WindowFor(*width);
  for (const PlacedInk& glyph : placed_) {
    const TextInk& ink = *glyph.ink;
    // An empty ink, such as a space, has no box to test.
    if (ink.rows == 0) continue;
    // A glyph reaching outside the window would be cut from Compose's ink, so drawing the glyphs
    // one by one would not match it.
    if (glyph.x + ink.left < window.left || glyph.x + ink.left + ink.columns > window.right ||
        ink.top < window.top || ink.top + ink.rows > window.bottom) {
      return std::nullopt;
    }
  }
  return Placed{placed_, *width};
}

}  // namespace lumo
