{
 "name": "UserInfoBar",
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
      700,
      90
     ],
     "anchoredPos": [
      0,
      0
     ]
    }
   },
   {
    "type": "UserInfoBar"
   }
  ],
  "children": [
   {
    "name": "Energy",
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
        220,
        76
       ],
       "anchoredPos": [
        -232,
        0
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Texture/UI/counter_slot",
       "hitTarget": false
      }
     }
    ],
    "children": [
     {
      "name": "Icon",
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
          70,
          70
         ],
         "anchoredPos": [
          -80,
          2
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Match3Submodule/Export/Texture/public/goods_life",
         "hitTarget": false
        }
       }
      ]
     },
     {
      "name": "EnergyCountText",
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
          70,
          70
         ],
         "anchoredPos": [
          -80,
          4
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "",
         "fontSize": 30,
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
     },
     {
      "name": "InfiniteImage",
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
          46,
          46
         ],
         "anchoredPos": [
          -80,
          6
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Match3Submodule/Export/Texture/public/ui_life_infinity",
         "hitTarget": false
        }
       }
      ]
     },
     {
      "name": "TimeText",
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
          60
         ],
         "anchoredPos": [
          30,
          2
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "",
         "fontSize": 30,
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
    "name": "Cash",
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
        220,
        76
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
       "hitTarget": false
      }
     }
    ],
    "children": [
     {
      "name": "Icon",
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
          70,
          70
         ],
         "anchoredPos": [
          -80,
          2
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Match3Submodule/Export/Texture/public/goods_cash",
         "hitTarget": false
        }
       }
      ]
     },
     {
      "name": "CashCountText",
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
          60
         ],
         "anchoredPos": [
          30,
          2
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "",
         "fontSize": 34,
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
    "name": "Coin",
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
        220,
        76
       ],
       "anchoredPos": [
        232,
        0
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Texture/UI/counter_slot",
       "hitTarget": false
      }
     }
    ],
    "children": [
     {
      "name": "Icon",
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
          70,
          70
         ],
         "anchoredPos": [
          -80,
          2
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Match3Submodule/Export/Texture/public/goods_coin",
         "hitTarget": false
        }
       }
      ]
     },
     {
      "name": "CoinCountText",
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
          60
         ],
         "anchoredPos": [
          30,
          2
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "",
         "fontSize": 34,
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
 }
}
