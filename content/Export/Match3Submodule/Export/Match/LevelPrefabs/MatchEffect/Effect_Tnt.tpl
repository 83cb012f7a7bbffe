{
 "name": "Effect_Tnt",
 "root": {
  "children": [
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
     3.2,
     3.2,
     1
    ]
   },
   {
    "name": "tnt",
    "components": [
     {
      "type": "SpriteRenderer",
      "fields": {
       "sprite": "Match3Submodule/Export/Texture/public/goods_tnt",
       "sortingOrder": 910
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
       "sortingOrder": 900
      }
     }
    ]
   }
  ]
 }
}
