{
  "name": "Effect_DiscoCore",
  "root": {
    "children": [
      {
        "name": "Colors",
        "children": [
          {
            "name": "red",
            "components": [
              {
                "type": "SpriteRenderer",
                "fields": {
                  "sortingLayer": "FightEffect",
                  "sprite": "Texture/Effects/disco_glow_red",
                  "sortingOrder": 0
                }
              }
            ],
            "active": false
          },
          {
            "name": "green",
            "components": [
              {
                "type": "SpriteRenderer",
                "fields": {
                  "sortingLayer": "FightEffect",
                  "sprite": "Texture/Effects/disco_glow_green",
                  "sortingOrder": 0
                }
              }
            ],
            "active": false
          },
          {
            "name": "blue",
            "components": [
              {
                "type": "SpriteRenderer",
                "fields": {
                  "sortingLayer": "FightEffect",
                  "sprite": "Texture/Effects/disco_glow_blue",
                  "sortingOrder": 0
                }
              }
            ],
            "active": false
          },
          {
            "name": "yellow",
            "components": [
              {
                "type": "SpriteRenderer",
                "fields": {
                  "sortingLayer": "FightEffect",
                  "sprite": "Texture/Effects/disco_glow_yellow",
                  "sortingOrder": 0
                }
              }
            ],
            "active": false
          },
          {
            "name": "purple",
            "components": [
              {
                "type": "SpriteRenderer",
                "fields": {
                  "sortingLayer": "FightEffect",
                  "sprite": "Texture/Effects/disco_glow_purple",
                  "sortingOrder": 0
                }
              }
            ],
            "active": false
          },
          {
            "name": "orange",
            "components": [
              {
                "type": "SpriteRenderer",
                "fields": {
                  "sortingLayer": "FightEffect",
                  "sprite": "Texture/Effects/disco_glow_orange",
                  "sortingOrder": 0
                }
              }
            ],
            "active": false
          }
        ]
      }
    ]
  }
}
