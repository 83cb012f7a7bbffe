{
  "name": "Effect_SheepWool",
  "root": {
    "children": [
      {"name": "burst", "components": [
        {"type": "SpriteRenderer", "fields": {"sortingLayer": "FightEffect", "sprite": "Texture/Effects/fx_wool_puff", "sortingOrder": 900}}]},
      {"name": "lizi", "components": [{"type": "ParticleSystem", "fields": {"sortingLayer": "FightEffect", "sortingOrder": 900}}]}
    ]
  }
}
