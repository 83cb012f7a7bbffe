{
  "name": "Effect_RocketTrail",
  "root": {
    "children": [
      {"name": "line", "scale": [3.6, 1, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sortingLayer": "FightEffect", "sprite": "Texture/Chips/fx_rocket_trail_h", "sortingOrder": 900}}]},
      {"name": "trail", "components": [{"type": "TrailRenderer", "fields": {"time": 0.3}}]},
      {"name": "lizi", "components": [{"type": "ParticleSystem", "fields": {"sortingLayer": "FightEffect", "sortingOrder": 900}}]}
    ]
  }
}
