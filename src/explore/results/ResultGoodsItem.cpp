/*
 * Shows an item won on the expedition, with its name, icon, frame and multiplied amount.
 */
#include "explore/results/ResultGoodsItem.h"

#include "config/ItemTables.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "museum/treasure/ItemLook.h"

void ResultGoodsItem::Describe(Bindings<ResultGoodsItem>& bind) {
    bind.Field("iconImg", &ResultGoodsItem::iconImg);
    bind.Field("numberTxt", &ResultGoodsItem::numberTxt);
    bind.Field("nameTxt", &ResultGoodsItem::nameTxt);
}

void ResultGoodsItem::InitItem(const ItemConfigData& data, int number, int rateNumber) {
    nameTxt->SetText(data.ItemName);
    // An amount of 3 at a rate of 2 reads "6"; a rate of 1 leaves the amount as it is.
    numberTxt->SetText(std::to_string(number * rateNumber));
    iconImg->SetSprite(ItemIcon(data));
    // The frame is the image on the icon's parent, so the layout must keep the icon directly
    // inside it.
    iconImg->Object().Parent()->Get<Image>().SetSprite(ItemFrame(data));
}
