{
  "name": "LightGroup",
  "root": {
    "components": [
      {"type": "LightGroup"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Flashing", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipFlashing", "Anim/Chip/ChipDestroying",
                  "Anim/Chip/ChipPressed"],
        "lengths": [0.3, 0.25, 0.8, 0.3, 0.25],
        "loops": [0, 0, 1, 0, 0]}}
    ],
    "children": [
      {"name": "openLayer", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/light_on"}}]},
      {"name": "closeLayer", "active": false, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/light_off"}}]}
    ]
  }
}
