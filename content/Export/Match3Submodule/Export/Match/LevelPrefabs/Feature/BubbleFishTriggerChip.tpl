{
  "name": "BubbleFishTriggerChip",
  "root": {
    "components": [
      {"type": "BubbleFishTriggerChip"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed"],
        "lengths": [0.3, 0.25],
        "loops": [0, 0]}}
    ],
    "children": [
      {"name": "Zhangyu", "children": [
        {"name": "shenti", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/bubble_fish"}}],
         "children": [
          {"name": "Z02", "active": false, "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/bubble_fish_aim"}}]},
          {"name": "Yan02", "active": false, "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/bubble_fish_end"}}]}
        ]}
      ]}
    ]
  }
}
