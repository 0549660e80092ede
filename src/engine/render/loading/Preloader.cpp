#include "engine/render/loading/Preloader.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/loading/SpriteLibrary.h"
#include "engine/render/loading/WarmMemory.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/Layouts.h"
#include "engine/services/AudioDevice.h"

namespace {

/// The pages of the scene before are let go within this many frames, and only then are new ones loaded.
constexpr int kFramesToLetGo = 2;

}  // namespace

void Preloader::Describe(Bindings<Preloader>& bind) {
    bind.Field("skip", &Preloader::skip);
    bind.Field("panels", &Preloader::panels);
}

void Preloader::OnStart() {
    Renderer* renderer = World::Current().GetRenderer();
    if (!renderer) return;
    chores.assign(kFramesToLetGo + 1, [] {});
    std::map<std::string, std::vector<const Texture*>> groups;
    for (const auto& [name, page] : SpriteLibrary::OfWorld().Pages()) {
        const std::string group = name.substr(0, name.rfind('-'));
        if (std::ranges::count(skip, group) > 0) {
            skipped.push_back(&page);
        } else {
            groups[group].push_back(&page);
        }
    }
    for (const auto& group : groups) {
        chores.emplace_back([renderer, pages = group.second] {
            for (const Texture* page : pages) renderer->Load(*page);
        });
    }
    if (AudioDevice* audio = World::Current().GetPlatform().audio)
        chores.emplace_back([audio] { audio->DecodeSounds(); });
    for (const std::string& panel : panels) chores.emplace_back([panel] { Layouts::Instance().Load("UI/" + panel); });
    chores.emplace_back(WarmMemory::Reserve);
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
    for (const Texture* page : skipped) {
        if (std::exchange(page->wasDrawn, false)) continue;
        page->uploaded.reset();
        page->coverage.reset();
    }
}
