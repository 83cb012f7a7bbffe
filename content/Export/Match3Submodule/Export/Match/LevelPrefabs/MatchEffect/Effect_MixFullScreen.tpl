{
  "name": "Effect_MixFullScreen",
  "root": {
    "children": [
      {
        "name": "Sprite",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sortingLayer": "FightEffect",
              "sprite": "Texture/Effects/mix_full_screen",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
