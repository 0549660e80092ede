#pragma once

#include "engine/ui/arrange/Arranger.h"

/// Centres its children in equal cells, row by row from the top left, or column by column when it has a number of rows.
class Grid final : public Arranger {
public:
    static void Describe(Bindings<Grid>& bind);

    /// When it is 0, the size of the first child.
    Vec2 cell{0};
    int columns = 1;
    int rows = 0;

private:
    void Arrange(const std::vector<SceneObject*>& children) override;
};
