{
  "name": "PearlChip",
  "root": {
    "components": [
      {"type": "PearlChip"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Landing", "Landing2", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipLanding", "Anim/Chip/ChipLanding2",
                  "Anim/Chip/ChipDestroying", "Anim/Chip/ChipLayerDown"],
        "lengths": [0.3, 0.25, 0.2, 0.3, 0.3, 0.3],
        "loops": [0, 0, 0, 0, 0, 0]}}
    ],
    "children": [
      {"name": "openLayer", "active": false, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/pearl_open"}}]},
      {"name": "closeLayer", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/pearl_closed"}}]}
    ]
  }
}
