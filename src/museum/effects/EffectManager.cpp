/*
 * Builds effects inside holder objects and keeps a list of those holders per template name. Create
 * takes an idle copy through GetInActive or instantiates a new one, then records the holder and
 * returns the stopped effect. RemoveEffect later finds the list again through the name of the
 * holder's child, and either hides the holder or destroys it. Create and SetExhibition share a
 * queue of the effects that sit on the exhibition layer.
 */
#include "museum/effects/EffectManager.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "framework/display/Utils.h"
#include "framework/resources/ResourceManager.h"
#include "museum/effects/BaseEffect.h"

BaseEffect& EffectManager::Create(const std::string& sourceName, const std::string& aniName, bool loop,
                                  float lifeTime) {
    ResourceManager& resources = ResourceManager::Instance();
    if (!resources.GetResource(sourceName, ResourceType::Effect)) Fail("there is no effect {}", sourceName);

    SceneObject& holder = SceneObject::Create(fmt::format("{}_{}", sourceName, id++), &Object());
    // The new holder joins the pool only after this search, so the search cannot pick the holder
    // it is meant to fill.
    if (!GetInActive(sourceName, holder)) {
        SceneObject& copy = resources.GetResourceInstantiate(sourceName, &holder, ResourceType::Effect);
        // RemoveEffect uses this name as the key into effectPoolDic, so it must stay equal to
        // sourceName.
        copy.name = sourceName;
        copy.tag = "Effect";
        AddScript(copy);
    }
    effectPoolDic[sourceName].emplace_back(holder);

    auto& effect = holder.Child(0).Get<BaseEffect>();
    effect.Stop();
    // Replaces the whole record, so a reused effect keeps neither the start vector nor the
    // callback of its previous use.
    effect.EffectInfo = {.SourceName = sourceName, .AniName = aniName, .Loop = loop, .LifeTime = lifeTime};
    if (exhibition) {
        exhibition_queue.emplace_back(effect.Object());
        Utils::ChangeLayer(effect.Object(), Layers::EFFECT_EXHIBITION, true);
    }
    return effect;
}

bool EffectManager::GetInActive(const std::string& key, SceneObject& ngo) {
    std::vector<Ref<SceneObject>>& holders = effectPoolDic[key];
    if (!ResourceManager::Instance().GetResource(key, ResourceType::Effect)) {
        // The list is emptied before the holders are destroyed, so the search below finds nothing
        // and the method returns false.
        for (const Ref<SceneObject>& holder : std::exchange(holders, {})) {
            if (holder) holder->Destroy();
        }
    }
    const auto idle = std::ranges::find_if(holders, [](const Ref<SceneObject>& holder) {
        return holder && !holder->IsActive() && holder->ChildCount() > 0;
    });
    if (idle == holders.end()) return false;
    (*idle)->Child(0).SetParent(&ngo);
    (*idle)->Destroy();
    // Only the child lives on, under the new holder; the old holder is destroyed and must leave
    // the list too.
    holders.erase(idle);
    return true;
}

BaseEffect& EffectManager::AddScript(SceneObject& go) {
    return go.Add<BaseEffect>();
}

bool EffectManager::RemoveEffect(SceneObject* effect) {
    if (!effect || effect->ChildCount() == 0) return false;
    // Uses find rather than the index operator, so that a foreign name does not add an empty list.
    const auto holders = effectPoolDic.find(effect->Child(0).name);
    const bool known = holders != effectPoolDic.end();
    // The count includes the holder being returned. With a limit of 0, a list of one already
    // exceeds it (1 > 0), so the holder is erased and destroyed instead of hidden.
    if (known && holders->second.size() <= POOL_LIMITED) {
        effect->Hide();
        return true;
    }
    if (known) std::erase(holders->second, effect);
    effect->Destroy();
    return known;
}

void EffectManager::SetExhibition(bool on) {
    exhibition = on;
    if (on) return;
    // Takes the queue out whole, so each effect is moved back once; references that no longer
    // point to an object are skipped.
    for (const Ref<SceneObject>& effect : std::exchange(exhibition_queue, {})) {
        if (effect) Utils::ChangeLayer(*effect, Layers::EFFECT, true);
    }
}
