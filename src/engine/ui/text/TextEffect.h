#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

struct TextVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// Changes the glyphs of the text on its object each time that they are drawn.
class TextEffect : public Component {
public:
    /// There are two triangles, so six vertices, to each glyph, in reading order; y is up. Their number must not
    /// change.
    virtual void Apply(std::vector<TextVertex>& vertices) const = 0;
    /// Whether the glyphs' outlines go through `Apply` as well, in a call of their own.
    virtual bool ChangesOutlines() const { return false; }
};
