#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

struct BarrageConfigData;

/// Visitors' remarks, which drift across the sky in runs of five. Each child of its object is one line: a plate with a
/// text on it.
class Barrage final : public Component {
public:
    void OnCreated() override;

    void UpdateMoveText();
    void ShowMoveText();
    /// A remark by chance that is not on the screen; null when all are.
    const BarrageConfigData* GetMoveTextConfigData() const;
    /// No moving line shows this remark.
    bool CheckConfigData(const BarrageConfigData& row) const;

private:
    void Launch(SceneObject& line, const BarrageConfigData& row, float seconds);

    std::map<int, std::vector<const BarrageConfigData*>> classifyBarrageList;
    /// The lines that are moving.
    std::vector<Ref<SceneObject>> reycleTextList;

    /// Seconds since the last line, and from that to the next.
    float currenTime = 0;
    float IntervalTime = 2;
    /// Lines started in this run, and seconds of the pause after it.
    int IntervalTextShowNumber = 0;
    float currentTextShowTime = 0;
};
