{
 "name": "FrontBoosterItem",
 "root": {
  "components": [
   {
    "type": "Rect",
    "fields": {
     "minAnchor": [
      0.5,
      0.5
     ],
     "maxAnchor": [
      0.5,
      0.5
     ],
     "sizeDelta": [
      130,
      130
     ],
     "anchoredPos": [
      0,
      0
     ]
    }
   },
   {
    "type": "FrontBoosterItem"
   }
  ],
  "children": [
   {
    "name": "unlock",
    "components": [
     {
      "type": "Rect",
      "fields": {
       "minAnchor": [
        0,
        0
       ],
       "maxAnchor": [
        1,
        1
       ],
       "sizeDelta": [
        0,
        0
       ],
       "anchoredPos": [
        0,
        0
       ]
      }
     }
    ],
    "children": [
     {
      "name": "Button",
      "components": [
       {
        "type": "Rect",
        "fields": {
         "minAnchor": [
          0.5,
          0.5
         ],
         "maxAnchor": [
          0.5,
          0.5
         ],
         "sizeDelta": [
          120,
          120
         ],
         "anchoredPos": [
          0,
          0
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/counter_slot",
         "hitTarget": true
        }
       },
       {
        "type": "Button"
       }
      ]
     },
     {
      "name": "selectBg",
      "active": false,
      "components": [
       {
        "type": "Rect",
        "fields": {
         "minAnchor": [
          0.5,
          0.5
         ],
         "maxAnchor": [
          0.5,
          0.5
         ],
         "sizeDelta": [
          130,
          130
         ],
         "anchoredPos": [
          0,
          0
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/booster_selected",
         "hitTarget": false
        }
       }
      ]
     },
     {
      "name": "BoosterIcon",
      "components": [
       {
        "type": "Rect",
        "fields": {
         "minAnchor": [
          0.5,
          0.5
         ],
         "maxAnchor": [
          0.5,
          0.5
         ],
         "sizeDelta": [
          96,
          96
         ],
         "anchoredPos": [
          0,
          0
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Match3Submodule/Export/Texture/public/goods_rocket",
         "hitTarget": false
        }
       }
      ]
     },
     {
      "name": "choose",
      "active": false,
      "components": [
       {
        "type": "Rect",
        "fields": {
         "minAnchor": [
          1,
          0
         ],
         "maxAnchor": [
          1,
          0
         ],
         "sizeDelta": [
          56,
          56
         ],
         "anchoredPos": [
          -10,
          10
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/goal_done",
         "hitTarget": false
        }
       }
      ]
     },
     {
      "name": "CountImage",
      "components": [
       {
        "type": "Rect",
        "fields": {
         "minAnchor": [
          1,
          1
         ],
         "maxAnchor": [
          1,
          1
         ],
         "sizeDelta": [
          44,
          44
         ],
         "anchoredPos": [
          -8,
          -8
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/booster_count",
         "hitTarget": false
        }
       }
      ],
      "children": [
       {
        "name": "count",
        "components": [
         {
          "type": "Rect",
          "fields": {
           "minAnchor": [
            0,
            0
           ],
           "maxAnchor": [
            1,
            1
           ],
           "sizeDelta": [
            0,
            0
           ],
           "anchoredPos": [
            0,
            0
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "",
           "fontSize": 28,
           "alignment": 4,
           "color": [
            1,
            1,
            1,
            1
           ]
          }
         }
        ]
       }
      ]
     },
     {
      "name": "PlusImage",
      "components": [
       {
        "type": "Rect",
        "fields": {
         "minAnchor": [
          1,
          1
         ],
         "maxAnchor": [
          1,
          1
         ],
         "sizeDelta": [
          44,
          44
         ],
         "anchoredPos": [
          -8,
          -8
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/booster_plus",
         "hitTarget": false
        }
       }
      ],
      "children": [
       {
        "name": "plus",
        "components": [
         {
          "type": "Rect",
          "fields": {
           "minAnchor": [
            0,
            0
           ],
           "maxAnchor": [
            1,
            1
           ],
           "sizeDelta": [
            0,
            0
           ],
           "anchoredPos": [
            0,
            0
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "+",
           "fontSize": 28,
           "alignment": 4,
           "color": [
            1,
            1,
            1,
            1
           ]
          }
         }
        ]
       }
      ]
     }
    ]
   },
   {
    "name": "lock",
    "active": false,
    "components": [
     {
      "type": "Rect",
      "fields": {
       "minAnchor": [
        0,
        0
       ],
       "maxAnchor": [
        1,
        1
       ],
       "sizeDelta": [
        0,
        0
       ],
       "anchoredPos": [
        0,
        0
       ]
      }
     },
     {
      "type": "Button"
     }
    ],
    "children": [
     {
      "name": "LockImage",
      "components": [
       {
        "type": "Rect",
        "fields": {
         "minAnchor": [
          0.5,
          0.5
         ],
         "maxAnchor": [
          0.5,
          0.5
         ],
         "sizeDelta": [
          96,
          96
         ],
         "anchoredPos": [
          0,
          0
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/booster_lock",
         "hitTarget": true
        }
       }
      ]
     }
    ]
   }
  ]
 }
}
