{
  "name": "DiscoBomb_blue",
  "root": {
    "children": [
      {
        "name": "Ring",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sprite": "Texture/Chips/disco_ring_blue",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
