{
 "name": "HoneyPot",
 "root": {
  "components": [
   {
    "type": "HoneyPot"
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
        "type": "SpriteRenderer",
        "fields": {
         "sprite": "Texture/Pieces/honey_pot"
        }
       }
      ],
      "scale": [
       1.15,
       1.15,
       1
      ]
     }
    ]
   }
  ]
 }
}
