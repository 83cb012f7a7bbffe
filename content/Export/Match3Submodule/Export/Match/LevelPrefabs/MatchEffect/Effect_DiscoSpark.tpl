{
  "name": "Effect_DiscoSpark",
  "root": {
    "children": [
      {
        "name": "Sprite",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sortingLayer": "FightEffect",
              "sprite": "Texture/Effects/disco_spark",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
