// The position and size in twips that a form and a control both have, with the toolkit's properties and
// Move: whatever changes them, the owner hears of it once through `placed`.
#pragma once

namespace tolvern {

class Geometry {
public:
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { move(v, top_, width_, height_); }
    void setWidth(int v) { move(left_, top_, v, height_); }
    void setHeight(int v) { move(left_, top_, width_, v); }
    void move(int left, int top) { move(left, top, width_, height_); }
    void move(int left, int top, int width, int height) {
        if (left == left_ && top == top_ && width == width_ && height == height_) return;
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        placed();
    }

protected:
    Geometry(int width, int height) : width_(width), height_(height) {}
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;
    virtual ~Geometry() = default;
    // Runs after the position or the size changed.
    virtual void placed() = 0;

private:
    int left_ = 0, top_ = 0, width_, height_;
};

} // namespace tolvern
