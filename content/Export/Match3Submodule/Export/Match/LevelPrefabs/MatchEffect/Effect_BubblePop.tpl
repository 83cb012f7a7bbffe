{
 "name": "Effect_BubblePop",
 "root": {
  "children": [
   {
    "name": "burst",
    "components": [
     {
      "type": "SpriteRenderer",
      "fields": {
       "sortingLayer": "FightEffect",
       "sprite": "Texture/Effects/fx_can_pop",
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
