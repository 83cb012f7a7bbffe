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
          "defaultState": "Idle",
          "clipTracks": ["TriggerChip||scale|0:1 0.12:1.3 0.3:0.92 0.5:1",
                         "TriggerChip||rotation|0:0 0.1:-15 0.2:15 0.32:-8 0.42:4 0.5:0"]}}
      ], "children": [
        {"name": "RealIcon", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/trigger_chip"}}]}
      ]}
    ]
  }
}
