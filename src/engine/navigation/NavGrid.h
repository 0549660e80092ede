#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/WalkMap.h"
#include "engine/scene/Component.h"

/// A polygon of floor, or of obstacle, below a `NavGrid`.
class NavArea final : public Component {
public:
    static void Describe(Bindings<NavArea>& bind);

    /// Around its object.
    std::vector<Vec2> points;
    bool blocked = false;
};

/// Where a scene's people may walk, in the world's x-y plane: the `NavArea`s below it, later ones over earlier ones.
class NavGrid final : public Component {
public:
    static void Describe(Bindings<NavGrid>& bind);

    /// The grid that was shown last; null when it is gone.
    static NavGrid* Active();

    void OnCreated() override;
    void OnShown() override;

    WalkMap& Map() { return map.value(); }

private:
    float cellSize = 0.05F;
    std::optional<WalkMap> map;
};
