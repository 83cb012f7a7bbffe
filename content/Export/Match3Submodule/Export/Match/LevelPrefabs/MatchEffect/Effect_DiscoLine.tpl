{
  "name": "Effect_DiscoLine",
  "root": {
    "children": [
      {
        "name": "Line",
        "components": [
          {
            "type": "SpriteRenderer",
            "fields": {
              "sortingLayer": "FightEffect",
              "sprite": "Texture/Effects/disco_line",
              "sortingOrder": 0
            }
          }
        ],
        "position": [
          0,
          1.37,
          0
        ]
      }
    ]
  }
}
