{
  "name": "Effect_SlimeBreak",
  "root": {
    "children": [
      {"name": "splash", "scale": [1.6, 1.6, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sortingLayer": "FightEffect", "sprite": "Texture/Effects/slime_splash", "sortingOrder": 900}}]},
      {"name": "lizi", "components": [{"type": "ParticleSystem", "fields": {"sortingLayer": "FightEffect", "sortingOrder": 900}}]}
    ]
  }
}
