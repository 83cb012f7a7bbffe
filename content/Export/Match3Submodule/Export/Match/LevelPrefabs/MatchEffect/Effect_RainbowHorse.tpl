{
  "name": "Effect_RainbowHorse",
  "root": {
    "children": [
      {"name": "burst", "components": [
        {"type": "SpriteRenderer", "fields": {"sortingLayer": "FightEffect", "sprite": "Texture/Effects/fx_rainbow_burst", "sortingOrder": 900}}]},
      {"name": "lizi", "components": [{"type": "ParticleSystem", "fields": {"sortingLayer": "FightEffect", "sortingOrder": 900}}]}
    ]
  }
}
