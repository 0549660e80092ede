#include "engine/render/loading/Preloader.h"

#include <algorithm>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/loading/SpriteLibrary.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/Layouts.h"
#include "engine/services/AudioDevice.h"

namespace {

/// The pages of the scene before are let go after this many frames, and only then are new ones loaded.
constexpr int kIdleFramesAllowed = 3;

}  // namespace

void Preloader::Describe(Bindings<Preloader>& bind) {
    bind.Field("skip", &Preloader::skip);
    bind.Field("panels", &Preloader::panels);
}

void Preloader::OnStart() {
    Renderer* renderer = World::Current().GetRenderer();
    if (!renderer) return;
    chores.assign(kIdleFramesAllowed + 1, [] {});
    for (const auto& [name, page] : SpriteLibrary::OfWorld().Pages()) {
        if (std::ranges::count(skip, name.substr(0, name.rfind('-'))) > 0) {
            skipped.push_back({&page});
        } else {
            chores.emplace_back([renderer, texture = &page] { renderer->Load(*texture); });
        }
    }
    if (AudioDevice* audio = World::Current().GetPlatform().audio)
        chores.emplace_back([audio] { audio->DecodeSounds(); });
    for (const std::string& panel : panels) chores.emplace_back([panel] { Layouts::Instance().Load("UI/" + panel); });
}

void Preloader::OnFrame() {
    ++age;
}

// A frame that is not drawn loses its chore, which is then done when its result is first needed.
void Preloader::Draw(Painter& /*painter*/) {
    FreeIdlePages();
    if (age < chores.size()) chores[age]();
}

void Preloader::FreeIdlePages() {
    for (auto& [page, idleFrames] : skipped) {
        idleFrames = std::exchange(page->wasDrawn, false) ? 0 : std::min(idleFrames + 1, kIdleFramesAllowed);
        if (idleFrames < kIdleFramesAllowed) continue;
        page->uploaded.reset();
        page->coverage.reset();
    }
}
