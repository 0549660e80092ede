/*
 * Turns a kind and a name into a template, a sprite or a clip, with the kind's folder as the link
 * between them. It also keeps the gold labels, which it shares with their users: a label is taken
 * while `mIsCanUse` is false, and its user frees it by setting the flag.
 */
#include "framework/resources/ResourceManager.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/Layouts.h"
#include "framework/resources/AudioManager.h"

void ResourceManager::Init() {
    // The first lookup reads the index, so a broken one ends the start-up and not some later frame.
    World::Current().FindSprite("");
}

const Template* ResourceManager::AddResource(std::string_view templateName, ResourceType type) {
    return Layouts::Instance().TryLoad(fmt::format("{}/{}", FolderOf(type), templateName));
}

SceneObject& ResourceManager::GetResourceInstantiate(std::string_view templateName, SceneObject* parent,
                                                     ResourceType type) {
    const Template* original = GetResource(templateName, type);
    if (!original) Fail("there is no template {}/{}", FolderOf(type), templateName);
    SceneObject& copy = original->Create(parent);
    // The template's own turn and place are dropped, so callers start from zero whatever it holds.
    copy.SetAngles(Vec3{0});
    copy.SetLocalPosition(Vec3{0});
    return copy;
}

const Sprite* ResourceManager::GetSpriteResource(std::string_view spriteName, ResourceType type) const {
    const Sprite* general = GetSpriteAtlas(spriteName);
    return general ? general : GetSpriteAtlasImg(type, spriteName);
}

// The name is looked up among all sprites and the atlas is compared afterwards, so a sprite found
// in another kind's atlas counts as missing.
const Sprite* ResourceManager::GetSpriteAtlasImg(ResourceType type, std::string_view name) const {
    const Sprite* sprite = World::Current().FindSprite(name);
    return sprite && sprite->atlas == FolderOf(type) ? sprite : nullptr;
}

std::shared_ptr<ObjOnGuest> ResourceManager::getObjOnGuest() {
    // Labels whose object is gone are dropped first, so that the search can't hand one out.
    std::erase_if(mListObjOnGuest, [](const auto& label) { return !label->mGold; });
    const auto free = std::ranges::find_if(mListObjOnGuest, &ObjOnGuest::mIsCanUse);
    if (free != mListObjOnGuest.end()) {
        (*free)->mIsCanUse = false;
        return *free;
    }
    SceneObject& label =
        GetResourceInstantiate("Gold", &World::Current().Find("Map/TipsLayer"), ResourceType::TemplateItem);
    // `mIsCanUse` starts as false, so the new label already counts as taken.
    return mListObjOnGuest.emplace_back(std::make_shared<ObjOnGuest>(ObjOnGuest{.mGold = label}));
}

std::optional<std::string> ResourceManager::GetAudioClip(std::string_view clipName) const {
    return AudioManager::LoadClip(fmt::format("Sound/{}", clipName));
}
