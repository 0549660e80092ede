/*
 * Offers helpers without state of their own for colours, layers, placing interface objects over
 * world points, pointer tests and time texts. Several read the current World or the main camera,
 * so these must exist when they are called. Times are counted in whole seconds from the start of
 * 1970.
 */
#include "framework/display/Utils.h"

#include <fmt/core.h>

#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/pointer/HitMap.h"

namespace Utils {
namespace {

DateTime StartTime() {
    return DateTime::From({1970, 1, 1}, DateTime::Kind::Plain);
}

}  // namespace

Color ParseHtmlColor(std::string_view colorStr) {
    // Text that cannot be parsed gives a fully transparent colour, not an error.
    return Color::Parse(colorStr).value_or(Color::Clear());
}

void SetImageGray(Image& img) {
    img.grey = true;
}

void ChangeLayer(SceneObject& go, int layer, bool isAll) {
    go.layer = layer;
    if (isAll) go.ForEach([layer](SceneObject& each) { each.layer = layer; });
}

void World2ScreenPos(const Camera& camera, Vec3 wpos, SceneObject& uiTarget) {
    uiTarget.SetPosition({camera.WorldToScreen(wpos), 0});
}

void World2UIPos(Vec3 wpos, SceneObject& uiTarget, SceneObject* parentTrans) {
    const Vec2 local = uiTarget.ToWorld().Inverse().Point({Camera::Main().WorldToScreen(wpos), 0});
    uiTarget.SetPosition({local, 0});
    // The position is set before the parent changes, and `Keep::WorldPlace` carries it over to the
    // new parent.
    if (parentTrans) uiTarget.SetParent(parentTrans, SceneObject::Keep::WorldPlace);
}

bool CheckIsClickOnUI() {
    return HitMap().HitTest(World::Current().GetInput().PointerPosition()) != nullptr;
}

std::int64_t GetTimeSeconds() {
    // Whole seconds only: a started second is dropped, so GetDateTime gives the time back without
    // its fraction.
    return (World::Current().Now() - StartTime()).ticks / TimeSpan::kTicksPerSecond;
}

DateTime GetDateTime(std::int64_t second) {
    return StartTime() + TimeSpan{second * TimeSpan::kTicksPerSecond};
}

std::string Second2Minute(int totalSecond) {
    // Minutes run on past an hour: 3725 seconds become "62:05".
    return fmt::format("{:02}:{:02}", totalSecond / 60, totalSecond % 60);
}

std::string Second2Hours(int totalSecond) {
    const auto part = [](int count, const char* unit) { return count != 0 ? std::to_string(count) + unit : ""; };
    // Hours and minutes are left out when they are zero, seconds are not: 3605 gives "1小时5秒" and 0
    // gives "0秒".
    return fmt::format("{}{}{}秒", part(totalSecond / 3600, "小时"), part(totalSecond / 60 % 60, "分"),
                       totalSecond % 60);
}

std::string GetDimensionTimeFormat(DateTime time) {
    const CivilTime t = time.Civil();
    // The year is shown a thousand ahead: 7:09 on 5 March 2025 reads "3025-03-05 07:09".
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}", t.year + 1000, t.month, t.day, t.hour, t.minute);
}

}  // namespace Utils
