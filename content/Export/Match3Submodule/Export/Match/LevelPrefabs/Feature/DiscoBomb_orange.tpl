{
  "name": "DiscoBomb_orange",
  "root": {
    "children": [
      {
        "name": "Ring",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sprite": "Texture/Chips/disco_ring_orange",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
