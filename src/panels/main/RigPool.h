#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

class Rig;
class SceneObject;

/// Copies of a short effect, each of which hides when it has played and is then used again.
class RigPool {
public:
    /// The first copy that is not playing, or else a new copy of `source` under `parent`.
    Rig& Take(const Rig& source, SceneObject& parent);
    void HideAll() const;

    /// Shows an effect and plays it once from its start.
    static void Play(Rig& effect, std::string_view animation);

private:
    std::vector<Ref<Rig>> copies;
};
