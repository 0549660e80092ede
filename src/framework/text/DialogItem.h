#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

enum class DialogType { Text, Texture };

/// Fills a chat row that has its message in "Msg/Text", and fits the row to it.
class DialogItem {
public:
    explicit DialogItem(SceneObject& row) : row(row) {}
    void BindData(const std::string& content) const;

private:
    Ref<SceneObject> row;
};

/// Fills a chat row that shows an icon in "Msg", and fits the row to it.
class DialogTextureItem {
public:
    explicit DialogTextureItem(SceneObject& row) : row(row) {}
    void BindData(const std::string& texName) const;

private:
    Ref<SceneObject> row;
};
