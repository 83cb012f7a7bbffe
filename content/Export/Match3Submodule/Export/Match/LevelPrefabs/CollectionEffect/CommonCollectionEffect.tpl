{
  "name": "CommonCollectionEffect",
  "root": {
    "components": [
      {"type": "CommonCollectionEffect", "fields": {"speed": [1.5, 2.0], "offsetDistace": [0.5, 1.5], "offsetAngle": [-60, 60]}},
      {"type": "TrailRenderer", "fields": {"time": 0.2}}
    ],
    "children": [
      {"name": "Head", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Texture/Chips/fx_strike", "sortingOrder": 950}}]},
      {"name": "OnAwake", "active": false},
      {"name": "OnDeath", "active": false}
    ]
  }
}
