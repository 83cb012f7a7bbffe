{
  "name": "BigIngredient",
  "root": {
    "components": [
      {"type": "BigIngredientChip"},
      {"type": "ContentSound"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Landing", "Landing2", "Destroying"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipLanding", "Anim/Chip/ChipLanding2",
                  "Anim/Chip/ChipDestroying"],
        "lengths": [0.3, 0.25, 0.2, 0.3, 0.4],
        "loops": [0, 0, 0, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "position": [0.48, -0.48, 0], "children": [
        {"name": "RealIcon", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/big_ingredient"}}]}
      ]}
    ]
  }
}
