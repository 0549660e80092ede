#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct ItemConfigData;

/// One item that the expedition has won, with its amount.
class ResultGoodsItem final : public Component {
public:
    static void Describe(Bindings<ResultGoodsItem>& bind);

    void InitItem(const ItemConfigData& data, int number, int rateNumber);

private:
    Ref<Image> iconImg;
    Ref<Text> numberTxt;
    Ref<Text> nameTxt;
};
