{
  "name": "ColorBalloon",
  "root": {
    "components": [
      {"type": "ColorBalloon"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Landing", "Landing2", "Flashing", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipLanding", "Anim/Chip/ChipLanding2",
                  "Anim/Chip/ChipFlashing", "Anim/Chip/ChipDestroying", "Anim/Chip/ChipPressed"],
        "lengths": [0.3, 0.25, 0.2, 0.3, 0.8, 0.3, 0.25],
        "loops": [0, 0, 0, 0, 1, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/color_balloon"}},
        {"type": "SetSpriteColor", "fields": {"target": 0, "action": 0}}
      ]},
      {"name": "Shine", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/color_balloon_shine"}}]}
    ]
  }
}
