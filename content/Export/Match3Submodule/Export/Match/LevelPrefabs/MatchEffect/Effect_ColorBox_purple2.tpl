{
 "name": "Effect_ColorBox_purple2",
 "root": {
  "children": [
   {
    "name": "burst",
    "scale": [
     1.0,
     1.0,
     1
    ],
    "components": [
     {
      "type": "SpriteRenderer",
      "fields": {
       "sortingLayer": "FightEffect",
       "sprite": "Texture/Effects/fx_color_box_purple",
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
