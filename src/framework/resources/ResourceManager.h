#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentSingleton.h"
#include "framework/resources/ResourceType.h"

class Template;
struct Sprite;

/// A rising gold label, and whether it may be handed out again.
struct ObjOnGuest {
    bool mIsCanUse = false;
    Ref<SceneObject> mGold;
};

/// Finds templates and sprites by kind and name.
class ResourceManager final : public ComponentSingleton<ResourceManager> {
public:
    /// Reads the index of the atlases.
    void Init();

    /// Null when there is no such template. One that was found stays loaded.
    const Template* GetResource(std::string_view templateName, ResourceType type) {
        return AddResource(templateName, type);
    }
    const Template* AddResource(std::string_view templateName, ResourceType type);

    /// A new copy at the origin of `parent`, or of the active scene, unturned. A missing template is an error.
    SceneObject& GetResourceInstantiate(std::string_view templateName, SceneObject* parent, ResourceType type);

    /// From the general atlas or else the kind's own art; null when it is in neither.
    const Sprite* GetSpriteResource(std::string_view spriteName, ResourceType type) const;
    /// From the kind's own art only.
    const Sprite* GetSpriteResourceImg(std::string_view spriteName, ResourceType type) const {
        return GetSpriteAtlasImg(type, spriteName);
    }
    const Sprite* GetSpriteAtlas(std::string_view name) const { return GetSpriteAtlasImg(ResourceType::Atlas, name); }
    const Sprite* GetSpriteAtlasImg(ResourceType type, std::string_view name) const;

    /// A free gold label, made under "Map/TipsLayer" if need be. The caller sets `mIsCanUse` again when it has risen.
    std::shared_ptr<ObjOnGuest> getObjOnGuest();

    /// The asset path of a clip under "Sound/", ready to play; none when there is no such clip.
    std::optional<std::string> GetAudioClip(std::string_view clipName) const;

private:
    std::vector<std::shared_ptr<ObjOnGuest>> mListObjOnGuest;
};
