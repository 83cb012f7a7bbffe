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
              "sortingLayer": "FightEffect",
              "sprite": "Texture/Effects/mix_cross_big",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
