#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/scene/SceneObject.h"

class Camera;
class Image;

/// Small helpers for objects, colours, screen places and times.
namespace Utils {

template <class T>
T& GetOrAddComponent(SceneObject& go) {
    return go.GetOrAdd<T>();
}

/// The key's value, or an empty one.
template <class Map>
typename Map::mapped_type TryGet(const Map& dictionary, const typename Map::key_type& key) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second : typename Map::mapped_type{};
}

template <class T, std::size_t Count>
std::vector<T> ArrayToList(const std::array<T, Count>& arrayData) {
    return {arrayData.begin(), arrayData.end()};
}

/// Transparent black for a text that is no colour.
Color ParseHtmlColor(std::string_view colorStr);
void SetImageGray(Image& img);

void ChangeLayer(SceneObject& go, int layer, bool isAll);

/// Puts a piece of the interface over a point of the scene.
void World2ScreenPos(const Camera& camera, Vec3 wpos, SceneObject& uiTarget);
/// Puts it at that point as measured from its own pivot, and under `parentTrans` if that is given.
void World2UIPos(Vec3 wpos, SceneObject& uiTarget, SceneObject* parentTrans);

/// The interface would take a tap where the pointer is.
bool CheckIsClickOnUI();

/// Seconds since 1970 began, by the local wall clock, and back.
std::int64_t GetTimeSeconds();
DateTime GetDateTime(std::int64_t second);
/// "02:05"
std::string Second2Minute(int totalSecond);
/// "1小时2分5秒", without hours or minutes that are 0.
std::string Second2Hours(int totalSecond);
/// "3024-05-06 12:30": a thousand years on.
std::string GetDimensionTimeFormat(DateTime time);

}  // namespace Utils
