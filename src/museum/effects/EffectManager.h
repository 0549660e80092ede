#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ComponentSingleton.h"

class BaseEffect;

/// Makes effects from the templates of kind Effect. Each is the only child of a holder, which hangs under this
/// manager's object and so outlives scene changes.
class EffectManager final : public ComponentSingleton<EffectManager> {
public:
    /// Holders of one template that are kept, switched off, for reuse.
    static constexpr std::size_t POOL_LIMITED = 0;

    /// The effect is stopped: the caller sets its remaining parameters and plays it.
    BaseEffect& Create(const std::string& sourceName, const std::string& aniName, bool loop, float lifeTime);
    /// Moves the effect of a switched-off holder under `ngo`, if there is one. A template that is gone takes its
    /// holders with it.
    bool GetInActive(const std::string& key, SceneObject& ngo);
    static BaseEffect& AddScript(SceneObject& go);
    /// Takes a holder. False when it is none of this manager's.
    bool RemoveEffect(SceneObject* effect);

    /// While this is on, new effects go to a layer of their own; switching it off moves them to the usual one.
    bool Exhibition() const { return exhibition; }
    void SetExhibition(bool on);

private:
    int id = 0;
    std::map<std::string, std::vector<Ref<SceneObject>>> effectPoolDic;
    bool exhibition = false;
    std::vector<Ref<SceneObject>> exhibition_queue;
};
