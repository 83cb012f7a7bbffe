{
  "name": "DiscoBomb_yellow",
  "root": {
    "children": [
      {
        "name": "Ring",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sprite": "Texture/Chips/disco_ring_yellow",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
