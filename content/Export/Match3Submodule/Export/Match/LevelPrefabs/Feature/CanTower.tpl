{
 "name": "CanTower",
 "root": {
  "components": [
   {
    "type": "CanTower",
    "fields": {
     "layerObjects": [
      "Icon/cans/can1",
      "Icon/cans/can2",
      "Icon/cans/can3",
      "Icon/cans/can4",
      "Icon/cans/can5",
      "Icon/cans/can6",
      "Icon/cans/can7",
      "Icon/cans/can8",
      "Icon/cans/can9"
     ]
    }
   }
  ],
  "children": [
   {
    "name": "Icon",
    "components": [
     {
      "type": "ClipAnimator",
      "fields": {
       "states": [
        "Idle",
        "Shake"
       ],
       "lengths": [
        0,
        0.3
       ],
       "loops": [
        0,
        0
       ],
       "nextStates": [
        "",
        "Idle"
       ],
       "defaultState": "Idle",
       "eventStates": [
        "Shake"
       ],
       "eventTimes": [
        1
       ],
       "eventNames": [
        "Act0"
       ],
       "transitionFrom": [
        "Idle"
       ],
       "transitionTo": [
        "Shake"
       ],
       "transitionParam": [
        "isShake"
       ],
       "transitionValue": [
        1
       ],
       "clipTracks": [
        "Shake||rotation|0:0 0.06:-7 0.12:7 0.18:-5 0.24:3 0.3:0",
        "Shake|cans|scaleY|0:1 0.08:0.9 0.18:1.06 0.3:1"
       ]
      }
     },
     {
      "type": "AnimEnd"
     }
    ],
    "children": [
     {
      "name": "RealIcon",
      "components": [
       {
        "type": "SpriteRenderer",
        "fields": {
         "sprite": "Texture/Pieces/can_tower_base"
        }
       }
      ]
     },
     {
      "name": "cans",
      "children": [
       {
        "name": "can1",
        "position": [
         -0.19,
         0.26,
         0
        ],
        "scale": [
         0.6,
         0.6,
         1
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/can",
           "sortingOrder": 9
          }
         }
        ]
       },
       {
        "name": "can2",
        "position": [
         0.19,
         0.26,
         0
        ],
        "scale": [
         0.6,
         0.6,
         1
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/can",
           "sortingOrder": 8
          }
         }
        ]
       },
       {
        "name": "can3",
        "position": [
         -0.38,
         -0.12,
         0
        ],
        "scale": [
         0.6,
         0.6,
         1
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/can",
           "sortingOrder": 7
          }
         }
        ]
       },
       {
        "name": "can4",
        "position": [
         0.0,
         -0.12,
         0
        ],
        "scale": [
         0.6,
         0.6,
         1
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/can",
           "sortingOrder": 6
          }
         }
        ]
       },
       {
        "name": "can5",
        "position": [
         0.38,
         -0.12,
         0
        ],
        "scale": [
         0.6,
         0.6,
         1
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/can",
           "sortingOrder": 5
          }
         }
        ]
       },
       {
        "name": "can6",
        "position": [
         -0.57,
         -0.5,
         0
        ],
        "scale": [
         0.6,
         0.6,
         1
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/can",
           "sortingOrder": 4
          }
         }
        ]
       },
       {
        "name": "can7",
        "position": [
         -0.19,
         -0.5,
         0
        ],
        "scale": [
         0.6,
         0.6,
         1
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/can",
           "sortingOrder": 3
          }
         }
        ]
       },
       {
        "name": "can8",
        "position": [
         0.19,
         -0.5,
         0
        ],
        "scale": [
         0.6,
         0.6,
         1
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/can",
           "sortingOrder": 2
          }
         }
        ]
       },
       {
        "name": "can9",
        "position": [
         0.57,
         -0.5,
         0
        ],
        "scale": [
         0.6,
         0.6,
         1
        ],
        "components": [
         {
          "type": "SpriteRenderer",
          "fields": {
           "sprite": "Texture/Pieces/can",
           "sortingOrder": 1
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
