{
  "name": "RainbowSheep",
  "root": {
    "components": [
      {"type": "RainbowSheep", "fields": {"layerObjects": ["Icon/layers/sheep1", "Icon/layers/sheep2", "Icon/layers/sheep3"]}},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipDestroying", "Anim/Chip/ChipPressed"],
        "lengths": [0.3, 0.25, 0.3, 0.25],
        "loops": [0, 0, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "children": [
        {"name": "layers", "children": [
          {"name": "sheep1", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/rainbow_sheep_1"}}], "active": false},
          {"name": "sheep2", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/rainbow_sheep_2"}}], "active": false},
          {"name": "sheep3", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/rainbow_sheep_3"}}]}
        ]}
      ]}
    ]
  }
}
