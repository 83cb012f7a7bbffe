/*
 * Maps goods to their icons in two stages that can be used apart. ParseEmailRewardType turns a
 * reward name into a goods number, GetGoodsIconSpriteName turns the number into a sprite name, and
 * GetGoodsIconSpriteByID loads that sprite from the icon folder. Unknown input passes down the
 * chain as -1, then an empty name, then null, so callers need to check only the final sprite.
 */
#include "ui/MatchUI_Utils.h"

#include <utility>

#include "assets/AssetLoaderUtils.h"

// The sprite names do not always match the goods: Item_Disco uses "goods_magnet" and Item_Mover
// "goods_show_glove". They are public members read at each lookup, so a changed one takes effect
// with the next call.
MatchUI_Utils::MatchUI_Utils()
    : Item_Coin_Sprite_Name("goods_show_ui_public_coins_big"),
      Item_Energy_Sprite_Name("goods_ui_lobby_icon_life"),
      Item_Cash_Sprite_Name("goods_banknode"),
      Item_Energy_Infinite_Sprite_Name("goods_energy"),
      Item_Rocket_Sprite_Name("goods_rocket"),
      Item_Bomb_Sprite_Name("goods_bomb"),
      Item_Disco_Sprite_Name("goods_magnet"),
      Item_Hammer_Sprite_Name("goods_show_hammer"),
      Item_Mover_Sprite_Name("goods_show_glove"),
      Item_Weight_Sprite_Name("goods_show_biggerRocket"),
      Item_BigBomb_Sprite_Name("goods_show_postpositionbomb") {}

std::string MatchUI_Utils::GetGoodsIconSpriteName(int id) const {
    switch (id) {
        case Item_Coin: return Item_Coin_Sprite_Name;
        case Item_Energy: return Item_Energy_Sprite_Name;
        case Item_Cash: return Item_Cash_Sprite_Name;
        case Item_Energy_Infinite: return Item_Energy_Infinite_Sprite_Name;
        case Item_Rocket: return Item_Rocket_Sprite_Name;
        case Item_Bomb: return Item_Bomb_Sprite_Name;
        case Item_Disco: return Item_Disco_Sprite_Name;
        case Item_Hammer: return Item_Hammer_Sprite_Name;
        case Item_Mover: return Item_Mover_Sprite_Name;
        case Item_Weight: return Item_Weight_Sprite_Name;
        case Item_BigBomb: return Item_BigBomb_Sprite_Name;
        default: return {};
    }
}

engine::Sprite* MatchUI_Utils::GetGoodsIconSpriteByID(int id) const {
    std::string name = GetGoodsIconSpriteName(id);
    // An unknown number stops here, before the asset loader is asked for a sprite without a name.
    if (name.empty()) return nullptr;
    return AssetLoaderUtils::GetSprite(kIconFolder, name);
}

// Searches the pairs in order and compares whole texts, case included: "cropper" gives 201,
// "Cropper" gives -1. A new kind of goods needs an entry here and a case in
// GetGoodsIconSpriteName.
int MatchUI_Utils::ParseEmailRewardType(const std::string& rewardType) {
    static const std::pair<const char*, int> kNames[] = {
        {RewardType_Coin_Name, Item_Coin},       {RewardType_Energy_Name, Item_Energy},
        {RewardType_Cash_Name, Item_Cash},       {RewardType_Energy_Infinite_Name, Item_Energy_Infinite},
        {RewardType_Rocket_Name, Item_Rocket},   {RewardType_Bomb_Name, Item_Bomb},
        {RewardType_Disco_Name, Item_Disco},     {RewardType_Hammer_Name, Item_Hammer},
        {RewardType_Mover_Name, Item_Mover},     {RewardType_Weight_Name, Item_Weight},
        {RewardType_BigBomb_Name, Item_BigBomb},
    };
    for (const auto& [name, id] : kNames)
        if (rewardType == name) return id;
    // No goods number is negative, so -1 falls to the default case of the name lookup.
    return -1;
}

// "block_buster" becomes 203, then "goods_show_postpositionbomb", and that sprite is loaded.
engine::Sprite* MatchUI_Utils::GetSpriteByEmailRewardType(const std::string& rewardType) const {
    return GetGoodsIconSpriteByID(ParseEmailRewardType(rewardType));
}
