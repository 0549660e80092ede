#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Singleton.h"

class BaseModule;
struct GlobalConfigData;

/// Owns the data modules and hands them out by type. Beside that it has the global settings, the short form of large
/// numbers and the offline reward.
class GameModuleManager final : public Singleton<GameModuleManager> {
public:
    GameModuleManager();
    ~GameModuleManager();

    /// Registers the modules in this order; each reads its state as it is registered.
    template <class... Modules>
    void Init() {
        initialised = true;
        (RegisterModule<Modules>(), ...);
        ResetOnNewDay();
    }

    /// A module that is not registered yet is registered now.
    template <class T>
    T& GetModule() {
        BaseModule* known = Find(typeid(T));
        return known ? static_cast<T&>(*known) : *RegisterModule<T>();
    }

    /// Null when there is such a module already.
    template <class T>
    T* RegisterModule() {
        return Find(typeid(T)) ? nullptr : static_cast<T*>(Adopt(typeid(T), new T()));
    }

    void MainUpdate();
    void SaveGameData();
    template <class T>
    void SaveGameData() {
        Save(typeid(T));
    }
    void ResetAllModuleData();

    /// The global table's one row; any other number of rows is an error.
    static const GlobalConfigData& GlobalData();

    /// An amount with three significant digits and the unit of the number table, such as "12.5K".
    static std::string CountToKorM(double count);

    /// Minutes since the offline stamp, or in a given span, as far as they are paid for.
    double getOfflineTimeMinute() const;
    double getOfflineTimeMinute(TimeSpan away) const;
    std::int64_t getOfflineReward() const;
    std::int64_t getOfflineReward(TimeSpan away) const;

private:
    struct Entry {
        const std::type_info* type;
        std::unique_ptr<BaseModule> module;
    };

    BaseModule* Find(const std::type_info& type) const;
    BaseModule* Adopt(const std::type_info& type, BaseModule* owned);
    void Save(const std::type_info& type) const;
    void ResetOnNewDay();
    void ForEach(void (BaseModule::*operation)());

    std::vector<Entry> m_ModuleDic;
    bool initialised = false;
};

/// Short for `GameModuleManager::Instance().GetModule<T>()`.
template <class T>
T& Module() {
    return GameModuleManager::Instance().GetModule<T>();
}
