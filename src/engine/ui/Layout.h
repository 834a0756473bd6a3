#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextStyle.h"

/// What a rectangle asks for along one axis. Room is handed out up to the minimums, then up to the preferred sizes,
/// and what is left in proportion to `flexible`.
struct LayoutSize {
    float min = 0, preferred = 0, flexible = 0;
};

/// A component that knows how large its rectangle would like to be.
class LayoutSource {
public:
    /// Axis 0 is the width and 1 the height, which is asked for once widths are settled.
    virtual LayoutSize Measure(int axis) const = 0;

protected:
    ~LayoutSource() = default;
};

namespace Layout {
/// What the object's components ask for together.
LayoutSize Measure(const GameObject& object, int axis);
/// Lays out a tree now, for code that needs the result before the frame's own layout.
void Rebuild(GameObject& root);
}  // namespace Layout

/// Overrides what its object asks of a layout; negative values leave that alone.
class LayoutElement : public Component {
public:
    Vec2 Min{-1}, Preferred{-1}, Flexible{-1};
    bool IgnoreLayout = false;

    explicit LayoutElement(Vec2 preferred = Vec2(-1), Vec2 flexible = Vec2(-1))
        : Preferred(preferred), Flexible(flexible) {}
};

/// Places the active children that have a rectangle, every frame, from the top left.
class LayoutGroup : public RectComponent, public LayoutSource {
public:
    Insets Padding;
    Alignment ChildAlignment = Alignment::Center;

    virtual void Arrange(int axis) = 0;

protected:
    std::vector<RectTransform*> Items() const;
    float LeadingPadding(int axis) const { return axis == 0 ? Padding.left : Padding.top; }
};

/// Children side by side along one axis. They keep their own sizes unless the layout controls them.
class LinearLayout : public LayoutGroup {
public:
    float Spacing = 0;
    /// Sizes the children by what they ask for.
    bool ControlWidth = false, ControlHeight = false;
    /// Shares spare room among all children.
    bool ExpandWidth = false, ExpandHeight = false;

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

protected:
    int _mainAxis = 0;

private:
    bool Controls(int axis) const { return axis == 0 ? ControlWidth : ControlHeight; }
    LayoutSize MeasureItem(const RectTransform& item, int axis) const;
    std::vector<LayoutSize> MeasureItems(const std::vector<RectTransform*>& items, int axis) const;
    LayoutSize Total(const std::vector<LayoutSize>& sizes, int axis) const;
};

template <class Self, int MainAxis>
class LinearLayoutOf : public Placeable<Self, LinearLayout> {
public:
    explicit LinearLayoutOf(float spacing = 0, Alignment alignment = Alignment::Center) {
        this->_mainAxis = MainAxis;
        this->Spacing = spacing;
        this->ChildAlignment = alignment;
    }
    static Self& Create(GameObject& parent, std::string name, float spacing = 0,
                        Alignment alignment = Alignment::Center) {
        auto& layout = parent.Child(std::move(name)).template Add<Self>(spacing, alignment);
        layout.Rectangle();
        return layout;
    }
    Self& Padded(Insets padding) { return this->Padding = padding, this->Me(); }
    Self& Controlling(bool width, bool height) {
        return this->ControlWidth = width, this->ControlHeight = height, this->Me();
    }
    Self& Expanding(bool width, bool height) {
        return this->ExpandWidth = width, this->ExpandHeight = height, this->Me();
    }
};

class RowLayout : public LinearLayoutOf<RowLayout, 0> {
public:
    using LinearLayoutOf::LinearLayoutOf;
};

class ColumnLayout : public LinearLayoutOf<ColumnLayout, 1> {
public:
    using LinearLayoutOf::LinearLayoutOf;
};

/// Children in equal cells, row by row.
class GridLayout : public Placeable<GridLayout, LayoutGroup> {
public:
    Vec2 CellSize, Spacing;
    /// 0 is as many as fit.
    int Columns;

    explicit GridLayout(Vec2 cellSize = Vec2(100), Vec2 spacing = {}, int columns = 0)
        : CellSize(cellSize), Spacing(spacing), Columns(columns) {}
    static GridLayout& Create(GameObject& parent, std::string name, Vec2 cellSize, Vec2 spacing = {}, int columns = 0);

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    int ColumnCount(int items) const;
    float Extent(int axis, int items) const;
};

/// Gives its rectangle the size that its text, image or layout prefers.
class SizeFitter : public RectComponent {
public:
    bool FitWidth, FitHeight;

    explicit SizeFitter(bool width = false, bool height = true) : FitWidth(width), FitHeight(height) {}
};
