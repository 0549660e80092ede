#pragma once

#include <string>

class SceneObject;
struct LuckyTurntableConfigData;
struct Sprite;

/// What a field of the lucky wheel is worth at a given income. The field's label and its payment both come from here.
class WheelPrize {
public:
    enum class Kind { Gold = 1, Diamonds, Item, Nothing };

    WheelPrize(const LuckyTurntableConfigData& row, double onlineIncome);

    /// Writes it into a slot's "icon", "text" and "tipText".
    void Draw(SceneObject& slot) const;
    /// Pays it with a tip, or with coins or diamonds that fly from `source`.
    void Grant(const SceneObject& source) const;
    /// Pays and saves it at once, when there is no time left for a show.
    void GrantQuietly() const;

    bool IsWin() const { return kind != Kind::Nothing; }

private:
    const Sprite* Icon() const;
    /// Puts the items in the backpack and returns their name.
    const std::string& AddItems() const;

    Kind kind;
    std::string itemID;
    double amount;
};
