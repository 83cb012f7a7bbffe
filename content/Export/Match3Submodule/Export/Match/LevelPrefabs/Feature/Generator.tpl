{
  "name": "Generator",
  "root": {
    "components": [{"type": "SlotGenerator"}],
    "children": [
      {"name": "Icon", "position": [0, 0.5, 0], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Board/generator"}}
      ]}
    ]
  }
}
