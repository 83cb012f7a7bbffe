{
  "name": "Effect_SlimeSpread",
  "root": {
    "children": [
      {"name": "splash", "scale": [1.3, 1.3, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sortingLayer": "FightEffect", "sprite": "Texture/Effects/slime_splash", "sortingOrder": 900}}]}
    ]
  }
}
