{
  "name": "Slime",
  "root": {
    "components": [
      {"type": "Slime"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Flashing", "Destroying"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipFlashing", "Anim/Chip/ChipDestroying"],
        "lengths": [0.3, 0.25, 0.8, 0.3],
        "loops": [0, 0, 1, 0]}}
    ],
    "children": [
      {"name": "Icon", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/slime"}}]}
    ]
  }
}
