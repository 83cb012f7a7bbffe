{
  "name": "SimpleChip",
  "root": {
    "components": [
      {"type": "SimpleChip"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Landing", "Landing2", "Flashing", "Destroying", "Unpress", "Press", "ChipColor",
                  "NodeGrayFlashing"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipLanding", "Anim/Chip/ChipLanding2",
                  "Anim/Chip/ChipFlashing", "Anim/Chip/ChipDestroying", "Anim/Chip/ChipUnpress", "Anim/Chip/ChipPress",
                  "Anim/Chip/ChipColor", "Anim/Chip/NodeGrayFlashing"],
        "lengths": [0.3, 0.25, 0.2, 0.3, 0.8, 0.3, 0.15, 0.15, 1.0, 0.3],
        "loops": [0, 0, 0, 0, 1, 0, 0, 0, 1, 0]}}
    ],
    "children": [
      {"name": "Icon", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/chip_red"}},
        {"type": "SetSpriteColor", "fields": {"target": 0, "action": 1,
          "spriteColors": [0, 1, 2, 3, 4, 5],
          "spriteNames": ["Texture/Chips/chip_red", "Texture/Chips/chip_green", "Texture/Chips/chip_blue",
                          "Texture/Chips/chip_yellow", "Texture/Chips/chip_purple", "Texture/Chips/chip_orange"]}},
        {"type": "SpriteHelper"}
      ]}
    ]
  }
}
