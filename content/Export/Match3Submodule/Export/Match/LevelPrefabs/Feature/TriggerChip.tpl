{
  "name": "TriggerChip",
  "root": {
    "components": [
      {"type": "TriggerChip", "fields": {"triggerAnima": "Icon"}},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipDestroying", "Anim/Chip/ChipLayerDown"],
        "lengths": [0.3, 0.25, 0.3, 0.3],
        "loops": [0, 0, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "components": [
        {"type": "ClipAnimator", "fields": {
          "states": ["Idle", "Trigger"],
          "clips": ["", "TriggerChip"],
          "lengths": [0, 0.5],
          "loops": [0, 0],
          "nextStates": ["", "Idle"],
          "defaultState": "Idle"}}
      ], "children": [
        {"name": "RealIcon", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/trigger_chip"}}]}
      ]}
    ]
  }
}
