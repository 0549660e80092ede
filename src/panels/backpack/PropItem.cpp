/*
 * Shows one backpack record as a cell. The name and count come from the saved record, while the
 * frame and icon are derived from the item's config row, so a record whose ID has no row is an
 * error.
 */
#include "panels/backpack/PropItem.h"

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "museum/save/KnapsackData.h"
#include "museum/treasure/ItemLook.h"
#include "panels/exhibits/UI_UpgradeMaterials.h"

void PropItem::Describe(Bindings<PropItem>& bind) {
    bind.Field("frame", &PropItem::frame);
    bind.Field("PropIcon", &PropItem::PropIcon);
    bind.Field("PropName", &PropItem::PropName);
    bind.Field("PropNumber", &PropItem::PropNumber);
    bind.Field("mark", &PropItem::mark);
}

// A null record hides the four parts and leaves their old contents in place; the next real record
// shows them again and overwrites them. The selection mark is not touched here, so a reused cell
// keeps it until SetSelected is called.
void PropItem::InitConfigData(const PropData* data) {
    for (const Component* part :
         std::initializer_list<const Component*>{frame.Get(), PropIcon.Get(), PropName.Get(), PropNumber.Get()}) {
        part->Object().SetActive(data != nullptr);
    }
    if (!data) return;
    const ItemConfigData& item = Table<ItemConfigDatabase>().Require(data->ID);
    frame->SetSprite(ItemFrame(item));
    PropIcon->SetSprite(ItemIcon(item));
    PropName->SetText(data->ItemName.value_or(""));
    PropNumber->SetText(std::to_string(data->Number));
}

void PropItem::SetSelected(bool selected) {
    mark->SetActive(selected);
}

void PropItem::JumpToLevelPrpup(TreasureData* data, const TreasureUpGradeConfigData* row) {
    UIManager::Instance().OpenUI<UI_UpgradeMaterials>({data, row});
}

void PropItem::JumpToLevel() {
    Log::Info("跳转关卡界面");
}
