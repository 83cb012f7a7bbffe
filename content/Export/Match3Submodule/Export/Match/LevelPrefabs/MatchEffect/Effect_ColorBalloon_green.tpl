{
 "name": "Effect_ColorBalloon_green",
 "root": {
  "children": [
   {
    "name": "burst",
    "scale": [
     1.4,
     1.4,
     1
    ],
    "components": [
     {
      "type": "SpriteRenderer",
      "fields": {
       "sortingLayer": "FightEffect",
       "sprite": "Texture/Effects/fx_balloon_pop_green",
       "sortingOrder": 900
      }
     }
    ]
   },
   {
    "name": "lizi",
    "components": [
     {
      "type": "ParticleSystem",
      "fields": {
       "sortingLayer": "FightEffect",
       "sortingOrder": 900
      }
     }
    ]
   }
  ]
 }
}
