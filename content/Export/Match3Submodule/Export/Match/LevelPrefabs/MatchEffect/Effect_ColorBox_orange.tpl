{
 "name": "Effect_ColorBox_orange",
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
       "sprite": "Texture/Effects/fx_color_box_orange",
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
