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
              "sprite": "Texture/Effects/disco_spark",
              "sortingOrder": 0
            }
          }
        ]
      }
    ]
  }
}
