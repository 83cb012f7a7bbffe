{
 "name": "Egg",
 "root": {
  "components": [
   {
    "type": "Egg",
    "fields": {
     "layerObjects": [
      "Icon/layers/box1",
      "Icon/layers/box2"
     ],
     "colorList": [
      "Texture/Pieces/egg_cracked_red",
      "Texture/Pieces/egg_cracked_green",
      "Texture/Pieces/egg_cracked_blue",
      "Texture/Pieces/egg_cracked_yellow",
      "Texture/Pieces/egg_cracked_purple",
      "Texture/Pieces/egg_cracked_orange"
     ]
    }
   },
   {
    "type": "ContentAnimator",
    "fields": {
     "names": [
      "Awake",
      "Pressed",
      "Landing",
      "Landing2",
      "Flashing",
      "Destroying",
      "LayerDown"
     ],
     "clips": [
      "Anim/Chip/ChipAwake",
      "Anim/Chip/ChipPressed",
      "Anim/Chip/ChipLanding",
      "Anim/Chip/ChipLanding2",
      "Anim/Chip/ChipFlashing",
      "Anim/Chip/ChipDestroying",
      "Anim/Chip/ChipPressed"
     ],
     "lengths": [
      0.3,
      0.25,
      0.2,
      0.3,
      0.8,
      0.3,
      0.25
     ],
     "loops": [
      0,
      0,
      0,
      0,
      1,
      0,
      0
     ]
    }
   }
  ],
  "children": [
   {
    "name": "Icon",
    "children": [
     {
      "name": "RealIcon",
      "components": [
       {
        "type": "SpriteRenderer"
       }
      ]
     },
     {
      "name": "layers",
      "children": [
       {
        "name": "box1",
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/egg_cracked"
          }
         }
        ],
        "active": false
       },
       {
        "name": "box2",
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/egg_whole"
          }
         }
        ]
       }
      ],
      "scale": [
       1.3,
       1.3,
       1
      ]
     }
    ]
   }
  ]
 }
}
