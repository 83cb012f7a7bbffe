{
  "name": "ObstacleIce-FX",
  "root": {
    "children": [
      {"name": "burst", "components": [
        {"type": "SpriteRenderer", "fields": {"sortingLayer": "FightEffect", "sprite": "Texture/Effects/fx_ice_shards", "sortingOrder": 900}}]}
    ]
  }
}
