{
  "name": "Effect_BonusBlast",
  "root": {
    "children": [
      {"name": "Sprite", "scale": [1.6, 1.6, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Effects/bonus_blast", "sortingOrder": 900}}]}
    ]
  }
}
