{
  "name": "ColorBox",
  "root": {
    "components": [
      {"type": "ColorBox", "fields": {"layerObjects": ["Icon/layers/box1", "Icon/layers/box2", "Icon/layers/box3"]}},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Flashing", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipFlashing", "Anim/Chip/ChipDestroying",
                  "Anim/Chip/ChipPressed"],
        "lengths": [0.3, 0.25, 0.8, 0.3, 0.25],
        "loops": [0, 0, 1, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "children": [
        {"name": "layers", "children": [
          {"name": "box1", "active": false, "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/color_box_1"}},
            {"type": "SetSpriteColor", "fields": {"target": 0, "action": 0}}]},
          {"name": "box2", "active": false, "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/color_box_2"}},
            {"type": "SetSpriteColor", "fields": {"target": 0, "action": 0}}]},
          {"name": "box3", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/color_box_3"}},
            {"type": "SetSpriteColor", "fields": {"target": 0, "action": 0}}]}
        ]},
        {"name": "RealIcon", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/color_box_mark"}},
          {"type": "SetSpriteColor", "fields": {"target": 0, "action": 0}}]}
      ]}
    ]
  }
}
