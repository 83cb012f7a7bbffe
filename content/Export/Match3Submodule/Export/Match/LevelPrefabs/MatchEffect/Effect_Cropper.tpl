{
 "name": "Effect_Cropper",
 "root": {
  "children": [
   {
    "name": "line",
    "components": [
     {
      "type": "SpriteRenderer",
      "fields": {
       "sprite": "Texture/Chips/fx_rocket_trail_h",
       "sortingOrder": 900
      }
     }
    ],
    "position": [
     4.3,
     0,
     0
    ],
    "scale": [
     3.6,
     1.4,
     1
    ]
   },
   {
    "name": "cropper",
    "components": [
     {
      "type": "SpriteRenderer",
      "fields": {
       "sprite": "Match3Submodule/Export/Texture/public/goods_cropper",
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
