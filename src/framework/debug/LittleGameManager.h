/*
 * Opens and closes panels by type, keeping at most one entry per type. The type's name is the key
 * in the map, the name of the template to instantiate and the name of the new object, so the three
 * must agree.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/ComponentSingleton.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/UIBase.h"

/// Keeps panels that are little games of their own, apart from the layers of the panel manager.
class LittleGameManager final : public ComponentSingleton<LittleGameManager> {
public:
    template <class T>
    T& OpenLittleGame(const Args& param = {}) {
        // A first opening adds an empty entry, which the reference lets the code below fill in
        // place.
        Ref<UIBase>& game = littleGameDic[TypeName<T>()];
        if (!game) {
            SceneObject& object =
                ResourceManager::Instance().GetResourceInstantiate(TypeName<T>(), &Object(), ResourceType::LittleGame);
            object.name = TypeName<T>();
            game = object.GetOrAdd<T>();
            // Set ahead of Init so that Init can read it; the assignment further down serves a
            // reopening, which skips Init.
            game->param = param;
            game->Init();
        }
        game->param = param;
        game->Open();
        return static_cast<T&>(*game);
    }

    template <class T>
    void CloseLittleGame() {
        // The entry leaves the map before Release runs, so a reopening from there would start
        // afresh. Closing a game that was not open does nothing.
        const auto entry = littleGameDic.extract(TypeName<T>());
        if (entry && entry.mapped()) entry.mapped()->Release();
    }

private:
    std::map<std::string, Ref<UIBase>> littleGameDic;
};
