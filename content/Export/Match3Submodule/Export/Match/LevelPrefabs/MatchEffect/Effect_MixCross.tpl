{
  "name": "Effect_MixCross",
  "root": {
    "children": [
      {
        "name": "Sprite",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sortingLayer": "FightEffect",
              "sprite": "Texture/Effects/mix_cross",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
