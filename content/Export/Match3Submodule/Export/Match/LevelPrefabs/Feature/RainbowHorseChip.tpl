{
  "name": "RainbowHorseChip",
  "root": {
    "components": [
      {"type": "RainbowHorseChip"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Landing", "Landing2", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipLanding", "Anim/Chip/ChipLanding2",
                  "Anim/Chip/ChipDestroying", "Anim/Chip/ChipLayerDown"],
        "lengths": [0.3, 0.25, 0.2, 0.3, 0.3, 0.3],
        "loops": [0, 0, 0, 0, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "children": [
        {"name": "RealIcon", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/rainbow_horse"}}]}
      ]}
    ]
  }
}
