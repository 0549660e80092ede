#pragma once

#include <map>
#include <vector>

#include "engine/scene/ComponentSingleton.h"

class BaseFacility;
struct ExhibitConfigData;
struct ExhibitionStoreData;

/// Furnishes the three halls as the equipment level rises, and shows the decorations that improvements buy.
class ExhibitionManager final : public ComponentSingleton<ExhibitionManager> {
public:
    ExhibitionManager();
    ~ExhibitionManager() override;

    void Init();
    void Release();

    /// Raises the equipment level by one, up to its cap, and returns it.
    int LevelUp();
    /// Applies one equipment level to its hall, in the scene and in the save.
    void ChangeFacilityState(const ExhibitConfigData& data, bool state);
    /// Shows what the equipment levels up to `level` have put into a hall.
    void SetFacilityStateData(const ExhibitionStoreData& hall, int level);

    /// Notes that an improvement line's decoration was bought; `CheckCultivateShow` shows all such.
    void AddCultivateSign(int cultivateId);
    void CheckCultivateShow();
    void ShowCultivate(int id);
    /// A puff of smoke on each child.
    void CreateEffect(const SceneObject& parent);

private:
    BaseFacility& Facility(int hall) const;
    void BindDecorations();

    std::vector<Ref<BaseFacility>> StandList;
    std::vector<int> CultivateIDList;
    std::map<int, Ref<SceneObject>> CultivateDictionary;
};
