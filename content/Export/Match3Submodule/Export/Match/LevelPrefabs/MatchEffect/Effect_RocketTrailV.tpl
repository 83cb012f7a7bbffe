{
  "name": "Effect_RocketTrailV",
  "root": {
    "children": [
      {"name": "line", "scale": [1, 3.6, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sortingLayer": "FightEffect", "sprite": "Texture/Chips/fx_rocket_trail_v", "sortingOrder": 900}}]},
      {"name": "trail", "components": [{"type": "TrailRenderer", "fields": {"time": 0.3}}]},
      {"name": "lizi", "components": [{"type": "ParticleSystem", "fields": {"sortingLayer": "FightEffect", "sortingOrder": 900}}]}
    ]
  }
}
