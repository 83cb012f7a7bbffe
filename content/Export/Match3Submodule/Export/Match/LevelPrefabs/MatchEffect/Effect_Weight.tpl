{
 "name": "Effect_Weight",
 "root": {
  "children": [
   {
    "name": "line",
    "components": [
     {
      "type": "SpriteRenderer",
      "fields": {
       "sprite": "Texture/Chips/fx_rocket_trail_v",
       "sortingOrder": 900
      }
     }
    ],
    "position": [
     0,
     4.3,
     0
    ],
    "scale": [
     1.4,
     3.6,
     1
    ]
   },
   {
    "name": "weight",
    "components": [
     {
      "type": "SpriteRenderer",
      "fields": {
       "sprite": "Match3Submodule/Export/Texture/public/goods_weight",
       "sortingOrder": 910
      }
     }
    ]
   },
   {
    "name": "trail",
    "components": [
     {
      "type": "TrailRenderer",
      "fields": {
       "time": 0.3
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
