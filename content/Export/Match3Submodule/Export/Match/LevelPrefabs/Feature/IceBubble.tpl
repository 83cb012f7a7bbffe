{
  "name": "IceBubble",
  "root": {
    "components": [
      {"type": "IceBubble", "fields": {"layerObjects": ["Icon/layers/ice1", "Icon/layers/ice2", "Icon/layers/ice3"]}},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipDestroying", "Anim/Chip/ChipLayerDown"],
        "lengths": [0.3, 0.25, 0.3, 0.3],
        "loops": [0, 0, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "children": [
        {"name": "layers", "children": [
          {"name": "ice1", "active": false, "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/ice_1", "sortingOrder": 5}}]},
          {"name": "ice2", "active": false, "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/ice_2", "sortingOrder": 5}}]},
          {"name": "ice3", "active": false, "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Pieces/ice_3", "sortingOrder": 5}}]}
        ]}
      ]}
    ]
  }
}
