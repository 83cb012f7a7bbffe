{
  "name": "DiscolorElement",
  "root": {
    "components": [
      {"type": "DiscolorElement"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Landing", "Landing2", "Flashing", "Destroying"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipLanding", "Anim/Chip/ChipLanding2",
                  "Anim/Chip/ChipFlashing", "Anim/Chip/ChipDestroying"],
        "lengths": [0.3, 0.25, 0.2, 0.3, 0.8, 0.3],
        "loops": [0, 0, 0, 0, 1, 0]}}
    ],
    "children": [
      {"name": "Icon", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/discolor_unknown"}},
        {"type": "SetSpriteColor", "fields": {"target": 0, "action": 1,
          "spriteColors": [0, 1, 2, 3, 4, 5, 100],
          "spriteNames": ["Texture/Chips/discolor_red", "Texture/Chips/discolor_green", "Texture/Chips/discolor_blue",
                          "Texture/Chips/discolor_yellow", "Texture/Chips/discolor_purple", "Texture/Chips/discolor_orange",
                          "Texture/Chips/discolor_unknown"]}}
      ]}
    ]
  }
}
