{
  "name": "GameStartPanel",
  "root": {
    "components": [
      {"type": "Rect", "fields": {"minAnchor": [0, 0], "maxAnchor": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "GameStartPanel"}
    ],
    "children": [
      {"name": "root", "components": [{"type": "Rect", "fields": {"minAnchor": [0.5, 0.5], "maxAnchor": [0.5, 0.5], "sizeDelta": [600, 400]}},
                                   {"type": "Image", "fields": {"hitTarget": true, "sprite": "Texture/UI/panel_small"}}]}
    ]
  }
}
