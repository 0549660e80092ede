#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"

struct Texture;

/// Uses a scene's first frames, which the loading screen covers, for work that would otherwise stall a frame in the
/// middle of play: it loads the atlas pages, decodes the sounds and reads the layouts of `panels`. The page groups that
/// it is told to `skip` are loaded only if something draws them, and are let go after a frame without them.
class Preloader final : public Drawable {
public:
    static void Describe(Bindings<Preloader>& bind);

    void OnStart() override;
    void OnFrame() override;
    void Draw(Painter& painter) override;

private:
    void FreeIdlePages();

    std::vector<std::string> skip;
    std::vector<std::string> panels;
    /// One for each frame.
    std::vector<std::function<void()>> chores;
    std::vector<const Texture*> skipped;
    std::size_t age = 0;
};
