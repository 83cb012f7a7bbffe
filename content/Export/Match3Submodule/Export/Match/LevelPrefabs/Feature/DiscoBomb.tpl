{
  "name": "DiscoBomb",
  "root": {
    "components": [
      {"type": "NodeGrayBomb", "fields": {"mixingPriority": 1}},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Landing", "Landing2", "Destroying", "Add"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipLanding", "Anim/Chip/ChipLanding2",
                  "Anim/Chip/ChipDestroying", "Anim/Chip/ChipAdd"],
        "lengths": [0.3, 0.25, 0.2, 0.3, 0.3, 0.5],
        "loops": [0, 0, 0, 0, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/disco"}}]}
    ]
  }
}
