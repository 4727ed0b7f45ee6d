#pragma once

#include "engine/node.h"

namespace qz::engine {

/// A rectangle of one colour, anchored at its lower left corner.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color color, Size size = kDesignSize);

    Color color() const { return mColor; }
    void setColor(Color color) { mColor = color; }

protected:
    void draw(Painter& painter) override;

private:
    Color mColor;
};

/// Filled polygons and lines, in the node's own coordinates.
class DrawNode : public Node {
public:
    /// The polygon may be concave, but must not cross itself.
    void addPolygon(const std::vector<Vec2>& points, Color fill);
    void addRect(const Rect& rect, Color fill);
    void addLine(Vec2 from, Vec2 to, double width, Color color);
    void clear();

protected:
    void draw(Painter& painter) override;

private:
    struct Triangle {
        Vec2 corners[3];
        Color color;
    };

    std::vector<Triangle> mTriangles;
};

/// Shows its children only where its stencil is. Clip nodes may be nested.
class ClipNode : public Node {
public:
    /// Any node serves: its shape is where it would draw with an alpha above the threshold.
    /// Without a stencil the shape is empty.
    void setStencil(Owned<> stencil) { mStencil = std::move(stencil); }
    /// Replaces the stencil by these polygons.
    void setPolygons(const std::vector<std::vector<Vec2>>& polygons);
    Node* stencil() const { return mStencil.get(); }
    void setAlphaThreshold(double threshold) { mThreshold = static_cast<float>(threshold); }
    /// Shows the children outside the shape instead.
    void setInverted(bool inverted) { mInverted = inverted; }
    bool isInverted() const { return mInverted; }

protected:
    void paintContents(Painter& painter) override;

private:
    Owned<> mStencil;
    float mThreshold = 0.05f;
    bool mInverted = false;
};

} // namespace qz::engine
