/*
 * Measures and places children in stacks and grids. Preferred sizes are worked out from the
 * children, and Arrange works the cells out again for the size the box was given. As y points up,
 * the stack reverses the cells of a column and the grid steps its rows downward.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace mirelo {

float UiStack::Length(const std::vector<Cell>& cells) const {
    // Starting at minus one gap leaves one gap fewer than cells: three of 100 with a spacing of 10
    // make 320.
    float length = cells.empty() ? 0 : -spacing;
    for (const Cell& cell : cells) length += cell.size[Along()] + spacing;
    return length;
}

// An infinite width asks for widths only, and heights stay 0. A row shares out its room before
// heights are measured, as a height may depend on the final width.
std::vector<UiStack::Cell> UiStack::Cells(float width) const {
    const float room = width - padding.Total().x;
    std::vector<Cell> cells;
    for (UiRect* child : Box().LayoutChildren()) {
        const float wanted = child->MeasureWidth();
        if (wanted > 0 || child->flex > 0 || child->sizeDelta.y > 0) cells.push_back({child, {wanted, 0}});
    }
    if (room < kInfinity && direction == Direction::Row) ShareRoom(cells, room);
    for (Cell& cell : cells) {
        if (room == kInfinity) break;
        if (direction == Direction::Column && cell.rect->sizeDelta.x <= 0)
            cell.size.x = stretch ? room : std::min(cell.size.x, room);
        cell.size.y = cell.rect->MeasureHeight(cell.size.x);
    }
    return cells;
}

void UiStack::ShareRoom(std::vector<Cell>& cells, float room) const {
    const int along = Along();
    float flex = 0, yielding = 0;
    for (Cell& cell : cells) {
        flex += cell.rect->flex;
        // Flexible cells fall back to their minimum before the spare room is counted. With room
        // 520, spacing 10, a fixed 200 and cells of flex 1 and 2 with no minimum, 300 is spare and
        // they get 100 and 200.
        if (cell.rect->flex > 0) cell.size[along] = cell.rect->minSize[along];
        if (cell.rect->flex == 0 && cell.rect->sizeDelta[along] <= 0) yielding += cell.size[along];
    }
    const float spare = room - Length(cells);
    for (Cell& cell : cells) {
        if (cell.rect->flex > 0) {
            cell.size[along] += std::max(spare, 0.0f) * cell.rect->flex / flex;
        } else if (spare < 0 && cell.rect->sizeDelta[along] <= 0 && yielding > 0) {
            // When 50 is lacking and the yielding cells add up to 200, each shrinks to 0.75 of its
            // length.
            cell.size[along] *= std::max(1 + spare / yielding, 0.0f);
        }
    }
}

float UiStack::PreferredWidth() {
    const auto cells = Cells(kInfinity);
    if (cells.empty()) return 0;
    const auto widest = std::ranges::max(cells, {}, [](const Cell& cell) { return cell.size.x; });
    return (direction == Direction::Row ? Length(cells) : widest.size.x) + padding.Total().x;
}

float UiStack::PreferredHeight(float width) {
    const auto cells = Cells(width);
    if (cells.empty()) return 0;
    const auto tallest = std::ranges::max(cells, {}, [](const Cell& cell) { return cell.size.y; });
    return (direction == Direction::Column ? Length(cells) : tallest.size.y) + padding.Total().y;
}

void UiStack::Arrange() {
    const Vec2 room = Box().Size() - padding.Total();
    auto cells = Cells(Box().Size().x);
    if (direction == Direction::Column) {
        // Cells has already done this for a row.
        ShareRoom(cells, room.y);
        std::ranges::reverse(cells);
    }
    const int along = Along();
    float next = (room[along] - Length(cells)) * align[along];
    for (Cell& cell : cells) {
        if (direction == Direction::Row && cell.rect->sizeDelta.y <= 0)
            cell.size.y = stretch ? room.y : std::min(cell.size.y, room.y);
        Vec2 corner = (room - cell.size) * align;
        corner[along] = next;
        cell.rect->PlaceAt({padding.min + corner, cell.size});
        next += cell.size[along] + spacing;
    }
}

int UiGrid::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // One spacing is added to the room because the last column needs no gap: 320 with cells of 100
    // and a spacing of 10 gives 330.5 / 110, so 3. The half unit absorbs rounding, and the minimum
    // of 1 keeps BlockSize from dividing by zero.
    return std::max(1, FloorToInt((width - padding.Total().x + spacing.x + 0.5f) / (cellSize.x + spacing.x)));
}

Vec2 UiGrid::BlockSize(int across) const {
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (static_cast<int>(Box().LayoutChildren().size()) + across - 1) / across;
    return glm::max(Vec2(across, rows) * (cellSize + spacing) - spacing, Vec2(0));
}

float UiGrid::PreferredWidth() {
    return BlockSize(std::max(columns, 1)).x + padding.Total().x;
}
float UiGrid::PreferredHeight(float width) {
    return BlockSize(ColumnsIn(width)).y + padding.Total().y;
}

void UiGrid::Arrange() {
    const int across = ColumnsIn(Box().Size().x);
    const Vec2 block = BlockSize(across);
    const Vec2 first = padding.min + (Box().Size() - padding.Total() - block) * align + Vec2(0, block.y - cellSize.y);
    int index = 0;
    for (UiRect* child : Box().LayoutChildren()) {
        // With 3 across, the child at index 4 goes to column 1, one row below the first.
        child->PlaceAt({first + Vec2(index % across, -(index / across)) * (cellSize + spacing), cellSize});
        ++index;
    }
}

}  // namespace mirelo
