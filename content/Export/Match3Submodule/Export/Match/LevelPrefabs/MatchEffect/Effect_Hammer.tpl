{
 "name": "Effect_Hammer",
 "root": {
  "children": [
   {
    "name": "hammer",
    "components": [
     {
      "type": "SpriteRenderer",
      "fields": {
       "sprite": "Match3Submodule/Export/Texture/public/goods_hammer",
       "sortingOrder": 910
      }
     }
    ],
    "scale": [
     1.2,
     1.2,
     1
    ]
   },
   {
    "name": "blast",
    "components": [
     {
      "type": "SpriteRenderer",
      "fields": {
       "sprite": "Texture/Chips/fx_bomb_blast",
       "sortingOrder": 900
      }
     }
    ],
    "scale": [
     1.2,
     1.2,
     1
    ]
   },
   {
    "name": "lizi",
    "components": [
     {
      "type": "ParticleSystem",
      "fields": {
       "sortingOrder": 900
      }
     }
    ]
   }
  ]
 }
}
