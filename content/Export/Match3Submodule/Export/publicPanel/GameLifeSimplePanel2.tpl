{
 "name": "GameLifeSimplePanel2",
 "root": {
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
    "type": "GameLifeSimplePanel2"
   }
  ],
  "children": [
   {
    "name": "BaseBoard",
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
        600,
        520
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
       "sprite": "Texture/UI/panel",
       "hitTarget": true
      }
     }
    ],
    "children": [
     {
      "name": "TitleText",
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
          460,
          90
         ],
         "anchoredPos": [
          0,
          205
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "",
         "fontSize": 46,
         "alignment": 4,
         "color": [
          1,
          0.93,
          0.6,
          1
         ]
        }
       }
      ]
     },
     {
      "name": "CloseButton",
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
          80,
          80
         ],
         "anchoredPos": [
          262,
          222
         ]
        }
       },
       {
        "type": "Image",
        "fields": {
         "sprite": "Texture/UI/button_close",
         "hitTarget": true
        }
       },
       {
        "type": "Button"
       }
      ]
     }
    ]
   },
   {
    "name": "BgImage",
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
        500,
        230
       ],
       "anchoredPos": [
        0,
        20
       ]
      }
     },
     {
      "type": "Image",
      "fields": {
       "sprite": "Texture/UI/inset",
       "hitTarget": false
      }
     }
    ],
    "children": [
     {
      "name": "HeartImage",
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
          150,
          150
         ],
         "anchoredPos": [
          -140,
          0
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
      ],
      "children": [
       {
        "name": "NumImage",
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
            42,
            56
           ],
           "anchoredPos": [
            0,
            6
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Match3Submodule/Export/Texture/public/num_5",
           "hitTarget": false
          }
         }
        ]
       },
       {
        "name": "HeartText",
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
            150,
            50
           ],
           "anchoredPos": [
            0,
            4
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "",
           "fontSize": 26,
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
      "name": "NextLifeText",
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
          280,
          60
         ],
         "anchoredPos": [
          80,
          40
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "",
         "fontSize": 32,
         "alignment": 4,
         "color": [
          0.85,
          0.9,
          1,
          1
         ]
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
          280,
          70
         ],
         "anchoredPos": [
          80,
          -30
         ]
        }
       },
       {
        "type": "Label",
        "fields": {
         "text": "",
         "fontSize": 48,
         "alignment": 4,
         "color": [
          1,
          0.93,
          0.6,
          1
         ]
        }
       }
      ]
     }
    ]
   },
   {
    "name": "FillLifeButton",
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
        320,
        104
       ],
       "anchoredPos": [
        0,
        -175
       ]
      }
     }
    ],
    "children": [
     {
      "name": "GreenImage",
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
          320,
          104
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
         "sprite": "Texture/UI/button_green",
         "hitTarget": true
        }
       },
       {
        "type": "Button"
       }
      ],
      "children": [
       {
        "name": "FillLifeText",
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
            150,
            80
           ],
           "anchoredPos": [
            -62,
            6
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "",
           "fontSize": 36,
           "alignment": 5,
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
        "name": "CoinIcon",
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
            42,
            6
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
        "name": "CoinText",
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
            90,
            80
           ],
           "anchoredPos": [
            112,
            6
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "",
           "fontSize": 36,
           "alignment": 3,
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
  ]
 }
}
