{
  "name": "Shell",
  "root": {
    "components": [
      {"type": "Shell"},
      {"type": "ContentAnimator", "fields": {
        "names": ["Awake", "Pressed", "Landing", "Landing2", "Destroying", "LayerDown"],
        "clips": ["Anim/Chip/ChipAwake", "Anim/Chip/ChipPressed", "Anim/Chip/ChipLanding", "Anim/Chip/ChipLanding2",
                  "Anim/Chip/ChipDestroying", "Anim/Chip/ChipLayerDown"],
        "lengths": [0.3, 0.25, 0.2, 0.3, 0.3, 0.3],
        "loops": [0, 0, 0, 0, 0, 0]}}
    ],
    "children": [
      {"name": "Icon", "children": [{"name": "RealIcon"}]},
      {"name": "closeLayers", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/shell_closed"}}]},
      {"name": "openLayers", "active": false, "children": [
        {"name": "shellOpen_appear", "active": false, "components": [
          {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/shell_half"}},
          {"type": "ClipAnimator", "fields": {"states": ["New State", "shellOpen_appear"], "lengths": [0, 0.25], "loops": [0, 0], "defaultState": "New State",
          "clipTracks": ["shellOpen_appear||scale|0:0.6 0.15:1.1 0.25:1", "shellOpen_appear||alpha|0:0.2 0.12:1"]}}]},
        {"name": "shellOpen_loop", "active": false, "components": [
          {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/shell_open"}},
          {"type": "ClipAnimator", "fields": {"states": ["New State", "shellOpen_loop"], "lengths": [0, 1.0], "loops": [0, 1], "defaultState": "New State",
          "clipTracks": ["shellOpen_loop||scale|0:1 0.5:1.06 1:1", "shellOpen_loop||rotation|0:0 0.25:-3 0.75:3 1:0"]}}]},
        {"name": "shellOpen_close", "active": false, "components": [
          {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/shell_half"}},
          {"type": "ClipAnimator", "fields": {"states": ["New State", "shellOpen_close"], "lengths": [0, 0.25], "loops": [0, 0], "defaultState": "New State",
          "clipTracks": ["shellOpen_close||scaleY|0:1 0.25:0.55", "shellOpen_close||alpha|0:1 0.25:0.3"]}}]}
      ]}
    ]
  }
}
