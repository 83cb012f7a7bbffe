/*
 * Lays out text of fixed-width glyphs and builds one quad for each. The text is split into code
 * points, then into lines at line breaks and, when wrapping, at the rect's width. Lines,
 * PreferredSize and Populate all use that one line breaker, so measuring and drawing agree.
 * Changes of text or font size touch the layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
namespace {

// Splits UTF-8 into code points; a stray byte stands for itself.
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 110 means two bytes, 1110 three, 11110 four.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text takes only the bytes that are left.
        len = std::min(len, text.size() - i);
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

std::string Join(const std::vector<std::string>& glyphs) {
    std::string s;
    for (auto& g : glyphs) s += g;
    return s;
}

}  // namespace

size_t Label::CharacterCount(const std::string& text) {
    return CodePoints(text).size();
}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (GetNode()) LayoutRebuilder::Touch(GetRect());
}

void Label::SetFontSize(int size) {
    fontSize_ = std::max(size, 0);
    if (GetNode()) LayoutRebuilder::Touch(GetRect());
}

std::vector<std::vector<std::string>> Label::LayoutLines(bool wrap) const {
    // Starts with one line, so empty text still measures one line high.
    std::vector<std::vector<std::string>> lines(1);
    for (auto& g : CodePoints(text_)) {
        if (g == "\n")
            lines.emplace_back();
        else
            lines.back().push_back(g);
    }
    float width = GetNode() ? GetRect().Width() : 0;
    float advance = GlyphWidth();
    if (!wrap || width <= 0 || advance <= 0) return lines;
    // At least one glyph goes on a line, or the loop below would not advance. The small addition
    // keeps an exact fit from rounding down: width 140 at font size 28 has an advance of 14 and
    // holds 10 glyphs.
    auto perLine = static_cast<size_t>(std::max(1.0f, width / advance + 1e-4f));
    std::vector<std::vector<std::string>> out;
    for (auto& line : lines) {
        size_t start = 0;
        while (line.size() - start > perLine) {
            // Break after the last space that fits, else mid-word.
            size_t cut = start + perLine;
            // The search starts at the first glyph that does not fit, so a word ending exactly at
            // the limit stays whole. With 9 per line, "hello big world" breaks at index 9, after
            // "big".
            size_t space = cut;
            while (space > start && line[space] != " ") --space;
            if (space > start) cut = space;
            out.emplace_back(line.begin() + static_cast<long>(start), line.begin() + static_cast<long>(cut));
            // Spaces at the break belong to neither line.
            start = cut;
            while (start < line.size() && line[start] == " ") ++start;
        }
        out.emplace_back(line.begin() + static_cast<long>(start), line.end());
    }
    return out;
}

std::vector<std::string> Label::Lines() const {
    std::vector<std::string> out;
    for (auto& line : LayoutLines(wrap_)) out.push_back(Join(line));
    return out;
}

Vec2 Label::PreferredSize() const {
    auto lines = LayoutLines(false);
    size_t longest = 0;
    for (auto& l : lines) longest = std::max(longest, l.size());
    return {static_cast<float>(longest) * GlyphWidth(), static_cast<float>(lines.size()) * LineHeight()};
}

void Label::Populate(Mesh& mesh) const {
    if (text_.empty()) return;
    auto lines = LayoutLines(wrap_);
    Box b = GetRect().LocalBox();
    Vec2 f = AlignmentFactors(alignment_);
    float advance = GlyphWidth(), lineHeight = LineHeight(), size = static_cast<float>(fontSize_);
    float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    // The spare height is shared out by the vertical factor: 1 puts the block at the box's top, 0
    // at its bottom. A block taller than the box spills over by the same rule.
    float top = b.y + b.height - (b.height - blockHeight) * (1 - f.y);
    Color col = GetColor();
    for (size_t i = 0; i < lines.size(); ++i) {
        float lineTop = top - static_cast<float>(i) * lineHeight;
        float x = b.x + (b.width - static_cast<float>(lines[i].size()) * advance) * f.x;
        for (size_t k = 0; k < lines[i].size(); ++k, x += advance) {
            // Glyphs hang from the line's top at font size height, so extra line spacing falls
            // below them.
            float y0 = lineTop - size, y1 = lineTop;
            mesh.AddQuad({{x, y0, 0}, col, {0, 0}}, {{x, y1, 0}, col, {0, 1}},
                         {{x + advance, y1, 0}, col, {1, 1}}, {{x + advance, y0, 0}, col, {1, 0}});
        }
    }
}

}  // namespace engine::ui
