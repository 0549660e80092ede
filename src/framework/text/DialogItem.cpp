/*
 * Puts a text or an icon into a chat row, measures it, and sets the row's height to fit.
 */
#include "framework/text/DialogItem.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceManager.h"

namespace {

constexpr float kWidestLine = 170;
constexpr float kLowestRow = 50;
constexpr float kTextMargin = 10;

void FitRow(SceneObject& row, float contentHeight) {
    row.SetSize({row.Size().x, std::max(kLowestRow, contentHeight)});
}

}  // namespace

void DialogItem::BindData(const std::string& content) const {
    auto& text = row->Find<Text>("Msg/Text");
    text.SetText(content);
    // The natural width can only be measured without wrapping. A text of 200 is then wrapped at
    // 170, and its height is measured again at that width.
    text.wrap = false;
    const float width = text.PreferredSize().x;
    text.wrap = width >= kWidestLine;
    text.Object().SetSize({std::min(width, kWidestLine), 0});
    FitRow(*row, text.PreferredSize().y + kTextMargin);
}

void DialogTextureItem::BindData(const std::string& texName) const {
    auto& picture = row->Find<Image>("Msg");
    picture.SetSprite(ResourceManager::Instance().GetSpriteResource(texName, ResourceType::Icon));
    // Must precede `FitRow`, which reads the picture's resulting height.
    picture.SetNativeSize();
    FitRow(*row, picture.Object().Size().y);
}
