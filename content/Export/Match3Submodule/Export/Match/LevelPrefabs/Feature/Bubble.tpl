{
  "name": "Bubble",
  "root": {
    "components": [
      {"type": "Bubble"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipDestroying", "Anim/Chip/ChipLayerDown"],
        "lengths": [0.3, 0.25, 0.3, 0.3],
        "loops": [0, 0, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/bubble", "sortingOrder": 5}}]}
    ]
  }
}
