{
  "name": "Effect_FrontBooster",
  "root": {
    "children": [
      {"name": "Sprite", "scale": [1.4, 1.4, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Effects/front_booster", "sortingOrder": 900}}]}
    ]
  }
}
