{
  "name": "ChipPreview",
  "root": {
    "layer": 5,
    "children": [
      { "name": "Shadow", "position": [0, -0.1, 0], "scale": [1.1, 0.4] },
      { "name": "Chip", "children": [{ "name": "Shine", "active": false, "position": [0.2, 0.2] }] }
    ]
  }
}
