{
  "name": "Effect_MixCrossBig",
  "root": {
    "children": [
      {
        "name": "Sprite",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sprite": "Texture/Effects/mix_cross_big",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
