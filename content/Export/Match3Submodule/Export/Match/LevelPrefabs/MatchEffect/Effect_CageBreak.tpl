{
  "name": "Effect_CageBreak",
  "root": {
    "children": [
      {"name": "burst", "components": [
        {"type": "SpriteRenderer", "fields": {"sortingLayer": "FightEffect", "sprite": "Texture/Chips/fx_cage_break", "sortingOrder": 900}}]},
      {"name": "lizi", "components": [{"type": "ParticleSystem", "fields": {"sortingLayer": "FightEffect", "sortingOrder": 900}}]}
    ]
  }
}
