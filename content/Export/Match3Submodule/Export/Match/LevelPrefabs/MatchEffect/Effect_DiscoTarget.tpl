{
  "name": "Effect_DiscoTarget",
  "root": {
    "children": [
      {
        "name": "Sprite",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sortingLayer": "FightEffect",
              "sprite": "Texture/Effects/disco_target",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
