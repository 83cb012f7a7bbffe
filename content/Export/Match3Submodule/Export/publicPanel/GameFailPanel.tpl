{
  "name": "GameFailPanel",
  "root": {
    "components": [
      {"type": "Rect", "fields": {"minAnchor": [0, 0], "maxAnchor": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "GameFailPanel"}
    ],
    "children": [
      {"name": "root", "components": [{"type": "Rect", "fields": {"minAnchor": [0.5, 0.5], "maxAnchor": [0.5, 0.5], "sizeDelta": [600, 400]}}]}
    ]
  }
}
