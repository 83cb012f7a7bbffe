{
 "name": "SodaBottleSameColor",
 "root": {
  "components": [
   {
    "type": "SodaBottleSameColor"
   },
   {
    "type": "ContentAnimator",
    "fields": {
     "names": [
      "Awake",
      "Pressed",
      "Destroying",
      "LayerDown"
     ],
     "clips": [
      "Anim/Chip/ChipAwake",
      "Anim/Chip/ChipPressed",
      "Anim/Chip/ChipDestroying",
      "Anim/Chip/ChipPressed"
     ],
     "lengths": [
      0.3,
      0.25,
      0.3,
      0.25
     ],
     "loops": [
      0,
      0,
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
         "sprite": "Texture/Pieces/soda_crate",
         "sortingOrder": 1
        }
       }
      ]
     },
     {
      "name": "layers",
      "children": []
     },
     {
      "name": "templates",
      "active": false,
      "children": [
       {
        "name": "Bottle_Red",
        "position": [
         0.0,
         0.06,
         0
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/soda_bottle_red",
           "sortingOrder": 5
          }
         }
        ]
       },
       {
        "name": "Bottle_Green",
        "position": [
         0.0,
         0.06,
         0
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/soda_bottle_green",
           "sortingOrder": 5
          }
         }
        ]
       },
       {
        "name": "Bottle_Blue",
        "position": [
         0.0,
         0.06,
         0
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/soda_bottle_blue",
           "sortingOrder": 5
          }
         }
        ]
       },
       {
        "name": "Bottle_Yellow",
        "position": [
         0.0,
         0.06,
         0
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/soda_bottle_yellow",
           "sortingOrder": 5
          }
         }
        ]
       },
       {
        "name": "Bottle_Purple",
        "position": [
         0.0,
         0.06,
         0
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/soda_bottle_purple",
           "sortingOrder": 5
          }
         }
        ]
       },
       {
        "name": "Bottle_Orange",
        "position": [
         0.0,
         0.06,
         0
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/soda_bottle_orange",
           "sortingOrder": 5
          }
         }
        ]
       }
      ]
     }
    ]
   }
  ]
 }
}
