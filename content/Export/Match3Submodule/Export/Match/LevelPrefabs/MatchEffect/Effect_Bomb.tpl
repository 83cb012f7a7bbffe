{
  "name": "Effect_Bomb",
  "root": {
    "children": [
      {"name": "blast", "scale": [1.8, 1.8, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sortingLayer": "FightEffect", "sprite": "Texture/Chips/fx_bomb_blast", "sortingOrder": 900}}]},
      {"name": "lizi", "components": [{"type": "ParticleSystem", "fields": {"sortingLayer": "FightEffect", "sortingOrder": 900}}]}
    ]
  }
}
