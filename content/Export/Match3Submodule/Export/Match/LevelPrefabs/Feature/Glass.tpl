{
  "name": "Glass",
  "root": {
    "components": [
      {"type": "Glass", "fields": {
        "sprites": ["Texture/Pieces/glass_frame_1", "Texture/Pieces/glass_frame_2", "Texture/Pieces/glass_frame_3"],
        "glasses": ["Texture/Pieces/glass_1", "Texture/Pieces/glass_2", "Texture/Pieces/glass_3"],
        "renderer": "Icon/frame", "glass": "Icon/pane"}},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipDestroying", "Anim/Chip/ChipLayerDown"],
        "lengths": [0.3, 0.25, 0.3, 0.3],
        "loops": [0, 0, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "children": [
        {"name": "frame", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/glass_frame_3", "sortingOrder": 4}}]},
        {"name": "pane", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/glass_3", "sortingOrder": 5}}]}
      ]}
    ]
  }
}
