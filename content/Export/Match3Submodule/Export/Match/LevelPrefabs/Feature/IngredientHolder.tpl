{
  "name": "IngredientHolder",
  "root": {
    "components": [{"type": "IngredientHolder"}],
    "children": [
      {"name": "Icon", "position": [0, -0.36, 0], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/ingredient_exit"}}
      ]}
    ]
  }
}
