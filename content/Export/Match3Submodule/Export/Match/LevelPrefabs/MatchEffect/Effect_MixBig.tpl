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
              "sortingLayer": "FightEffect",
              "sprite": "Texture/Effects/mix_big",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
