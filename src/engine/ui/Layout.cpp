/*
 * Sizes and places rectangles in one walk followed by two passes. Layout::Rebuild first fits the
 * tree's rectangles into their parents and collects the objects that carry a group or fitter, then
 * handles widths and after them heights. In each pass a fitter sets its object's preferred size
 * before the group on that object shares its room out through TakeSlot. Measuring runs the other
 * way: a group's Measure asks its items, and a controlled or fitted item that holds a group asks
 * its own in turn.
 */
#include "engine/ui/Layout.h"

namespace {

// A disabled component counts as absent, so callers need just one null test.
template <class T>
T* GetEnabled(const GameObject& object) {
    T* component = object.Get<T>();
    return component && component->Enabled() ? component : nullptr;
}

bool IsFitted(const GameObject& object, int axis) {
    const auto* fitter = GetEnabled<SizeFitter>(object);
    return fitter && (axis == 0 ? fitter->FitWidth : fitter->FitHeight);
}

/// Brings every rectangle up to date with its parent, and lists the objects that size or place any, parents first.
void FitTree(GameObject& object, Rect parentRect, std::vector<GameObject*>& controllers) {
    // One pass over the components, since this runs for every object of every canvas each frame. Groups and fitters
    // are widgets too.
    const RectComponent* widget = nullptr;
    bool controls = false;
    for (const auto& component : object.Components()) {
        const auto* found = ComponentCast<RectComponent>(component.get());
        if (!found) continue;
        // One widget is enough, because the rectangle belongs to the object and its widgets share
        // it.
        if (!widget) widget = found;
        controls =
            controls || ComponentCast<LayoutGroup>(component.get()) || ComponentCast<SizeFitter>(component.get());
    }
    // Rectangle() may add a component to the object, so it is called only after the loop over the
    // components has ended.
    if (widget) {
        const RectTransform& rectangle = widget->Rectangle();
        rectangle.FitInto(parentRect);
        parentRect = rectangle.LocalRect();
        // Added before the children are visited, which is what puts parents ahead of them in the
        // list.
        if (controls) controllers.push_back(&object);
    }
    for (GameObject* child : object.Children()) {
        if (child->ActiveSelf()) FitTree(*child, parentRect, controllers);
    }
}

}  // namespace

// Takes the largest request of the enabled sources for each figure. Texts preferring 120 and 80
// give 120; an element with a minimum of 150 then lifts the preferred size to 150 as well.
LayoutSize Layout::Measure(const GameObject& object, int axis) {
    LayoutSize size;
    for (const auto& component : object.Components()) {
        const auto* source = ComponentCast<const LayoutSource>(component.get());
        if (!source || !component->Enabled()) continue;
        const LayoutSize asked = source->Measure(axis);
        size = {std::max(size.min, asked.min), std::max(size.preferred, asked.preferred),
                std::max(size.flexible, asked.flexible)};
    }
    // Applied after the maximum, so an element can also lower a request; zero counts as an
    // override.
    if (const auto* element = GetEnabled<LayoutElement>(object)) {
        if (element->Min[axis] >= 0) size.min = element->Min[axis];
        if (element->Preferred[axis] >= 0) size.preferred = element->Preferred[axis];
        if (element->Flexible[axis] >= 0) size.flexible = element->Flexible[axis];
    }
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void Layout::Rebuild(GameObject& root) {
    const RectTransform* above = root.Parent() ? root.Parent()->GetInParents<RectTransform>() : nullptr;
    std::vector<GameObject*> controllers;
    FitTree(root, above ? above->LocalRect() : Rect{}, controllers);

    // All widths come first, because the height of wrapped text depends on its width.
    for (const int axis : {0, 1}) {
        // Parents first: a nested group must have received its slot before it reads its own size
        // to arrange its items.
        for (GameObject* object : controllers) {
            if (IsFitted(*object, axis)) {
                RectTransform& rectangle = RectTransform::Of(*object);
                Vec2 size = rectangle.Size();
                size[axis] = Measure(*object, axis).preferred;
                // A real change makes the rectangle forget its slots and refit its children, so an
                // equal size is not set again.
                if (size != rectangle.Size()) rectangle.SetSize(size);
            }
            if (auto* group = GetEnabled<LayoutGroup>(*object)) group->Arrange(axis);
        }
    }
}

// The order is that of the children, and the indices match those of the sizes from MeasureItems.
std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const GameObject* child : Object().Children()) {
        if (!child->ActiveSelf()) continue;
        const auto* widget = child->Get<RectComponent>();
        const auto* element = GetEnabled<LayoutElement>(*child);
        if (widget && !(element && element->IgnoreLayout)) items.push_back(&widget->Rectangle());
    }
    return items;
}

LayoutSize LinearLayout::MeasureItem(const RectTransform& item, int axis) const {
    LayoutSize size;
    if (Controls(axis)) {
        size = Layout::Measure(item.Object(), axis);
    } else {
        // An uncontrolled item cannot be squeezed, so its size is both minimum and preferred. A
        // fitted one is measured afresh, because its own fitter comes later in the list than this
        // group and its present size may be out of date.
        size.min = size.preferred =
            IsFitted(item.Object(), axis) ? Layout::Measure(item.Object(), axis).preferred : item.Size()[axis];
    }
    // Raises a flexible share to 1 but leaves a larger one alone.
    if (axis == 0 ? ExpandWidth : ExpandHeight) size.flexible = std::max(size.flexible, 1.f);
    return size;
}

// Sums along the main axis and takes the largest across it. Items preferring 100 and 50 in a row
// with Spacing 10 and padding of 5 on each side come to 170 wide. Padding and gaps do not count
// towards flexible, which is a weight and not a length.
LayoutSize LinearLayout::Total(const std::vector<LayoutSize>& sizes, int axis) const {
    const bool along = axis == _mainAxis;
    const auto combine = [&](float& total, float part) { total = along ? total + part : std::max(total, part); };
    LayoutSize total;
    for (const LayoutSize& size : sizes) {
        combine(total.min, size.min);
        combine(total.preferred, size.preferred);
        combine(total.flexible, size.flexible);
    }
    const float gaps = Padding.Total()[axis] + (along && !sizes.empty() ? Spacing * float(sizes.size() - 1) : 0);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

std::vector<LayoutSize> LinearLayout::MeasureItems(const std::vector<RectTransform*>& items, int axis) const {
    std::vector<LayoutSize> sizes;
    for (const RectTransform* item : items) sizes.push_back(MeasureItem(*item, axis));
    return sizes;
}

LayoutSize LinearLayout::Measure(int axis) const {
    return Total(MeasureItems(Items(), axis), axis);
}

void LinearLayout::Arrange(int axis) {
    const auto items = Items();
    const auto sizes = MeasureItems(items, axis);
    const float room = Rectangle().Size()[axis];
    const float alignment = AlignmentFactors(ChildAlignment)[axis];
    // The cell is the room set aside for an item, and an item that keeps its size is aligned
    // within it: size 100 in a cell of 200 with a factor of 0.5 starts 50 further on.
    const auto place = [&](size_t index, float start, float cell) {
        const bool keepsSize = !Controls(axis) || IsFitted(items[index]->Object(), axis);
        const float size = keepsSize ? sizes[index].preferred : cell;
        items[index]->TakeSlot(axis, start + (cell - size) * alignment, size);
    };

    // Across the main axis each item has the whole inner room to itself. A flexible one fills it,
    // others take up to their preferred size, and the minimum wins even if the item then
    // overflows.
    if (axis != _mainAxis) {
        const float inner = room - Padding.Total()[axis];
        for (size_t i = 0; i < items.size(); ++i) {
            const float cell =
                std::max(sizes[i].min, sizes[i].flexible > 0 ? inner : std::min(inner, sizes[i].preferred));
            place(i, LeadingPadding(axis) + (inner - cell) * alignment, cell);
        }
        return;
    }

    const LayoutSize total = Total(sizes, axis);
    const float spare = std::max(room - total.preferred, 0.f);
    // Below the preferred total, all items grow from their minimums by the same fraction. With
    // minimums 50 and 50, preferred sizes 100 and 200 and room for 200, growth is 0.5 and the
    // cells are 75 and 125.
    const float growth = room >= total.preferred ? 1 : Math::InverseLerp(total.min, total.preferred, room);
    // Spare room of 80 over weights 1 and 3 gives cells 20 and 60 extra. Nothing is then left
    // over, which is why alignment moves the start only when no item is flexible.
    const float share = total.flexible > 0 ? spare / total.flexible : 0;
    float start = LeadingPadding(axis) + (total.flexible > 0 ? 0 : spare * alignment);
    for (size_t i = 0; i < items.size(); ++i) {
        const float cell = Math::Lerp(sizes[i].min, sizes[i].preferred, growth) + sizes[i].flexible * share;
        place(i, start, cell);
        start += cell + Spacing;
    }
}

GridLayout& GridLayout::Create(GameObject& parent, std::string name, Vec2 cellSize, Vec2 spacing, int columns) {
    GridLayout& grid = Make(parent, std::move(name));
    grid.CellSize = cellSize;
    grid.Spacing = spacing;
    grid.Columns = columns;
    return grid;
}

int GridLayout::ColumnCount(int items) const {
    // One extra spacing makes every column cost a cell plus a spacing: a room of 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps rounding from losing a
    // column that just fits.
    const float room = Rectangle().Size().x - Padding.Total().x + Spacing.x;
    const int columns = Columns > 0 ? Columns : int(room / std::max(CellSize.x + Spacing.x, 1.f) + 0.001f);
    // No more columns than items, so that a short row is aligned as a whole, and at least one,
    // because Extent and Arrange divide by the count.
    return std::max(std::min(columns, items), 1);
}

float GridLayout::Extent(int axis, int items) const {
    const int columns = ColumnCount(items);
    // Rows are rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int cells = axis == 0 ? columns : (items + columns - 1) / columns;
    return Padding.Total()[axis] + float(cells) * CellSize[axis] + float(std::max(cells - 1, 0)) * Spacing[axis];
}

// The minimum equals the preferred size, since cells never shrink. With Columns at 0 the height
// depends on the present width, so widths must be settled first.
LayoutSize GridLayout::Measure(int axis) const {
    const float extent = Extent(axis, int(Items().size()));
    return {extent, extent};
}

void GridLayout::Arrange(int axis) {
    const auto items = Items();
    const int count = int(items.size()), columns = ColumnCount(count);
    const float spare = Rectangle().Size()[axis] - Extent(axis, count);
    const float first = LeadingPadding(axis) + spare * AlignmentFactors(ChildAlignment)[axis];
    for (int i = 0; i < count; ++i) {
        // With 3 columns, item 4 lands in column 1 and row 1.
        const int cell = axis == 0 ? i % columns : i / columns;
        items[i]->TakeSlot(axis, first + float(cell) * (CellSize[axis] + Spacing[axis]), CellSize[axis]);
    }
}
