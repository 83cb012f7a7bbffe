{
  "name": "Effect_ExtraMoves",
  "root": {
    "children": [
      {"name": "Sprite", "scale": [1.2, 1.2, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Effects/extra_moves", "sortingOrder": 900}}]}
    ]
  }
}
