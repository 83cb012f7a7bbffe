{
  "name": "DiscoBomb_purple",
  "root": {
    "children": [
      {
        "name": "Ring",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sprite": "Texture/Chips/disco_ring_purple",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
