{
  "name": "Effect_MixBig",
  "root": {
    "children": [
      {
        "name": "Sprite",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sprite": "Texture/Effects/mix_big",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
