{
  "name": "DiscoBomb_red",
  "root": {
    "children": [
      {
        "name": "Ring",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sprite": "Texture/Chips/disco_ring_red",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
