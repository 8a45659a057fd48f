#pragma once
// A UTF-8 text in the rect: font role and size (canvas units, scaled with the
// canvas so it stays sharp), bold, alignment, wrapping at the rect's width,
// and optional shrinking until it fits. The rendered picture is kept until
// the text, the style or the scale changes.
// Bigger text: SetSizeScale (1.25, 1.5) makes every text that much larger,
// and then every text is fitted to its rect: it shrinks (never below its
// size at 100 %) until its lines fit the height and no word is cut.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutMath.h"

#include <glm/vec2.hpp>

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string role);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool bold() const { return bold_; }
    void SetBold(bool b);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool wrap() const { return wrap_; }
    void SetWrap(bool w);
    // A copy of the text drawn behind it, offset in canvas units; clear for none.
    void SetShadow(glm::vec2 offset, Color color);
    // Shrinks the font (down to minSize) until the text fits the rect.
    void SetBestFit(bool on, float minSize = 16);

    // Every text's size factor (1, 1.25 or 1.5: the parents' "bigger text"); redraws all texts.
    static void SetSizeScale(float scale);
    static float sizeScale();

    // A caret before the character at this index (input fields); -1 for none.
    void SetCaret(int characterIndex, bool visible);

    // For one-line texts: the character boundary nearest to a screen x (0 before
    // the first character, the length after the last).
    int CharacterIndexAt(float screenX) const;

    // The size the text needs, in canvas units, wrapped at a width (0: no wrapping).
    glm::vec2 PreferredSize(float wrapWidth = 0) const;

    // Makes the picture now, for the rect and scale it has now, as the next
    // draw would: a panel about to come up shows its texts in its first frame
    // without fitting and rasterising them then.
    void Prepare();

    void DrawGraphic(Renderer& renderer, const GraphicDrawContext& ctx) override;
    void Inspect(nlohmann::json& out) const override;

private:
    TextStyle StyleAt(int pixelSize) const;
    // The text's lines fit the rect's height and none of its words is wider than the rect.
    bool Fits(int pixelSize, const RectF& rect) const;
    int FittedPixelSize(const RectF& rect, float scale) const;
    // Renders the picture unless the last one was made for the same text and style.
    void RenderAt(int pixelSize, int wrapPx);

    std::string text_;
    std::string font_ = "body";
    float fontSize_ = 36;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool bestFit_ = false;
    float minSize_ = 16;
    glm::vec2 shadowOffset_{0, 0};
    Color shadowColor_ = Color::Clear();
    int caretIndex_ = -1;
    bool caretVisible_ = false;

    // The last rendering and what it was made for.
    SpritePtr rendered_;
    SpritePtr renderedColour_; // the colour glyphs (emoji), drawn over the tinted letters untinted; null for none
    std::string renderedText_;
    int renderedPixelSize_ = 0, renderedWrap_ = 0;
    bool renderedBold_ = false;
    std::string renderedFont_;
    HAlign renderedAlign_ = HAlign::Left;
    // Best-fit result for a rect size and scale.
    mutable float fitKeyW_ = -1, fitKeyH_ = -1, fitKeyScale_ = -1, fitKeySizeScale_ = -1;
    mutable int fitPixels_ = 0;
};

} // namespace engine
