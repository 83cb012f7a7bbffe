#pragma once

#include <string>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Text in a rect. Glyphs have a fixed advance (kAdvance times the font size) and a line height of the
// font size times the line spacing. Every character but a line break becomes one quad, in reading order.
class Label final : public Graphic {
public:
    static constexpr float kAdvance = 0.5f;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // Breaks lines at spaces (or anywhere in a word too long) to stay inside the rect's width.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }

    // The lines as laid out in the current rect, as UTF-8.
    std::vector<std::string> Lines() const;
    // Unwrapped: the longest line's width by the lines' height.
    Vec2 PreferredSize() const override;
    float GlyphWidth() const { return kAdvance * static_cast<float>(fontSize_); }
    float LineHeight() const { return static_cast<float>(fontSize_) * lineSpacing_; }

    // Code points in UTF-8 text.
    static size_t CharacterCount(const std::string& text);

protected:
    void Populate(Mesh& mesh) const override;

private:
    friend void RegisterUiComponents();

    std::vector<std::vector<std::string>> LayoutLines(bool wrap) const;

    std::string text_;
    int fontSize_ = 28;
    std::string font_;
    Alignment alignment_ = Alignment::TopLeft;
    float lineSpacing_ = 1;
    bool wrap_ = false;
};

}  // namespace engine::ui
