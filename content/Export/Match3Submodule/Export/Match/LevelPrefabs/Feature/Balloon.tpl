{
  "name": "Balloon",
  "root": {
    "components": [
      {"type": "BalloonChip", "fields": {"layerObjects": ["Icon/layers/balloon1", "Icon/layers/balloon2", "Icon/layers/balloon3"]}},
      {"type": "ContentSound"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Landing", "Landing2", "Flashing", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipLanding", "Anim/Chip/ChipLanding2",
                  "Anim/Chip/ChipFlashing", "Anim/Chip/ChipDestroying", "Anim/Chip/ChipPressed"],
        "lengths": [0.3, 0.25, 0.2, 0.3, 0.8, 0.3, 0.25],
        "loops": [0, 0, 0, 0, 1, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "children": [
        {"name": "layers", "children": [
          {"name": "balloon1", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/balloon_1"}}]},
          {"name": "balloon2", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/balloon_2"}}]},
          {"name": "balloon3", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/balloon_3"}}]}
        ]}
      ]}
    ]
  }
}
