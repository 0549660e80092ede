#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ComponentSingleton.h"

struct CustomerConfigData;

/// Makes actors from their templates, under its own object, and destroys them again.
class ActorManager final : public ComponentSingleton<ActorManager> {
public:
    template <class T>
    T& CreateActor(const CustomerConfigData& configData) {
        T& actor = CreateObject(configData).GetOrAdd<T>();
        actor.CustomerData = &configData;
        actor.Init();
        return actor;
    }

    /// Releases the object's actor and destroys the object. False for no object, or one of a template never used here.
    bool DestroyActor(SceneObject* go);
    void ReleasePool();

private:
    SceneObject& CreateObject(const CustomerConfigData& configData);

    /// The live copies of each template.
    std::map<std::string, std::vector<Ref<SceneObject>>> actorPool;
};
