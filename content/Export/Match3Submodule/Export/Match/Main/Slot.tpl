{
  "name": "Slot",
  "root": {
    "components": [
      {"type": "Slot", "fields": {"highlight": {"node": "Highlight", "type": "SetSpriteColor"}, "gravity": true}},
      {"type": "BoxCollider2D", "fields": {"size": [0.77, 0.77]}},
      {"type": "ContentAnimator", "fields": {
        "names": ["Highlight", "Unlight"],
        "clips": ["Anim/Slot/SlotHighlight", "Anim/Slot/SlotUnlight"],
        "lengths": [0.6, 0.3], "loops": [1, 0]}}
    ],
    "children": [
      {"name": "Highlight", "active": false, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Texture/Board/slot_highlight"}},
        {"type": "SetSpriteColor", "fields": {"target": 0, "action": 0}}
      ]}
    ]
  }
}
