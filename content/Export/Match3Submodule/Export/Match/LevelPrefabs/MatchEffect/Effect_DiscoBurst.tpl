{
  "name": "Effect_DiscoBurst",
  "root": {
    "children": [
      {
        "name": "Sprite",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sortingLayer": "FightEffect",
              "sprite": "Texture/Effects/disco_burst",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
