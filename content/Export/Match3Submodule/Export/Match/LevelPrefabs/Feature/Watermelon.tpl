{
 "name": "Watermelon",
 "root": {
  "components": [
   {
    "type": "Watermelon",
    "fields": {
     "layerObjects": [
      "Icon/layers/box1",
      "Icon/layers/box2",
      "Icon/layers/box3",
      "Icon/layers/box4"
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
           "sprite": "Texture/Pieces/watermelon_1"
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
           "sprite": "Texture/Pieces/watermelon_2"
          }
         }
        ],
        "active": false
       },
       {
        "name": "box3",
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/watermelon_3"
          }
         }
        ],
        "active": false
       },
       {
        "name": "box4",
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/watermelon_4"
          }
         }
        ]
       }
      ],
      "scale": [
       1.1,
       1.1,
       1
      ]
     }
    ]
   }
  ]
 }
}
