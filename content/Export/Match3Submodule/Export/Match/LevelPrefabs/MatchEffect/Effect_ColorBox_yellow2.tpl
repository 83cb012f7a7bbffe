{
 "name": "Effect_ColorBox_yellow2",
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
       "sprite": "Texture/Effects/fx_color_box_yellow",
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
