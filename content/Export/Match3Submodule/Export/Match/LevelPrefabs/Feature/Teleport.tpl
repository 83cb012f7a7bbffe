{
  "name": "Teleport",
  "root": {
    "components": [
      {"type": "Teleport", "fields": {"enter": "enter", "exit": "exit"}}
    ],
    "children": [
      {"name": "enter", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/teleport_enter", "sortingOrder": -1}}]},
      {"name": "exit", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/teleport_exit", "sortingOrder": -1}}]}
    ]
  }
}
