/*
 * Sends remarks across the screen at random intervals, with a longer pause after each run.
 * UpdateMoveText is meant to be called once a frame, since it adds the frame's seconds to its
 * timers; when one is due, ShowMoveText finds a remark and an idle child, and Launch sets it
 * moving. reycleTextList links these steps: it limits how many lines move, keeps a remark from
 * appearing twice, and loses its entry when the line arrives.
 */
#include "panels/main/Barrage.h"

#include <algorithm>
#include <iterator>

#include "config/ConfigDataManager.h"
#include "config/SettingTables.h"
#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kLinesPerRun = 5;
constexpr std::size_t kMostLinesMoving = 3;
constexpr float IntervalTextShowTime = 10;
constexpr float kShortestInterval = 2.5F;
constexpr float kLongestInterval = 5;
constexpr float kLoneLineSeconds = 7;
constexpr float kStartX = 700;
constexpr float kEndX = -750;

Text& TextOf(const SceneObject& line) {
    return *line.FirstBelow<Text>();
}

}  // namespace

void Barrage::OnCreated() {
    for (const BarrageConfigData* row : Table<BarrageConfigDatabase>().FindAll())
        classifyBarrageList[row->Group].push_back(row);
}

void Barrage::UpdateMoveText() {
    // While the pause runs, the interval timer stands still at 0. The next line therefore comes
    // after the 10 seconds plus a further interval of 2.5 to 5.
    if (IntervalTextShowNumber >= kLinesPerRun) {
        currentTextShowTime += FrameSeconds();
        if (currentTextShowTime < IntervalTextShowTime) return;
        IntervalTextShowNumber = 0;
        currentTextShowTime = 0;
        return;
    }
    currenTime += FrameSeconds();
    if (currenTime < IntervalTime) return;
    IntervalTime = Chance().Range(kShortestInterval, kLongestInterval);
    currenTime = 0;
    ShowMoveText();
}

void Barrage::ShowMoveText() {
    // A skipped attempt does not count towards the run, but the caller has already restarted the
    // timer, so the next try waits a whole new interval.
    if (reycleTextList.size() >= kMostLinesMoving) return;
    const BarrageConfigData* row = GetMoveTextConfigData();
    if (!row) return;
    for (SceneObject* line : Object().Children()) {
        // Speed is passed on as a duration, so a larger value makes a slower line. A line that
        // starts alone takes 7 seconds instead.
        if (!line->IsActive()) return Launch(*line, *row, reycleTextList.empty() ? kLoneLineSeconds : row->Speed);
    }
}

const BarrageConfigData* Barrage::GetMoveTextConfigData() const {
    // Guards the loop below, which would never end if each remark were already on the screen.
    if (!Table<BarrageConfigDatabase>().Find([this](const BarrageConfigData& row) { return CheckConfigData(row); }))
        return nullptr;
    while (true) {
        // The content keeps the groups numbered from 0 without gaps.
        const int group = Chance().Range(0, static_cast<int>(classifyBarrageList.size()));
        // The group is drawn before the remark, so remarks in small groups come up more often than
        // those in large ones.
        const BarrageConfigData* row = Chance().Pick(classifyBarrageList.at(group));
        if (CheckConfigData(*row)) return row;
    }
}

bool Barrage::CheckConfigData(const BarrageConfigData& row) const {
    // Compares the text and not the row, so two rows with the same content count as one remark.
    return std::ranges::none_of(
        reycleTextList, [&row](const Ref<SceneObject>& line) { return TextOf(*line).GetText() == row.Content; });
}

void Barrage::Launch(SceneObject& line, const BarrageConfigData& row, float seconds) {
    Text& text = TextOf(line);
    text.SetText(row.Content);
    line.SetSize({text.PreferredSize().x, line.Size().y});
    line.Show();
    reycleTextList.emplace_back(line);
    ++IntervalTextShowNumber;
    // The finished line is hidden and put back at the start before it leaves the list, which makes
    // it an idle child that ShowMoveText can use again.
    Tween::MoveLocalX(line, kEndX, seconds).SetEase(Ease::Linear).OnComplete(WhileAlive([this, &line] {
        line.Hide();
        line.SetLocalPosition({kStartX, line.LocalPosition().y, 0});
        std::erase_if(reycleTextList, [&line](const Ref<SceneObject>& moving) { return moving == &line; });
    }));
}
