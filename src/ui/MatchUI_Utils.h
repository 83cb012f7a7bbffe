#pragma once

#include <string>

#include "core/Singletons.h"

namespace engine {
class Sprite;
}

// Goods icons by their fixed goods number or by a reward name.
class MatchUI_Utils final : public D_Singleton<MatchUI_Utils> {
public:
    static constexpr int Item_Coin = 1;
    static constexpr int Item_Energy = 2;
    static constexpr int Item_Cash = 3;
    static constexpr int Item_Energy_Infinite = 4;
    static constexpr int Item_Rocket = 100;
    static constexpr int Item_Bomb = 101;
    static constexpr int Item_Disco = 102;
    static constexpr int Item_Hammer = 200;
    static constexpr int Item_Mover = 201;
    static constexpr int Item_Weight = 202;
    static constexpr int Item_BigBomb = 203;

    static constexpr const char* RewardType_Coin_Name = "coin";
    static constexpr const char* RewardType_Energy_Name = "energy";
    static constexpr const char* RewardType_Cash_Name = "cash";
    static constexpr const char* RewardType_Energy_Infinite_Name = "energy_infinite";
    static constexpr const char* RewardType_Rocket_Name = "rocket";
    static constexpr const char* RewardType_Bomb_Name = "bomb";
    static constexpr const char* RewardType_Disco_Name = "disco";
    static constexpr const char* RewardType_Hammer_Name = "hammer";
    static constexpr const char* RewardType_Mover_Name = "cropper";
    static constexpr const char* RewardType_Weight_Name = "weight";
    static constexpr const char* RewardType_BigBomb_Name = "block_buster";

    // The folder of the icons.
    static inline const std::string kIconFolder = "Match3Submodule/Export/Texture/public";

    std::string Item_Coin_Sprite_Name;
    std::string Item_Energy_Sprite_Name;
    std::string Item_Cash_Sprite_Name;
    std::string Item_Energy_Infinite_Sprite_Name;
    std::string Item_Rocket_Sprite_Name;
    std::string Item_Bomb_Sprite_Name;
    std::string Item_Disco_Sprite_Name;
    std::string Item_Hammer_Sprite_Name;
    std::string Item_Mover_Sprite_Name;
    std::string Item_Weight_Sprite_Name;
    std::string Item_BigBomb_Sprite_Name;

    MatchUI_Utils();

    // The icon's name for a goods number of the table above; empty for any other number.
    std::string GetGoodsIconSpriteName(int id) const;
    // Null for a number not in the table (or an icon that does not load).
    engine::Sprite* GetGoodsIconSpriteByID(int id) const;
    // The goods number of the exact reward name; -1 for any other text.
    static int ParseEmailRewardType(const std::string& rewardType);
    engine::Sprite* GetSpriteByEmailRewardType(const std::string& rewardType) const;
};
