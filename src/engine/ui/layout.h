#pragma once

#include "engine/ui/ui_rect.h"

namespace mirelo {

/// Lines its children up from left to right or from top to bottom. Children with nothing in them take no room, and a
/// stack with no such children has no size, padding included.
class UiStack : public UiElement {
public:
    enum class Direction { Row, Column };

    explicit UiStack(Direction direction = Direction::Column) : direction(direction) {}

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange() override;

    Direction direction;
    float spacing = 0;
    Padding padding;
    Vec2 align = Anchor::Center;
    /// Children with no size of their own across the stack fill it.
    bool stretch = false;

private:
    struct Cell {
        UiRect* rect;
        Vec2 size;
    };

    int Along() const { return direction == Direction::Row ? 0 : 1; }
    std::vector<Cell> Cells(float width) const;
    void ShareRoom(std::vector<Cell>& cells, float room) const;
    float Length(const std::vector<Cell>& cells) const;
};

/// Places its children in equal cells, row by row from the top left.
class UiGrid : public UiElement {
public:
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange() override;

    Vec2 cellSize{100};
    Vec2 spacing;
    Padding padding;
    /// 0 for as many as fit.
    int columns = 0;
    Vec2 align = Anchor::Top;

private:
    int ColumnsIn(float width) const;
    Vec2 BlockSize(int across) const;
};

}  // namespace mirelo
