#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

class Painter;
class TextEffect;
struct GlyphPen;
struct TextLayout;

/// The colours and edges of a text. Widths are in screen units.
struct TextInk {
    Color fill;
    std::optional<Color> outline;
    std::optional<Color> rim;
    float outlineSpread = 0;
    float rimSpread = 0;
    float drop = 0;
    bool grey = false;

    bool operator==(const TextInk&) const = default;
};

/// The quads of a laid-out text. They are kept for as long as its ink and its size in real pixels stay the same.
class TextMesh {
public:
    /// Call when the layout has changed.
    void Invalidate() { generation = -1; }

    /// `corner` is the bottom left of the layout's box.
    void Draw(Painter& painter, Vec2 corner, const TextLayout& layout, const TextInk& wantedInk,
              const TextEffect* effect);

private:
    /// Neighbouring quads on one page, in pixels.
    struct Run {
        const Texture* page;
        std::vector<Vertex> corners;
    };

    float ChooseScale(const Painter& painter);
    void Build(const TextLayout& layout);
    void AddLayer(std::vector<Run>& runs, const TextLayout& layout, const GlyphPen& pen,
                  std::optional<Color> color) const;
    void DrawRuns(const std::vector<Run>& runs, const TextEffect* effect, Painter& painter) const;

    std::vector<Run> edges;
    std::vector<Run> fills;
    TextInk ink;
    int generation = -1;
    /// Pixels to the unit: as rasterised, and as last seen on the screen.
    float scale = 0;
    float lastSeenScale = 0;
    float density = 0;
};
