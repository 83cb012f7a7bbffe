{
  "name": "Effect_BonusFly",
  "root": {
    "children": [
      {"name": "Sprite", "scale": [0.8, 0.8, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Effects/bonus_fly", "sortingOrder": 900}}]},
      {"name": "trail", "components": [{"type": "TrailRenderer", "fields": {"time": 0.25}}]}
    ]
  }
}
