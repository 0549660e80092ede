#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/IDatabase.h"
#include "engine/scene/Singleton.h"

/// Owns the game's tables. The first request loads them all; if one is broken that request throws, and the next one
/// starts over.
class ConfigDataManager : public Singleton<ConfigDataManager> {
public:
    ConfigDataManager();

    /// The loader `T`, or null when none with its id is registered.
    template <class T>
    T* GetDatabase() {
        return static_cast<T*>(Find(T::TYPE_ID));
    }

    /// A loader replaces an earlier one with the same id.
    void RegisterDataType(std::unique_ptr<IDatabase> database);

    /// Loads the tables in the order of registration.
    void Load();

private:
    IDatabase* Find(std::uint32_t typeId);

    std::vector<std::unique_ptr<IDatabase>> m_Databases;
};

/// The short way to a table: `Table<ItemConfigDatabase>().Require(id)`.
template <class T>
T& Table() {
    return *ConfigDataManager::Instance().GetDatabase<T>();
}
