{
  "name": "DiscoBomb_green",
  "root": {
    "children": [
      {
        "name": "Ring",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sprite": "Texture/Chips/disco_ring_green",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
