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
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/discolor_unknown"}},
        {"type": "SetSpriteColor", "fields": {"target": 0, "action": 1,
          "spriteColors": [0, 1, 2, 3, 4, 5, 100],
          "spriteNames": ["Texture/Pieces/discolor_red", "Texture/Pieces/discolor_green", "Texture/Pieces/discolor_blue",
                          "Texture/Pieces/discolor_yellow", "Texture/Pieces/discolor_purple", "Texture/Pieces/discolor_orange",
                          "Texture/Pieces/discolor_unknown"]}}
      ]}
    ]
  }
}
